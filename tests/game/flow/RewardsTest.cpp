// The timed gifts, played through taps and flicks on the real scene with a clock the test sets:
// the reward calendar at START (each day once, the next after 24 hours away, never after day
// seven), the prize wheel (the sector under the pointer pays, 12 hours between spins, one more
// spin for a watched advert) and a clock set back. Every launch after the first reads the
// profile back from disk, as a restart of the app does.
#include <ctime>

#include "PlayFixture.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/services/TestAdverts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameParam.h"
#include "game/core/GameTimer.h"
#include "game/play/Boost.h"
#include "game/play/BoostComp.h"
#include "game/progress/Daily.h"
#include "game/progress/DailyComp.h"
#include "game/progress/GameGPS.h"
#include "game/progress/RewardData.h"
#include "game/progress/Roulette.h"
#include "game/scene/RewardsScene.h"
#include "game/services/NPAConsent.h"
#include "game/ui/GMEvent.h"
#include "game/ui/GMEventComp.h"
#include "game/ui/GameMessage.h"
#include "game/ui/GameMessageComp.h"
#include "game/ui/Localization.h"
#include "game/ui/MainMenu.h"
#include "game/ui/WheelFlick.h"

namespace {

constexpr std::time_t Day = 86400;
constexpr int Crystals[Daily::Days] = {10, 15, 20, 25, 30, 40, 60};  // Rewards/Rewards.json

class RewardsTest : public PlayFixture {
protected:
    // One start of the app by a player: the profile read from disk, the consent answered if it
    // is asked, START tapped once the level pack is in.
    void Launch() {
        game.prefs = std::make_unique<eng::Preferences>(game.storage->PreferencesFile());
        game.choices.tapStart = false;
        game.Build(seed++);
        manager = parts.manager;
        parts.flow.gameTimer->now = [this] { return clock; };
        ASSERT_TRUE(RunUntil(
            [&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                if (parts.services.consent->IsActiveAndEnabled()) Tap(*parts.services.consentAccept);
                // The frame loop (the wheel's step) runs once the level pack is in.
                return Loader::complete && parts.startButton->GetObject().ActiveInHierarchy();
            },
            30000))
            << Log();
        Tap(*parts.startButton);
        ASSERT_TRUE(RunUntil([&] { return parts.mainScreen->ActiveInHierarchy(); }, 300)) << Log();
        // The very first start welcomes the player; the calendar opens as the welcome closes.
        GameMessageComp& welcome = *parts.alerts.message->comp;
        if (welcome.Showing()) {
            ASSERT_TRUE(RunUntil([&] { return welcome.button->interactable; }, 60));
            Tap(*welcome.button);
        }
        Frames(2);
    }
    // The app leaves: it goes to the background (the game is saved), then it is closed.
    void Quit() {
        applicationPause.Invoke(true);
        game.Drop();
    }
    Daily& Calendar() const { return *parts.rewards.daily; }
    Roulette& Wheel() const { return *parts.rewards.roulette; }
    // Taps today's box and waits for the window to close.
    void Claim(int day) {
        ASSERT_TRUE(Calendar().Shown());
        DailyComp& box = *Calendar().comps[static_cast<size_t>(day)];
        ASSERT_TRUE(box.button->GetObject().ActiveInHierarchy()) << "day " << day + 1 << " is not open";
        Tap(*box.button);
        ASSERT_TRUE(RunUntil([&] { return !Calendar().Shown(); }, 600)) << "the reward event never ended";
        EXPECT_FALSE(Manager::IsAdvisor);
    }
    // Opens the wheel from its icon, spins it by SPIN, presses STOP at once and waits for the prize.
    void SpinAndWait() {
        ASSERT_TRUE(Wheel().ico->interactable) << "no spin waiting";
        Tap(*Wheel().ico);
        ASSERT_TRUE(Wheel().Shown());
        Tap(*Wheel().button);
        ASSERT_TRUE(RunUntil([&] { return Wheel().Spinning(); }, 10));
        Tap(*Wheel().button);  // STOP
        ASSERT_TRUE(RunUntil([&] { return Wheel().spin; }, 60 * 20)) << "the wheel never stopped";
        ASSERT_NO_FATAL_FAILURE(EventOver());
    }
    // The reward event of a prize, shown over the window, runs to its end.
    void EventOver() {
        ASSERT_TRUE(GMEvent::use && GMEvent::use->comp->Showing()) << "no reward event";
        ASSERT_TRUE(RunUntil([&] { return !GMEvent::use->comp->Showing(); }, 600));
    }
    int Boosts(BoostType type) const { return Boost::use->Find(type)->count; }

    std::time_t clock = 1767225600;  // 2026-01-01 00:00 UTC
    unsigned seed = 1;
};

TEST_F(RewardsTest, EachDayGrantsOnceTheNextOpensAfterADayAwayAndNeverAfterTheSeventh) {
    ASSERT_NO_FATAL_FAILURE(Launch());
    // Day 1 open, the others locked.
    ASSERT_TRUE(Calendar().Shown()) << Log();
    EXPECT_TRUE(Manager::IsAdvisor) << "the map takes no taps under it";
    for (int d = 1; d < Daily::Days; ++d) {
        EXPECT_TRUE(Calendar().comps[static_cast<size_t>(d)]->locker->GetObject().ActiveSelf()) << d;
        EXPECT_FALSE(Calendar().comps[static_cast<size_t>(d)]->button->GetObject().ActiveSelf()) << d;
    }
    int money = GameParam::Money;
    ASSERT_NO_FATAL_FAILURE(Claim(0));
    EXPECT_EQ(GameParam::Money, money + Crystals[0]);
    EXPECT_EQ(parts.mainMenu->moneyCouter->text, std::to_string(GameParam::Money));
    // Two days in the game, then a restart: time in play does not count.
    clock += 2 * Day;
    Frames(60);
    ASSERT_NO_FATAL_FAILURE(Quit());
    ASSERT_NO_FATAL_FAILURE(Launch());
    EXPECT_FALSE(Calendar().Shown()) << "time in play counted";

    struct Start {
        std::time_t away;  // before this start
        bool shown;
    };
    // Less than a day away, twice (the time adds up), then just over.
    for (const Start s : {Start{Day - 10, false}, Start{5, false}, Start{5, true}}) {
        ASSERT_NO_FATAL_FAILURE(Quit());
        clock += s.away;
        ASSERT_NO_FATAL_FAILURE(Launch());
        EXPECT_EQ(Calendar().Shown(), s.shown) << "after " << s.away << " s more away";
    }
    // Days 2 to 7, a day apart; taken days show as taken.
    money = GameParam::Money;
    for (int d = 1; d < Daily::Days; ++d) {
        SCOPED_TRACE(d + 1);
        if (d > 1) {
            ASSERT_NO_FATAL_FAILURE(Quit());
            clock += Day;
            ASSERT_NO_FATAL_FAILURE(Launch());
        }
        EXPECT_TRUE(Calendar().comps[static_cast<size_t>(d - 1)]->compl_->GetObject().ActiveSelf());
        ASSERT_NO_FATAL_FAILURE(Claim(d));
        money += Crystals[d];
        EXPECT_EQ(GameParam::Money, money);
    }
    // No time away opens anything after day seven.
    ASSERT_NO_FATAL_FAILURE(Quit());
    for (int i = 0; i < 2; ++i) {
        clock += 3 * Day;
        ASSERT_NO_FATAL_FAILURE(Launch());
        EXPECT_FALSE(Calendar().Shown());
        EXPECT_EQ(GameParam::Money, money) << "restarts keep the crystals";
        ASSERT_NO_FATAL_FAILURE(Quit());
    }
}

TEST_F(RewardsTest, AClockSetBackGrantsNothingAgainAndLocksNoLongerThanWhatWasLeft) {
    ASSERT_NO_FATAL_FAILURE(Launch());
    ASSERT_NO_FATAL_FAILURE(Claim(0));
    ASSERT_NO_FATAL_FAILURE(SpinAndWait());
    Tap(*Wheel().close);
    const int money = GameParam::Money;
    ASSERT_NO_FATAL_FAILURE(Quit());

    // A week back: nothing opens, and nothing is granted again. The app is then killed, so
    // nothing but the start itself can have saved the clock's new reading.
    clock -= 7 * Day;
    ASSERT_NO_FATAL_FAILURE(Launch());
    EXPECT_FALSE(Calendar().Shown());
    EXPECT_FALSE(Wheel().ico->interactable);
    EXPECT_EQ(GameParam::Money, money);
    game.Drop();
    // Counted from the clock's new reading: the wait is the day that was left, not the week the
    // clock went back plus a day.
    clock += Day - 60;
    ASSERT_NO_FATAL_FAILURE(Launch());
    EXPECT_FALSE(Calendar().Shown()) << "a minute too early";
    EXPECT_TRUE(Wheel().ico->interactable) << "12 hours have long passed for the wheel";
    game.Drop();
    clock += 61;
    ASSERT_NO_FATAL_FAILURE(Launch());
    ASSERT_TRUE(Calendar().Shown());
    EXPECT_TRUE(Calendar().comps[1]->button->GetObject().ActiveSelf()) << "day 2 is next";
}

// Where the wheel comes to rest decides the prize: the sector under the pointer, by a table of
// stop angles (the wheel's turn, counter-clockwise; sector i is centred on its own i * 45
// degrees, so a clockwise turn of i * 45 brings it under the pointer).
TEST_F(RewardsTest, ThePrizeIsTheSectorUnderThePointer) {
    struct Stop {
        float angle;
        int sector;
    };
    const Stop stops[] = {{0, 0},   {22, 0},     {23, 7},     {-45, 1},    {315, 1},    {270, 2},
                          {225, 3}, {180, 4},    {135, 5},    {90, 6},     {45, 7},     {-22, 0},
                          {-23, 1}, {359.5f, 0}, {200.2f, 4}, {157.6f, 4}, {157.4f, 5}, {720 + 90, 6}};
    for (const Stop& s : stops) EXPECT_EQ(Roulette::SectorUnder(s.angle), s.sector) << s.angle;

    ASSERT_NO_FATAL_FAILURE(Launch());
    ASSERT_NO_FATAL_FAILURE(Claim(0));
    Roulette& wheel = Wheel();
    // Every sector through a real spin: the wheel is stopped at the sector's angle in its last
    // frame of turning, and the window is opened again with the lock cleared by time away.
    for (int sector = 0; sector < Roulette::Sectors; ++sector) {
        SCOPED_TRACE(sector);
        ASSERT_TRUE(RunUntil([&] { return wheel.ico->interactable; }, 5));
        Tap(*wheel.ico);
        Tap(*wheel.button);
        ASSERT_TRUE(RunUntil([&] { return wheel.Spinning(); }, 10));
        const int money = GameParam::Money;
        const BoostType type = Roulette::PrizeOf(sector);
        const int before = type == BoostType::None ? 0 : Boosts(type);
        wheel.rBody.SetAngle(-45.0f * static_cast<float>(sector) + 10);
        wheel.rBody.SetAngularVelocity(0);
        Frames(1);
        ASSERT_TRUE(wheel.spin);
        ASSERT_NO_FATAL_FAILURE(EventOver());
        const int value = wheel.stores[static_cast<size_t>(sector)].value;
        if (type == BoostType::None) {
            EXPECT_EQ(GameParam::Money, money + value);
        } else {
            EXPECT_EQ(GameParam::Money, money);
            EXPECT_EQ(Boosts(type), before + value);
        }
        EXPECT_EQ(wheel.prize->text, "+" + std::to_string(value));
        Tap(*wheel.close);
        wheel.ReTimer(Roulette::Period);
    }
}

TEST_F(RewardsTest, AFlickSpinsTheWheelWhichStopsByItselfAndLocksForTwelveHours) {
    ASSERT_NO_FATAL_FAILURE(Launch());
    ASSERT_NO_FATAL_FAILURE(Claim(0));
    Roulette& wheel = Wheel();
    ASSERT_TRUE(RunUntil([&] { return wheel.ico->interactable; }, 5)) << "a new profile has a spin";
    EXPECT_EQ(wheel.timeUI->text, Localization::Get(RouletteTexts::Start));
    Tap(*wheel.ico);
    ASSERT_TRUE(wheel.Shown());
    // A finger sweeps clockwise round the rim and lets go while moving.
    const eng::UiRect bounds = wheel.ring->GetObject().GetComponent<eng::RectTransform>()->ScreenBounds();
    const eng::Vec2 centre = bounds.Center();
    const float r = (bounds.max.x - bounds.min.x) * 0.3f;  // well inside the turned wheel
    auto sweep = [&](int stillFrames) {
        for (int i = 0; i <= 8; ++i) {
            const float a = 1.2f - 0.12f * static_cast<float>(i);
            const eng::Vec2 at = centre + eng::Vec2{std::cos(a), std::sin(a)} * r;
            i == 0 ? input->FingerDown(0, at) : input->FingerMove(0, at);
            Frames(1);
        }
        Frames(stillFrames);
        input->FingerUp(0, centre + eng::Vec2{std::cos(0.24f), std::sin(0.24f)} * r);
        Frames(2);
    };
    sweep(12);
    EXPECT_FALSE(wheel.Spinning()) << "the finger stopped before it let go";
    sweep(0);
    ASSERT_TRUE(wheel.Spinning()) << "the flick did not spin it";
    EXPECT_LT(wheel.rBody.AngularVelocity(), 0) << "clockwise, as the finger went";
    EXPECT_EQ(wheel.btTime->text, Localization::Get(RouletteTexts::Stop));
    const int sector = [&] {
        while (!wheel.spin) Frames(1);
        return Roulette::SectorUnder(wheel.rBody.Angle());
    }();
    ASSERT_NO_FATAL_FAILURE(EventOver());
    EXPECT_EQ(wheel.rBody.AngularVelocity(), 0);
    EXPECT_EQ(wheel.prize->text, "+" + std::to_string(wheel.stores[static_cast<size_t>(sector)].value));
    EXPECT_FALSE(wheel.button->interactable) << "one spin";
    Tap(*wheel.close);
    EXPECT_FALSE(wheel.Shown());
    EXPECT_FALSE(Manager::IsAdvisor);

    // The lock: one second of play a tick, and the time away.
    EXPECT_FALSE(wheel.ico->interactable);
    // The reward event took its two seconds or so: "11:59" in the hours form, then one a second.
    EXPECT_GE(wheel.timer, Roulette::Period - 5);
    EXPECT_EQ(wheel.timeUI->text, "11:59");
    const int left = wheel.timer;
    Frames(61);
    EXPECT_EQ(wheel.timer, left - 1);
    ASSERT_NO_FATAL_FAILURE(Quit());
    clock += Roulette::Period - 3600 - 1;
    ASSERT_NO_FATAL_FAILURE(Launch());
    EXPECT_FALSE(Wheel().ico->interactable) << "the lock survives the restart";
    EXPECT_EQ(Wheel().timeUI->text.substr(0, 3), "59:") << Wheel().timeUI->text;
    ASSERT_NO_FATAL_FAILURE(Quit());
    clock += 3600;
    ASSERT_NO_FATAL_FAILURE(Launch());
    EXPECT_TRUE(Wheel().ico->interactable);
    EXPECT_EQ(Wheel().timeUI->text, Localization::Get(RouletteTexts::Start));
}

// After the prize, while online with an advert ready, the window offers one more spin for a
// rewarded advert: watched, the wheel is ready again although the countdown runs; skipped,
// nothing.
TEST_F(RewardsTest, AWatchedAdvertBuysOneMoreSpinASkippedOneNothing) {
    ASSERT_NO_FATAL_FAILURE(Launch());
    ASSERT_NO_FATAL_FAILURE(Claim(0));
    eng::TestAdverts& adverts = *test.adverts;
    Roulette& wheel = Wheel();
    bool online = true;
    wheel.isOnline = [&online] { return online; };
    struct Case {
        bool online, ready, watched;
        bool offered, spinsAgain;
    };
    const Case cases[] = {{false, true, true, false, false},
                          {true, false, true, false, false},
                          {true, true, false, true, false},
                          {true, true, true, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "online " << c.online << " ready " << c.ready << " watched " << c.watched);
        online = c.online;
        adverts.rewardedReady = {c.ready, false};
        wheel.ReTimer(Roulette::Period);
        ASSERT_NO_FATAL_FAILURE(SpinAndWait());
        Frames(2);
        EXPECT_EQ(wheel.ads->ActiveSelf(), c.offered);
        if (!c.offered) {
            Tap(*wheel.close);
            continue;
        }
        const size_t shown = adverts.shown.size();
        Tap(*wheel.adsButton);
        ASSERT_EQ(adverts.shown.size(), shown + 1);
        EXPECT_EQ(adverts.shown.back().kind, eng::TestAdverts::Kind::Rewarded);
        EXPECT_FALSE(wheel.ads->ActiveSelf());
        c.watched ? adverts.Complete() : adverts.Skip();
        Frames(2);
        EXPECT_EQ(wheel.button->interactable, c.spinsAgain);
        EXPECT_FALSE(wheel.ico->interactable) << "the countdown runs on";
        if (c.spinsAgain) {
            const int money = GameParam::Money;
            int boosts = 0;
            for (BoostComp* b : Boost::use->boosts) boosts += b->count;
            Tap(*wheel.button);
            Tap(*wheel.button);
            ASSERT_TRUE(RunUntil([&] { return wheel.spin; }, 60 * 20));
            ASSERT_NO_FATAL_FAILURE(EventOver());
            int after = 0;
            for (BoostComp* b : Boost::use->boosts) after += b->count;
            EXPECT_TRUE(GameParam::Money > money || after > boosts) << "the second spin paid";
            Frames(2);
            EXPECT_FALSE(wheel.ads->ActiveSelf()) << "one extra spin a window";
        }
        Tap(*wheel.close);
    }
}

// The table of gifts is read strictly: what is wrong is named with the file, the entry and the key.
TEST(RewardDataTest, RefusesWhatIsWrongAndNamesIt) {
    const std::string sectors =
        R"([{"color":"#000001","value":1},{"color":"#000002","value":1},{"color":"#000003","value":1},)"
        R"({"color":"#000004","value":1},{"color":"#000005","value":1},{"color":"#000006","value":1},)"
        R"({"color":"#000007","value":1},{"color":"#000008","value":1}])";
    const std::string days = "[1,2,3,4,5,6,7]";
    auto with = [&](const std::string& from, const std::string& to) {
        std::string text = sectors;
        return text.replace(text.find(from), from.size(), to);
    };
    struct Case {
        std::string text, error;  // error empty: read
    };
    const Case cases[] = {
        {R"({"daily":)" + days + R"(,"roulette":)" + sectors + "}", ""},
        {R"({"daily":[1,2,3],"roulette":)" + sectors + "}", "daily: needs 7 days"},
        {R"({"daily":[1,2,3,4,5,6,0],"roulette":)" + sectors + "}", "daily[6]"},
        {R"({"daily":)" + days + R"(,"roulette":[]})", "roulette: needs 8 sectors"},
        {R"({"daily":)" + days + R"(,"roulette":)" + with("#000001", "red1234") + "}", "roulette[0].color"},
        {R"({"daily":)" + days + R"(,"roulette":)" + with("#000002", "#000001") + "}",
         "another sector has this colour"},
        {R"({"daily":)" + days + R"(,"roulette":)" + sectors + R"(,"bonus":1})", "bonus"},
    };
    for (const Case& c : cases) {
        std::string error;
        const std::optional<RewardData> data = RewardData::Read(c.text, error);
        if (c.error.empty()) {
            ASSERT_TRUE(data) << error;
            EXPECT_EQ(data->roulette[7].color, 0x000008u);
            EXPECT_EQ(data->daily[6], 7);
        } else {
            EXPECT_FALSE(data) << c.text;
            EXPECT_NE(error.find(RewardData::File), std::string::npos) << error;
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
        }
    }
}

}  // namespace
