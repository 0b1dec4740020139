// The game's own frames drawn only where they changed, against the same frames drawn whole:
// level 1-1 playing itself (a ball, the paddle, blocks breaking, the HUD's counters), then the
// map with its glowing planets, then the prize wheel turning over the dimmed map (drawn over a
// kept picture of what lies under it). Any difference is a stale corner the player would see.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

#include "engine/render/Display.h"
#include "engine/render/RenderSystem.h"
#include "game/core/Loader.h"
#include "game/core/Manager.h"
#include "game/progress/Roulette.h"
#include "game/scene/RewardsScene.h"
#include "game/ui/MenuManager.h"
#include "tests/support/HeadlessGame.h"

namespace {

TEST(Redraw, PlayAndMapFramesDrawnInPartsMatchThemDrawnWhole) {
    HeadlessGame game{{.assetsDir = TESSARON_ASSETS_DIR}};
    ASSERT_TRUE(game.display);
    game.choices.tapStart = true;
    game.choices.autoplay = true;
    game.choices.levelLoc = 1;
    game.choices.levelLvl = 1;
    game.Build(3, true);
    ASSERT_TRUE(game.RunUntil(
        [] {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return Loader::complete && Manager::GameStarted;
        },
        30000))
        << "level 1-1 never started";
    eng::RenderSystem& render = *game.render;
    int partial = 0, differing = 0, overKept = 0;
    std::vector<std::uint32_t> parts, whole;
    auto check = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            game.Frames(1);
            if (render.LastRedraw() != eng::DrawList::Redraw::Partial) continue;
            ++partial;
            ASSERT_TRUE(game.display->ReadPixels(parts));
            render.DrawLastFrameAgainWhole();
            ASSERT_TRUE(game.display->ReadPixels(whole));
            if (parts != whole) ++differing;
            overKept += render.List().KeptCount() > 0 ? 1 : 0;
        }
    };
    check(240);
    MenuManager::ActiveMenu("Main");
    check(120);
    Roulette& wheel = *game.parts.rewards.roulette;
    wheel.ReTimer(Roulette::Period);
    wheel.Open();
    wheel.min = wheel.max = 1e6f;  // it turns until the test is over
    wheel.GetStart();
    check(120);
    EXPECT_GT(overKept, 60) << "the turning wheel was drawn over what lies under it again";
    EXPECT_GT(partial, 100) << "most frames of play and of the map change only in parts";
    EXPECT_EQ(differing, 0) << "frames drawn in parts that differ from the same frame drawn whole";
    game.Drop();
}

}  // namespace
