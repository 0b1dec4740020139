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

// The atlas and the clip library are loaded before the first template is read, because
// ReadTemplate is handed both and the sprite and controller checks rest on them. The block names
// gathered in the first loop are then the measure for the name lists that BoardScene::Build leaves
// on the manager, so the blocks have to be read before the scene is built.
TEST(TemplateAssets, EveryShippedTemplateReadsAndTheSceneNamesOnlyShippedOnes) {
    auto display = eng::Display::OpenHeadless(64, 64);
    // An assertion, not an expectation: the next step dereferences the display to get its
    // renderer.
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
    // Each record is read into a fresh copy of the base, so a setting from one record cannot carry
    // over and hide that the next one lacks it.
    for (const eng::JsonResource& r : resources.LoadAllJson("Block")) {
        BlockComp* t = BlockComp::Instantiate(*base, nullptr, r.name);
        std::string why;
        EXPECT_TRUE(t->ReadTemplate(r.json, &render.Atlas(), &library, why)) << r.name << ": " << why;
        EXPECT_NE(t->body->sprite, nullptr) << r.name;
        // Only these two kinds must come with a controller. Other blocks may go without one, so
        // nothing is asked of them here.
        if (t->isRadioactiv || t->isGlitch) {
            EXPECT_NE(t->controller, nullptr) << r.name;
        }
        // The name is stored even when the expectations above failed. A template that exists but
        // does not read is then reported once, and not a second time as a missing name below.
        blocks.insert(r.name);
    }
    // A folder that yields nothing would let the loop above pass without checking anything, so a
    // minimum number of names is required. The item count below serves the same purpose.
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
        // An empty list would make the loop over its names pass silently.
        EXPECT_FALSE(list->empty());
        for (const std::string& name : *list) EXPECT_TRUE(blocks.count(name)) << name;
    }
    for (auto* clip :
         {manager->blockDestroy, manager->bigExpl, manager->toGlitch, manager->iceIn, manager->iceOut})
        EXPECT_NE(clip, nullptr);
    EXPECT_NE(manager->bulletRadioactiv->controller, nullptr);
    // Class-wide state outlives the local scene and manager, so it is reset before another test
    // runs in this process.
    GameScene::ResetClassState();
}

// A misspelt key or a value of the wrong kind refuses the template, naming the file, the entry
// and the key, instead of loading a block that silently lacks the setting.
TEST(TemplateRecords, RefuseUnknownKeysAndWrongKindsNamingFileEntryAndKey) {
    eng::Scene scene;
    scene.AddSystem<eng::PhysicsWorld>(scene);
    BlockComp* base = BlockComp::Build(scene, nullptr, "base", 10, {0.9f, 0.45f});
    Item* itemBase = Item::Build(scene, "base", 11);
    // One record and the answer expected for it. The flag picks the reader: true goes to Item,
    // false to BlockComp.
    struct Case {
        bool item;
        const char* json;
        const char* error;  // empty: accepted
    };
    // Each group opens with a record that must be accepted, so a reader that refused everything
    // would fail too. Positions in the messages count from zero: in ["a",3] the wrong entry is the
    // second, hence walls[1].
    const Case cases[] = {
        {false, R"({"isSteel":true,"walls":["a","b"],"clips":["x"],"comment":"why"})", ""},
        {false, R"({"isStel":true})", "Block/block_t.json: isStel: unknown key"},
        {false, R"({"isSteel":1})", "Block/block_t.json: isSteel: expected true or false"},
        {false, R"({"blinkTime":"2"})", "Block/block_t.json: blinkTime: expected a number"},
        {false, R"({"walls":["a",3]})", "Block/block_t.json: walls[1].wall: expected a text"},
        {false, R"({"clips":"boom"})", "Block/block_t.json: clips: expected a list"},
        {false, R"({"clips":[1]})", "Block/block_t.json: clips[0]: expected a clip name"},
        {false, R"({"controller":7})", "Block/block_t.json: controller: expected a text"},
        {false, R"({"material":"glass"})", "Block/block_t.json: material: unknown material"},
        {false, R"([1])", "Block/block_t.json: expected an object"},
        {true, R"({"cells":[[0,0],[1,0]],"turel":{"isTurel":true,"HP":10}})", ""},
        {true, R"({"cells":[[0,0]],"turel":{"isTurel":true,"hp":10}})",
         "Item/item_t.json: turel.hp: unknown key"},
        {true, R"({"turel":{"rotSpeed":"fast"}})", "Item/item_t.json: turel.rotSpeed: expected a number"},
        {true, R"({"crystall":{"HP":2.5}})", "Item/item_t.json: crystall.HP: expected a whole number"},
        {true, R"({"crystall":{"blinkSped":1}})", "Item/item_t.json: crystall.blinkSped: unknown key"},
        {true, R"({"cells":[[0,-1]],"crystall":{}})", "Item/item_t.json: cells[0]: expected [column, row]"},
        {true, R"({"cells":[],"crystall":{}})", "Item/item_t.json: cells: needs at least one cell"},
        {true, R"({"cell":[[0,0]],"crystall":{}})", "Item/item_t.json: cell: unknown key"},
        {true, R"({"cells":[[0,0]]})", "Item/item_t.json: neither a turret"},
    };
    for (const Case& c : cases) {
        std::string why;
        const eng::Json json = eng::Json::parse(c.json);
        bool ok = false;
        if (c.item) {
            Item* t = Item::Instantiate(*itemBase, {}, {0.9f, 0.45f});
            t->GetObject().name = "item_t";  // as the loader names it after its file
            ok = t->ReadTemplate(json, why);
        } else {
            // The block gets its name through Instantiate, and that name is what the expected
            // messages show as Block/block_t.json. No atlas or library is passed, so these cases
            // depend on the record alone.
            ok = BlockComp::Instantiate(*base, nullptr, "block_t")->ReadTemplate(json, nullptr, nullptr, why);
        }
        // An empty expected text means the record must be accepted. For {"isStel":true} the text
        // starts with a letter, so the right side is false and ok must be false as well.
        EXPECT_EQ(ok, *c.error == 0) << c.json << ": " << why;
        // Only the start of the message is compared, so wording after the expected part may change
        // freely. An empty expected text matches every message, which leaves accepted records to
        // be judged by ok.
        EXPECT_TRUE(why.starts_with(c.error)) << c.json << ": " << why;
    }
    GameScene::ResetClassState();
}

}  // namespace
