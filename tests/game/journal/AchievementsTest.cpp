// The achievements in the real scene: the three counters advance by their events, report their
// per cent to the game services and keep their progress in the profile; the others unlock at
// once when their event happens.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../weapons/WeaponsFixture.h"
#include "engine/core/Scene.h"
#include "engine/services/TestGameServices.h"
#include "engine/ui/Button.h"
#include "game/core/Block.h"
#include "game/core/BlockComp.h"
#include "game/play/Ball.h"
#include "game/play/Bonus.h"
#include "game/play/BonusComp.h"
#include "game/play/Boost.h"
#include "game/play/BoostComp.h"
#include "game/play/BoostFAQ.h"
#include "game/progress/AchievementManager.h"
#include "game/progress/GameGPS.h"

namespace {

TEST(AchievementCounter, AdvancesByItsStepToItsTargetAndStaysThere) {
    eng::Scene scene;
    auto* a = scene.CreateObject("AchievementManager").AddComponent<AchievementManager>();
    a->store = {5, 2};
    GameGPS::Reset();
    a->Init();
    for (float expected : {20.0f, 40.0f, 60.0f, 80.0f, 100.0f, 100.0f})
        EXPECT_FLOAT_EQ(a->Get(0, 1), expected);
    EXPECT_FLOAT_EQ(a->Get(1, 0.5f), 25);
    EXPECT_FLOAT_EQ(a->Get(7, 1), 0) << "a counter that does not exist";
    a->Save();
    EXPECT_EQ(GameGPS::GetString("Achiev"), "5,0.5");
    // Read back held within each target; a text that is no number counts as 0.
    GameGPS::SetString("Achiev", "9,x,4");
    a->Init();
    EXPECT_EQ(a->last, (std::vector<float>{5, 0}));
    GameGPS::Reset();
}

class AchievementsTest : public WeaponsFixture {
protected:
    eng::TestGameServices& Services() { return *services.gameServices; }
    double Progress(const std::string& name) {
        double last = -1;
        for (const auto& [n, percent] : Services().progress)
            if (n == name) last = percent;
        return last;
    }
    bool Unlocked(const std::string& name) {
        const auto& u = Services().unlocked;
        return std::find(u.begin(), u.end(), name) != u.end();
    }
    void UseMedkit() {
        Boost& boost = *manager->boost;
        boost.Open();
        if (boost.fAQ->Showing()) boost.fAQ->Exit();
        boost.Find(BoostType::Medkit)->button->Click();
        Frames(2);
    }
    void CatchNegative() {
        BonusComp* b = BonusComp::Instantiate(*manager->bonus->GetBonusInst(BonusMode::MinPlatform));
        manager->bonus->last.push_back(b);
        ++Bonus::Counter;
        b->Setup(PaddlePos() + eng::Vec2{0, 0.6f});
        ASSERT_TRUE(FramesUntil([&] { return !b->Falling(); }, 120));
    }
};

TEST_F(AchievementsTest, CountersReportTheirPerCentAndKeepItInTheProfile) {
    Services().SignIn();
    AchievementManager& a = *parts.journal.achievements;
    UseMedkit();
    EXPECT_DOUBLE_EQ(Progress("military_doctor"), 100.0 / a.store[0]);
    ASSERT_NO_FATAL_FAILURE(CatchNegative());
    EXPECT_DOUBLE_EQ(Progress("bad_karma"), 100.0 / a.store[1]);
    EXPECT_EQ(Progress("unnecessary_risk"), -1) << "nothing reported for a counter that did not move";
    manager->Save();
    EXPECT_EQ(GameGPS::GetString("Achiev"), "1,1,0");
    // The next start reads the counters back and goes on from there.
    a.last.assign(a.store.size(), 0);
    a.Init();
    UseMedkit();
    EXPECT_DOUBLE_EQ(Progress("military_doctor"), 200.0 / a.store[0]);
}

TEST_F(AchievementsTest, DirectAchievementsUnlockOnTheirEvent) {
    Services().SignIn();
    // A fire ball on a frozen block.
    BlockComp* block = ToughBlock(PaddleColumn(), 5, 50);
    block->block->SetIce(true);
    FlyingBall(block->GetTransform().Position() - eng::Vec2{0, 1.0f}, {0, GameParam::speed})->SetFire(true);
    EXPECT_TRUE(FramesUntil([&] { return Unlocked("fire_and_ice"); }, 120));
    // 2000 crystals owned.
    GameParam::AdjustMoney(1999 - GameParam::Money);
    EXPECT_FALSE(Unlocked("rich_man"));
    GameParam::AdjustMoney(1);
    EXPECT_TRUE(Unlocked("rich_man"));
}

}  // namespace
