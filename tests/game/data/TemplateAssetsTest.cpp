/*
 * Checks that the names written in the block templates can be resolved among the packaged assets.
 * The fixture loads the sprite atlas and gathers the manifest's sound names into a set; the test
 * then walks the template JSON and looks up sprite names in the atlas and clips in the set.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/io/Assets.h"
#include "engine/io/Resources.h"
#include "engine/render/Display.h"
#include "engine/render/SpriteAtlas.h"

namespace {

// The block templates name sprites (face, flash, hover, damage stages) and sounds; every
// name must exist in what the build packages.
struct PackagedAssets : ::testing::Test {
    // Member order matters: destruction runs in reverse, so the atlas goes before the display
    // whose renderer loaded it, and resources, built from assets, must come after it.
    std::unique_ptr<eng::Display> display = eng::Display::OpenHeadless(64, 64);
    eng::SpriteAtlas atlas;
    eng::Assets assets{TESSARON_ASSETS_DIR};
    eng::Resources resources{assets};
    std::set<std::string> sounds;

    void SetUp() override {
        ASSERT_TRUE(display);
        ASSERT_TRUE(atlas.Load(display->Renderer(), TESSARON_ASSETS_DIR));
        auto manifest = assets.ReadText("sounds/sounds.json");
        ASSERT_TRUE(manifest);
        auto json = eng::Json::parse(*manifest, nullptr, false);
        ASSERT_FALSE(json.is_discarded());
        for (const auto& s : json["sounds"]) sounds.insert(s["name"].get<std::string>());
        for (const auto& s : json.value("music", eng::Json::array()))
            sounds.insert(s["name"].get<std::string>());
    }
};

TEST_F(PackagedAssets, EveryBlockTemplateNamesSpritesAndSoundsThatExist) {
    auto blocks = resources.LoadAllJson("Block");
    // Without a minimum count an empty template list would pass, since the loop would check
    // nothing.
    ASSERT_GE(blocks.size(), 8u);
    for (const auto& t : blocks) {
        for (const char* field : {"body", "add", "hover"}) {
            std::string name = t.json.value(field, "");
            // An empty or absent field means no sprite and passes.
            if (!name.empty()) {
                EXPECT_NE(atlas.Find(name), nullptr) << t.name << "." << field << " = " << name;
            }
        }
        for (const auto& wall : t.json.value("walls", eng::Json::array()))
            EXPECT_NE(atlas.Find(wall.get<std::string>()), nullptr) << t.name << ".walls " << wall;
        for (const auto& clip : t.json.value("clips", eng::Json::array()))
            EXPECT_TRUE(sounds.count(clip.get<std::string>())) << t.name << ".clips " << clip;
    }
}

}  // namespace
