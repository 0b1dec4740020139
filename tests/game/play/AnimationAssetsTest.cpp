/*
 * Checks the shipped animation data against the shipped sprite atlas, so that a renamed or missing
 * sprite fails here and not during play. The first test loads the sprite clips through the game's
 * own library and looks at the frame marks gameplay relies on. The second reads the engine's keyed
 * clips as plain JSON and looks up each sprite name they key. Both also require that something was
 * found, since an empty folder would otherwise pass.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/io/Assets.h"
#include "engine/io/Files.h"
#include "engine/io/JsonText.h"
#include "engine/io/Resources.h"
#include "engine/render/Display.h"
#include "engine/render/SpriteAtlas.h"
#include "game/play/Simple2DAnimatorLibrary.h"

namespace {

// Every clip asset the game ships loads against the real atlas: each sprite it names exists
// and its per-frame lists fit.
TEST(AnimationAssets, EveryPackagedClipLoadsAgainstTheAtlas) {
    // The atlas needs a renderer to load, and a headless display provides one without a window.
    auto display = eng::Display::OpenHeadless(64, 64);
    ASSERT_TRUE(display);
    eng::SpriteAtlas atlas;
    ASSERT_TRUE(atlas.Load(display->Renderer(), TESSARON_ASSETS_DIR));
    eng::Assets assets(TESSARON_ASSETS_DIR);
    eng::Resources resources(assets);
    Simple2DAnimatorLibrary library;
    int loaded = library.Load(resources, atlas);
    EXPECT_EQ(library.Failed(), 0);
    EXPECT_GT(loaded, 0);
    // The clips gameplay code asks for by name, with the frames where it expects a callback.
    struct Need {
        const char* name;
        bool marked;
    };
    for (Need need : {Need{"blockDestroy", true},
                      {"bigExpl", true},
                      {"toGlitch", true},
                      {"iceIn", false},
                      {"iceOut", false},
                      {"blockBorn", true},
                      {"crystallGlow", false},
                      {"fireHit", false},
                      {"iceHit", false},
                      {"sparkHit", false},
                      {"paddleExplode", true}}) {
        const Simple2DAnimatorController* c = library.Find(need.name);
        // Has to stop the test, because the pointer is used right below.
        ASSERT_NE(c, nullptr) << need.name;
        bool anyMarked = false;
        for (char m : c->First()->active) anyMarked |= m != 0;
        // Fails both ways: a lost mark would leave gameplay without its callback, and an
        // unexpected one would add a callback.
        EXPECT_EQ(anyMarked, need.marked) << need.name;
    }
}

}  // namespace

namespace {

// The engine's keyed clips name sprites too (the countdown digits, the paddle's guns).
TEST(AnimationAssets, EverySpriteKeyedByAnEngineClipExists) {
    auto display = eng::Display::OpenHeadless(64, 64);
    ASSERT_TRUE(display);
    eng::SpriteAtlas atlas;
    ASSERT_TRUE(atlas.Load(display->Renderer(), TESSARON_ASSETS_DIR));
    int checked = 0;
    // Reads the clips from the source tree, while the atlas comes from the assets folder.
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(TESSARON_SOURCE_DIR) + "/assets/data/anim")) {
        if (entry.path().string().find(".clip.json") == std::string::npos) continue;
        auto text = eng::Files::ReadText(entry.path().string());
        ASSERT_TRUE(text) << entry.path();
        auto json = eng::JsonText::Parse(*text);
        ASSERT_TRUE(json) << entry.path();
        for (const auto& track : json->value("tracks", eng::Json::array())) {
            if (track.value("property", "") != "sprite") continue;
            for (const auto& key : track["keys"]) {
                // A key is either an array with the sprite name second or an object with the name
                // under "value".
                std::string name =
                    key.is_array() ? key[1].get<std::string>() : key["value"].get<std::string>();
                EXPECT_NE(atlas.Find(name), nullptr) << entry.path().filename() << " names " << name;
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 0);
}

}  // namespace
