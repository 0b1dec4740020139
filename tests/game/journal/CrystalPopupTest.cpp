// The "+n" pop-up of a caught crystal: shown where the paddle caught it, gone after its clip,
// and taken from a fixed pool that a burst of catches cannot grow.
#include <gtest/gtest.h>

#include "../ball/EmptyBoardFixture.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Crystall.h"
#include "game/scene/JournalScene.h"
#include "game/ui/CrystallAwards.h"
#include "game/ui/CrystallAwardsManager.h"
#include "game/ui/MenuManager.h"

namespace {

class CrystalPopupTest : public EmptyBoardFixture {
protected:
    // The pop-ups lie over the HUD, which a level in play shows.
    void SetUp() override {
        EmptyBoardFixture::SetUp();
        MenuManager::ActiveMenu("Gameplay");
    }
    CrystallAwardsManager& Awards() const { return *parts.journal.awards; }
    int Shown() const {
        int n = 0;
        for (const CrystallAwards* a : Awards().awards) n += a->Free() ? 0 : 1;
        return n;
    }
    // A crystal let fall onto the paddle's middle from just above it.
    Crystall* Drop(int i, float dx = 0) {
        Crystall* c = manager->crystalls[static_cast<size_t>(i)];
        c->Setup(PaddlePos() + eng::Vec2{dx, 0.8f});
        return c;
    }
};

TEST_F(CrystalPopupTest, APopUpShowsTheAwardWhereThePaddleCaughtTheCrystal) {
    Manager::IsReplay = false;
    Crystall* c = Drop(0);
    ASSERT_TRUE(FramesUntil([&] { return !c->Falling(); }, 120)) << "the crystal never reached the paddle";
    ASSERT_EQ(Shown(), 1);
    const CrystallAwards& award = *Awards().awards.front();
    EXPECT_EQ(award.text->text, "+" + std::to_string(c->award));
    // On the paddle's top edge above its middle, in the HUD's canvas units.
    const eng::Vec2 at = award.parent->anchoredPosition;
    const eng::Vec2 paddle = Awards().ToLayer(PaddlePos());
    EXPECT_NEAR(at.x, paddle.x, 2);
    EXPECT_GT(at.y, paddle.y - 1);
    EXPECT_LT(at.y, paddle.y + 60);
    // Its clip ends it a little under a second later.
    EXPECT_TRUE(FramesUntil([&] { return Shown() == 0; }, 90));
}

TEST_F(CrystalPopupTest, ABurstOfCatchesUsesThePoolAndNeverGrowsIt) {
    const std::size_t pool = Awards().awards.size();
    ASSERT_EQ(pool, static_cast<std::size_t>(JournalScene::Awards));
    for (int i = 0; i < static_cast<int>(pool) + 1; ++i) Awards().Add(1, PaddlePos());
    EXPECT_EQ(Shown(), static_cast<int>(pool)) << "the extra catch shows none";
    EXPECT_EQ(Awards().awards.size(), pool);
    EXPECT_TRUE(FramesUntil([&] { return Shown() == 0; }, 90));
    Awards().Add(2, PaddlePos());
    EXPECT_EQ(Shown(), 1) << "a finished pop-up is free again";
}

TEST_F(CrystalPopupTest, PopUpsStillPlayingWhenTheLevelIsLeftEndWithTheHud) {
    Awards().Add(1, PaddlePos());
    Frames(5);
    MenuManager::ActiveMenu("Main");
    Frames(1);
    EXPECT_EQ(Shown(), 0);
    MenuManager::ActiveMenu("Gameplay");
    Frames(1);
    EXPECT_EQ(Shown(), 0) << "nothing of the last level shows again";
}

}  // namespace
