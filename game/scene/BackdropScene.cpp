#include "game/scene/BackdropScene.h"

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/scene/BackdropComposite.h"
#include "game/scene/DrawOrders.h"
#include "game/ui/BackdropCover.h"

namespace {

constexpr eng::Vec2 CoverSize{10, 22.25f};    // the backdrops' painted size
constexpr int StarColumns = 3, StarRows = 6;  // tiles of 4 x 4 units over a little more than that

eng::SpriteRenderer& Layer(eng::Scene& scene, eng::Transform& parent, const char* name,
                           const eng::Sprite* sprite, int order) {
    eng::Object& o = scene.CreateObject(name, &parent);
    auto* sr = o.AddComponent<eng::SpriteRenderer>();
    sr->sprite = sprite;
    sr->sortingOrder = order;
    return *sr;
}

// Where the tiles of a star layer sit.
std::vector<eng::Vec2> TilePositions(const eng::Sprite* tile, eng::Vec2 shift) {
    std::vector<eng::Vec2> at;
    if (!tile) return at;
    const eng::Vec2 size = tile->WorldSize();
    for (int y = 0; y < StarRows; ++y)
        for (int x = 0; x < StarColumns; ++x)
            at.push_back({(x - (StarColumns - 1) * 0.5f) * size.x + shift.x, (y - (StarRows - 1) * 0.5f) * size.y + shift.y});
    return at;
}

void StarTiles(eng::Scene& scene, eng::Transform& parent, const eng::Sprite* tile, const char* name,
               int order, eng::Vec2 shift) {
    for (eng::Vec2 at : TilePositions(tile, shift))
        Layer(scene, parent, name, tile, order).GetTransform().localPosition = at;
}

}  // namespace

BackdropCover* BackdropScene::Build(eng::Scene& scene, eng::Camera* camera) {
    auto* render = scene.GetSystem<eng::RenderSystem>();
    const eng::Sprite* deep = render ? render->Atlas().Find("backdrop_gameplay") : nullptr;
    if (!camera || !deep) return nullptr;
    eng::Object& root = scene.CreateObject("Backdrop");
    const eng::Sprite* nebula = render->Atlas().Find("backdrop_gameplay_nebula");
    const eng::Sprite* far = render->Atlas().Find("backdrop_stars_far");
    const eng::Sprite* nearer = render->Atlas().Find("backdrop_stars_near");
    // The near layer is shifted half a tile so its stars never line up with the far ones.
    const eng::Vec2 farShift{0, 0}, nearShift{1, 1};
    // The layers do not move relative to each other: they become one opaque picture. A layer that
    // scrolls (boss levels, menus) stays out of this list and gets its own renderer over it.
    std::vector<BackdropComposite::Layer> layers{{deep, 0, 0}};
    if (nebula) layers.push_back({nebula, 0, 0});
    for (eng::Vec2 at : TilePositions(far, farShift)) layers.push_back({far, at.x, at.y});
    for (eng::Vec2 at : TilePositions(nearer, nearShift)) layers.push_back({nearer, at.x, at.y});
    if (const eng::Sprite* flat = BackdropComposite::Make(render->Atlas(), layers.data(),
                                                          static_cast<int>(layers.size()), CoverSize.x, CoverSize.y)) {
        Layer(scene, root.GetTransform(), "Deep", flat, DrawOrders::Backdrop);
    } else {
        Layer(scene, root.GetTransform(), "Deep", deep, DrawOrders::Backdrop);
        if (nebula) Layer(scene, root.GetTransform(), "Nebula", nebula, DrawOrders::BackdropNebula);
        StarTiles(scene, root.GetTransform(), far, "StarsFar", DrawOrders::BackdropStarsFar, farShift);
        StarTiles(scene, root.GetTransform(), nearer, "StarsNear", DrawOrders::BackdropStarsNear, nearShift);
    }
    auto* cover = root.AddComponent<BackdropCover>();
    cover->camera = camera;
    cover->size = CoverSize;
    return cover;
}
