#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/io/Assets.h"
#include "engine/io/Resources.h"
#include "engine/render/Display.h"
#include "engine/render/SpriteAtlas.h"
#include "game/play/AnimationLibrary.h"

namespace {

// Every clip asset the game ships loads against the real atlas: each sprite it names exists
// and its per-frame lists fit.
TEST(AnimationAssets, EveryPackagedClipLoadsAgainstTheAtlas) {
    auto display = eng::Display::OpenHeadless(64, 64);
    ASSERT_TRUE(display);
    eng::SpriteAtlas atlas;
    ASSERT_TRUE(atlas.Load(display->Renderer(), TESSARON_ASSETS_DIR));
    eng::Assets assets(TESSARON_ASSETS_DIR);
    eng::Resources resources(assets);
    AnimationLibrary library;
    int loaded = library.Load(resources, atlas);
    EXPECT_EQ(library.Failed(), 0);
    EXPECT_GT(loaded, 0);
    // The clips gameplay code asks for by name, with the frames where it expects a callback.
    struct Need {
        const char* name;
        bool marked;
    };
    for (Need need : {Need{"blockDestroy", true}, {"bigExpl", true}, {"toGlitch", true}, {"iceIn", false},
                      {"iceOut", false}, {"blockBorn", true}, {"crystallGlow", false}, {"fireHit", false},
                      {"iceHit", false}, {"sparkHit", false}, {"paddleExplode", true}}) {
        const Simple2DAnimatorController* c = library.Find(need.name);
        ASSERT_NE(c, nullptr) << need.name;
        bool anyMarked = false;
        for (char m : c->First()->active) anyMarked |= m != 0;
        EXPECT_EQ(anyMarked, need.marked) << need.name;
    }
}

}  // namespace
