#include "game/scene/BoardScene.h"

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Block.h"
#include "game/core/BlockComp.h"
#include "game/core/Item.h"
#include "game/core/Manager.h"
#include "game/play/BulletRadioactiv.h"
#include "game/play/Simple2DAnimatorLibrary.h"
#include "game/scene/DrawOrders.h"
#include "game/scene/Layers.h"
#include "game/scene/Wiring.h"

namespace {

constexpr float BoardTop = 0.9f;  // row 0 sits this far under the top wall

void SetMasks(Manager& m) {
    using eng::LayerMask;
    m.playerMask = LayerMask::Of(Layers::Player);
    m.blockMask = LayerMask::Of(Layers::Block);
    m.itemMask = LayerMask::Of(Layers::Item);
    m.touchpadMask = LayerMask::Of(Layers::Touchpad);
    m.trapezoidMask = LayerMask::Of(Layers::Trapezoid);
    m.bossMask = LayerMask::Of(Layers::Boss);
}

// The gameplay HUD's top panel, bottom-left first, in world units.
std::array<eng::Vec2, 4> HudTopCorners(const eng::Camera* camera) {
    const eng::Vec2 screen = camera ? camera->screenSize : eng::Vec2{720, 1280};
    const float panel = BoardScene::HudTopPixels * screen.y / 1280;
    auto world = [camera](eng::Vec2 p) { return camera ? camera->ScreenToWorld(p) : p; };
    return {world({0, screen.y - panel}), world({screen.x, screen.y - panel}), world({0, screen.y}),
            world(screen)};
}

eng::Routine MeasureAtEndOfFirstFrame(Manager* manager) {
    // Screen fitting measures the frame at the end of its first frame once it is in the game;
    // until then the board does it with the HUD's reference height.
    co_await eng::EndOfFrame();
    manager->Build(HudTopCorners(manager->_camera));
}

const eng::Sprite* Find(eng::RenderSystem* render, const char* name) {
    return render ? render->Atlas().Find(name) : nullptr;
}

void BuildWalls(eng::Scene& scene, Manager& manager, eng::RenderSystem* render) {
    const char* names[] = {"Border bottom", "Border right", "Border left", "Border top"};
    // The side of each wall that faces the field, in its own frame (+1: local up).
    const float inward[] = {1, 1, -1, -1};
    const eng::Sprite* strip = Find(render, "border_wall");
    for (int i = 0; i < 4; ++i) {
        eng::Object& wall = scene.CreateObject(names[i]);
        wall.tag = "Finish";
        wall.layer = Layers::Border;
        wall.GetTransform().localScale = {1, BoardScene::WallThickness};
        wall.AddComponent<eng::BoxCollider2D>()->SetSize({0.5f, 1});  // the strip's length is 0.5
        manager.trapezoid[static_cast<size_t>(i)] = &wall.GetTransform();
        if (!strip || i == 0) continue;  // the bottom edge stays open to the eye
        // The strip is drawn at its own thickness along the inner edge: the top one just under
        // the HUD, the sides on the screen's edge, so they do not cover the outer columns.
        eng::Object& look = scene.CreateObject("look", &wall.GetTransform());
        const float t = strip->WorldSize().y;
        look.GetTransform().localScale = {1, 1 / BoardScene::WallThickness};
        look.GetTransform().localPosition = {
            0, inward[i] * (0.5f + (i == 3 ? t / (2 * BoardScene::WallThickness) : 0))};
        auto* sr = look.AddComponent<eng::SpriteRenderer>();
        sr->sprite = strip;
        sr->sortingOrder = DrawOrders::Wall;
    }
}

void BuildFrameCollider(eng::Scene& scene, const eng::Camera* camera) {
    eng::Object& frame = scene.CreateObject("Frame");
    frame.layer = Layers::Trapezoid;
    const eng::Bounds view = camera ? camera->ViewBounds() : eng::Bounds{{0, 0}, {50, 50}};
    frame.GetTransform().localPosition = view.center;
    // A little larger than the screen, so every corner lies inside it.
    frame.AddComponent<eng::BoxCollider2D>()->SetSize(view.Size() * 1.1f);
}

void BuildTemplates(eng::Scene& scene, Manager& manager, eng::RenderSystem* render) {
    eng::Object& holder = scene.CreateObject("Templates");
    manager.templatesParent = &holder.GetTransform();
    const eng::Vec2 cell{manager.prefabSizeX, manager.prefabSizeY};
    manager.toPool = BlockComp::Build(scene, manager.templatesParent, "toPool", Layers::Block, cell);
    manager.toItem = Item::Build(scene, "toItem", Layers::Item);
    manager.toItem->GetTransform().SetParent(manager.templatesParent, false);
    BulletRadioactiv* blob = BulletRadioactiv::Build(scene, Layers::Bullet);
    blob->GetTransform().SetParent(manager.templatesParent, false);
    blob->sprite = Find(render, "radioactive_blob");
    blob->controller = manager.animations ? manager.animations->Find("radioactiveHit") : nullptr;
    blob->blockMask = manager.blockMask;
    blob->itemMask = manager.itemMask;
    manager.bulletRadioactiv = blob;
    // Templates are never in the world: their holder stays inactive.
    holder.SetActive(false);
}

// What a generator turret, the fifth boss and a broken glitch block make: plain blocks of every
// colour, one hit each.
void SetGeneratedBlocks(Manager& m) {
    const char* colours[] = {"red", "orange", "yellow", "green", "cyan", "blue", "purple", "pink"};
    m.genBlock.clear();
    for (const char* c : colours) m.genBlock.push_back(std::string("block_") + c);
    m.genBlockBoss = m.genBlock;
    m.glitchBlock = m.genBlock;
}

void LoadClips(Manager& manager, const eng::Resources* resources, eng::RenderSystem* render) {
    if (!resources || !render || render->Atlas().Count() == 0) return;  // nothing to draw them with
    manager.atlas = &render->Atlas();
    manager.clipLibrary = std::make_unique<Simple2DAnimatorLibrary>();
    manager.clipLibrary->Load(*resources, render->Atlas());
    manager.animations = manager.clipLibrary.get();
    manager.blockDestroy = manager.animations->Find("blockDestroy");
    manager.bigExpl = manager.animations->Find("bigExpl");
    manager.toGlitch = manager.animations->Find("toGlitch");
    manager.iceIn = manager.animations->Find("iceIn");
    manager.iceOut = manager.animations->Find("iceOut");
}

}  // namespace

void BoardScene::BuildField(eng::Scene& scene, Manager& manager) {
    manager.blocks.clear();
    for (int y = 0; y < manager.gridHeight; ++y)
        for (int x = 0; x < manager.gridWidth; ++x) {
            eng::Object& o = scene.CreateObject("[" + std::to_string(x) + "," + std::to_string(y) + "]",
                                                manager.mapParent);
            o.GetTransform().localPosition = manager.CellPosition(x, y);
            auto* overlay = o.AddComponent<eng::SpriteRenderer>();
            overlay->sortingOrder = DrawOrders::IceOverlay;
            auto* cell = o.AddComponent<Block>();
            cell->overlay = overlay;
            cell->x = x;
            cell->y = y;
            manager.blocks.push_back(cell);
        }
}

void BoardScene::CreatePool(eng::Scene& scene, Manager& manager) {
    manager.pool.clear();
    const int count = manager.gridWidth * manager.gridHeight;
    for (int i = 0; i < count; ++i)
        manager.pool.push_back(BlockComp::Build(scene, manager.mapParent, "clone[" + std::to_string(i) + "]",
                                                Layers::Block, {manager.prefabSizeX, manager.prefabSizeY}));
}

void BoardScene::Build(eng::Scene& scene, Manager& manager, eng::RenderSystem* render) {
    eng::PhysicsWorld& physics = Wiring::Require(eng::PhysicsWorld::Of(scene), "the physics world");
    physics.SetGravity(
        {0, -9.81f});  // felt only by bodies with a gravity scale (a ball looping between walls, bonuses)
    Layers::Setup(physics);
    SetMasks(manager);
    SetGeneratedBlocks(manager);
    manager.gridWidth = GridWidth;
    manager.gridHeight = GridHeight;

    manager._camera = render ? render->mainCamera : nullptr;
    if (manager._camera) {
        // Ten world units across the portrait screen; screen fitting refines this when it comes.
        manager._camera->orthographicSize = 10 / (2 * manager._camera->Aspect());
    }
    LoadClips(manager, manager.resources, render);

    // The board hangs under the HUD: row 0 a little below the top wall.
    const std::array<eng::Vec2, 4> top = HudTopCorners(manager._camera);
    eng::Object& map = scene.CreateObject("Map");
    const float rowZero = (manager.gridHeight / 2.0f - 0.5f) * manager.prefabSizeY;
    map.GetTransform().localPosition = {0, top[0].y - BoardTop - rowZero};
    manager.mapParent = &map.GetTransform();

    BuildField(scene, manager);
    CreatePool(scene, manager);
    BuildTemplates(scene, manager, render);
    BuildWalls(scene, manager, render);
    BuildFrameCollider(scene, manager._camera);
    manager.StartRoutine(MeasureAtEndOfFirstFrame(&manager));
}
