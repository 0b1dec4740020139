// Every block and item template the game ships reads against the real atlas and sprite clips,
// and every template name the board's scene asks for exists.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Scene.h"
#include "engine/io/Assets.h"
#include "engine/io/Resources.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Display.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/BlockComp.h"
#include "game/core/Item.h"
#include "game/core/Manager.h"
#include "game/play/BulletRadioactiv.h"
#include "game/play/Simple2DAnimatorLibrary.h"
#include "game/scene/BoardScene.h"
#include "game/scene/GameScene.h"

namespace {

TEST(TemplateAssets, EveryShippedTemplateReadsAndTheSceneNamesOnlyShippedOnes) {
    auto display = eng::Display::OpenHeadless(64, 64);
    ASSERT_TRUE(display);
    eng::Scene scene;
    auto& render = scene.AddSystem<eng::RenderSystem>(display.get());
    ASSERT_TRUE(render.Atlas().Load(display->Renderer(), TESSARON_ASSETS_DIR));
    eng::Assets assets(TESSARON_ASSETS_DIR);
    eng::Resources resources(assets);
    Simple2DAnimatorLibrary library;
    library.Load(resources, render.Atlas());
    scene.AddSystem<eng::PhysicsWorld>(scene);

    BlockComp* base = BlockComp::Build(scene, nullptr, "base", 10, {0.9f, 0.45f});
    std::set<std::string> blocks;
    for (const eng::JsonResource& r : resources.LoadAllJson("Block")) {
        BlockComp* t = BlockComp::Instantiate(*base, nullptr, r.name);
        std::string why;
        EXPECT_TRUE(t->ReadTemplate(r.json, &render.Atlas(), &library, why)) << r.name << ": " << why;
        EXPECT_NE(t->body->sprite, nullptr) << r.name;
        if (t->isRadioactiv || t->isGlitch) {
            EXPECT_NE(t->controller, nullptr) << r.name;
        }
        blocks.insert(r.name);
    }
    EXPECT_GE(blocks.size(), 10u);
    Item* itemBase = Item::Build(scene, "base", 11);
    int items = 0;
    for (const eng::JsonResource& r : resources.LoadAllJson("Item")) {
        Item* t = Item::Instantiate(*itemBase, {}, {0.9f, 0.45f});
        std::string why;
        EXPECT_TRUE(t->ReadTemplate(r.json, why)) << r.name << ": " << why;
        ++items;
    }
    EXPECT_GT(items, 0);

    Manager* manager = scene.CreateObject("Manager").AddComponent<Manager>();
    manager->resources = &resources;
    BoardScene::Build(scene, *manager, &render);
    for (const auto* list : {&manager->genBlock, &manager->genBlockBoss, &manager->glitchBlock}) {
        EXPECT_FALSE(list->empty());
        for (const std::string& name : *list) EXPECT_TRUE(blocks.count(name)) << name;
    }
    for (auto* clip :
         {manager->blockDestroy, manager->bigExpl, manager->toGlitch, manager->iceIn, manager->iceOut})
        EXPECT_NE(clip, nullptr);
    EXPECT_NE(manager->bulletRadioactiv->controller, nullptr);
    GameScene::ResetClassState();
}

}  // namespace
