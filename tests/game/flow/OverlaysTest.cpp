// The overlays over every screen: the alert, the game messages, the reward event and the rating
// request, in the real scene.
#include <gtest/gtest.h>

#include "PlayFixture.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Manager.h"
#include "game/progress/Location.h"
#include "game/progress/LocationManager.h"
#include "game/ui/Alert.h"
#include "game/ui/AlertButton.h"
#include "game/ui/GMEvent.h"
#include "game/ui/GMEventComp.h"
#include "game/ui/GameMessage.h"
#include "game/ui/GameMessageComp.h"
#include "game/ui/Localization.h"
#include "game/ui/MenuCat.h"
#include "game/ui/RateMenu.h"

namespace {

// Each test builds the real scene with Start, opens one overlay by its static call or through the
// game's own flow, and then drives it with taps and counted frames. Callbacks are counted in local
// integers, so a callback that runs twice or not at all shows up as a wrong number. Much of the
// state checked is static, above all Manager::IsAdvisor, which is expected to be true while an
// overlay is up and false once it has closed. Start has to come first, because the scene's parts
// are reached through pointers that the build fills in.
class OverlaysTest : public PlayFixture {
protected:
    // Location ids count from 1 and the container from 0, so Loc(1) is locations[0]. An id of 0
    // would wrap to a huge index in the cast.
    Location& Loc(int id) const { return parts.locations->locations[static_cast<size_t>(id - 1)]; }
    GameMessageComp& Panel() const { return *parts.alerts.message->comp; }
    // Waits out the panel's opening, then presses its button.
    void Press(GameMessageComp& panel) {
        // A failed ASSERT leaves only this helper, not the test that called it, so callers wrap
        // Press in ASSERT_NO_FATAL_FAILURE to stop there too.
        ASSERT_TRUE(RunUntil([&] { return panel.button->interactable; }, 120));
        Tap(*panel.button);
    }
};

TEST_F(OverlaysTest, AnAlertBlocksTheMapAndThePaddleAndItsButtonRunsTheLastCallbackOnce) {
    ASSERT_NO_FATAL_FAILURE(Start());
    Alert& alert = *parts.alerts.alert;
    int first = 0, second = 0;
    // Both callbacks capture locals by reference, so the counters must outlive the alert. No tap
    // comes between the two calls, which makes the second one replace a window that is still open.
    Alert::Show(
        "one", "OK", true, [&] { ++first; }, AlertType::blue);
    Alert::Show(
        "two", "GO", false, [&] { ++second; }, AlertType::red);  // takes the window over
    ASSERT_TRUE(alert.Shown());
    EXPECT_EQ(alert.content->text, "two");
    EXPECT_EQ(alert.buttons->title->text, "GO");
    EXPECT_FALSE(alert.buttons->exit_->ActiveSelf()) << "no close control without exit";
    EXPECT_EQ(alert.buttons->image->color, alert.state.Get(AlertType::red)->face);
    // The two faces must differ, or the colour check above would also pass with the first alert's
    // blue left in place.
    EXPECT_NE(alert.state.Get(AlertType::red)->face, alert.state.Get(AlertType::blue)->face);

    // Click is called directly instead of through Tap, so the refusal has to come from the
    // location's side and not from the alert covering the marker.
    Loc(1).Click();  // a tap that reached the marker anyway
    EXPECT_EQ(parts.menuCat->Shown(), "") << "the map takes no tap under an alert";
    EXPECT_TRUE(Manager::IsAdvisor) << "the flag the paddle's steering obeys (see ScreensTest)";

    Tap(*alert.buttons->button);
    EXPECT_FALSE(alert.Shown());
    EXPECT_EQ(first, 0) << "the replaced callback never runs";
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(Manager::IsAdvisor);
    Tap(*alert.buttons->button);  // a second tap on a closed alert does nothing
    EXPECT_EQ(second, 1);
    Loc(1).Click();
    EXPECT_EQ(parts.menuCat->Shown(), "Levels");

    // The close control dismisses without the callback.
    parts.locations->Exit();
    Alert::Show(
        "three", "OK", true, [&] { ++first; }, AlertType::yellow);
    Tap(*alert.buttons->exit_->GetComponent<eng::Button>());
    EXPECT_FALSE(alert.Shown());
    // The count still includes the replaced first alert, so 0 covers both callbacks that add to
    // it.
    EXPECT_EQ(first, 0);
}

TEST_F(OverlaysTest, MessagePagesComeInOrderWithOkOnTheLastAndTheEndActionOnce) {
    ASSERT_NO_FATAL_FAILURE(Start());
    GameMessage& message = *GameMessage::use;
    GameMessageComp& panel = Panel();
    int ended = 0;
    const std::vector<std::string> keys = {"tutorial.aim", "tutorial.launch", "tutorial.goal"};
    scene->time.timeScale = 1;
    GameMessage::Send(
        keys, [&] { ++ended; }, false);
    ASSERT_TRUE(panel.Showing());
    EXPECT_FALSE(panel.button->interactable) << "the button waits for the panel's opening";
    EXPECT_EQ(scene->time.timeScale, 1) << "a message with an end action leaves time running";
    // With three keys, pages 0 and 1 expect "next", and page 2 expects "ok" because 2 + 1 is not
    // below 3. The checks run before each press, so the end action must still be at 0 on the last
    // page.
    for (std::size_t page = 0; page < keys.size(); ++page) {
        SCOPED_TRACE(keys[page]);
        EXPECT_EQ(panel.title->text, message.Get(keys[page])->title);
        EXPECT_EQ(panel.content->text, message.Get(keys[page])->content);
        EXPECT_EQ(panel.next->text, Localization::Get(page + 1 < keys.size() ? "next" : "ok"));
        EXPECT_TRUE(Manager::IsAdvisor);
        EXPECT_EQ(ended, 0);
        ASSERT_NO_FATAL_FAILURE(Press(panel));
    }
    EXPECT_FALSE(panel.Showing());
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(Manager::IsAdvisor);

    // Without an end action the game stands still while it is read, and a page without text
    // ends the message at once.
    scene->time.timeScale = 0.1f;
    // 0.1 is neither the paused 0 nor the usual 1, so a reset to normal speed could not pass for a
    // restore. The unknown second key ends the message after one press, and the valid third page
    // is not reached.
    GameMessage::Send({"tutorial.boost", "no.such.page", "tutorial.aim"}, nullptr, false);
    EXPECT_EQ(scene->time.timeScale, 0);
    ASSERT_NO_FATAL_FAILURE(Press(panel));
    EXPECT_FALSE(panel.Showing());
    EXPECT_FLOAT_EQ(scene->time.timeScale, 0.1f) << "the time scale from before comes back";
}

TEST_F(OverlaysTest, TheFirstStartWelcomesThePlayerOnceThenTheCalendarOpens) {
    ASSERT_NO_FATAL_FAILURE(Start());
    GameMessage& message = *parts.alerts.message;
    int calendar = 0;
    message.daily = [&] { ++calendar; };
    // Start marks the once-only messages as read, so this key has to go before the welcome can
    // show again.
    game.prefs->DeleteKey("Mess_Start");  // a device that never started the game
    GameMessage::use = nullptr;           // a new run
    message.ClickStart();
    ASSERT_TRUE(Panel().Showing());
    EXPECT_EQ(Panel().title->text, message.Get("start")->title);
    EXPECT_EQ(calendar, 0);
    ASSERT_NO_FATAL_FAILURE(Press(Panel()));
    EXPECT_EQ(calendar, 1) << "the calendar after the welcome";
    message.ClickStart();
    EXPECT_EQ(calendar, 1) << "once a run";
    GameMessage::use = nullptr;  // the next run
    message.ClickStart();
    EXPECT_FALSE(Panel().Showing()) << "the welcome is shown once";
    // No press was needed this time: with the welcome already seen, ClickStart runs the daily
    // callback itself.
    EXPECT_EQ(calendar, 2);
}

TEST_F(OverlaysTest, TheRewardEventShakesSparksAndClosesByItself) {
    ASSERT_NO_FATAL_FAILURE(Start());
    GMEventComp& comp = *parts.alerts.event->comp;
    int ended = 0;
    GMEvent::Add(
        "+20", nullptr, [&] { ++ended; }, false);
    ASSERT_TRUE(comp.Showing());
    EXPECT_TRUE(Manager::IsAdvisor);
    EXPECT_EQ(comp.title->text, "+20");
    EXPECT_TRUE(comp.icon->GetObject().ActiveSelf());
    EXPECT_FALSE(comp.boss->GetObject().ActiveSelf());
    // Taken before any frame runs, so this is the position before the shaking starts.
    const eng::Vec2 rest = comp.tr->anchoredPosition;
    bool shook = false, sparked = false;
    // The shake and the sparks may last only a few frames, so each check before a frame adds to
    // the flags instead of looking once at the end. The limit of 300 frames is about five seconds.
    ASSERT_TRUE(RunUntil(
        [&] {
            shook = shook || comp.tr->anchoredPosition.x != rest.x || comp.tr->anchoredPosition.y != rest.y;
            sparked = sparked || comp.particle.front()->GetObject().ActiveSelf();
            return !comp.Showing();
        },
        300));
    EXPECT_TRUE(shook);
    EXPECT_TRUE(sparked);
    EXPECT_EQ(comp.tr->anchoredPosition.x, rest.x) << "it comes to rest where it was";
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(Manager::IsAdvisor);
}

TEST_F(OverlaysTest, TheRatingRequestComesAfterTenLaunchesInPlayAndNeverAfterAnAnswer) {
    struct Case {
        int counter;
        bool inGame;
        bool due;
    };
    // The limit is strict: 11 is due in play and 10 is not. The -1 is the value an answer leaves
    // behind.
    const Case cases[] = {{11, true, true}, {10, true, false}, {11, false, false}, {-1, true, false}};
    for (const Case& c : cases) EXPECT_EQ(RateMenu::Due(c.counter, c.inGame), c.due) << c.counter << c.inGame;

    ASSERT_NO_FATAL_FAILURE(Start());
    RateMenu& rate = *parts.alerts.rate;
    // The statics are set by hand in place of eleven real launches, and ToMain then brings up the
    // request.
    Manager::rateCounter = 11;
    Manager::InGame = true;
    manager->ToMain();
    ASSERT_TRUE(rate.Shown());
    EXPECT_TRUE(Manager::IsAdvisor);
    rate.NoMarket();
    EXPECT_FALSE(rate.Shown());
    EXPECT_EQ(Manager::rateCounter, -1);
    EXPECT_EQ(game.prefs->GetInt("Rate"), -1);
    // InGame is true again, so the counter of -1 is what holds the request back.
    Manager::InGame = true;
    manager->ToMain();
    EXPECT_FALSE(rate.Shown());

    // Rating opens the store page and ends the requests the same way.
    Manager::rateCounter = 12;
    // Open shows the request directly, without going through ToMain.
    rate.Open();
    rate.ToMarket();
    EXPECT_EQ(game.prefs->GetInt("Rate"), -1);
    // The opener records pages for the whole test, so a count of one also shows that NoMarket
    // opened none.
    ASSERT_EQ(game.test.urlOpener->storePages.size(), 1u);
}

}  // namespace
