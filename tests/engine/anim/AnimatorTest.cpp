/*
 * Steps a scene through frames of a fixed length and checks on which frame numbers clip events
 * fire, which state the Animator shows and what pose results. A test builds clips and an
 * AnimatorController in code, hands the controller to the Animator, runs frames and then reads the
 * recorded frame lists, NormalizedTime or the object's position. A state started before a frame
 * shows time 0 on that frame, so with even steps time t comes up t / step frames later. Frame
 * numbers run on through a whole test, so later expectations continue from earlier ones.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "engine/anim/AnimationEvents.h"
#include "engine/anim/Animator.h"
#include "tests/engine/anim/AnimTestKit.h"

namespace eng::test {
namespace {

// The curve rises from 0 to length over length seconds, so the object's x position reads as the
// clip time: 0.1 is the pose at 0.1 s. The empty path puts the curve on the animated object
// itself. Events are added in list order, which matters when two share a time, as End and Late do
// at 0.2.
std::shared_ptr<AnimationClip> EventClip(const char* name, float length, bool loop,
                                         std::initializer_list<std::pair<float, const char*>> events) {
    auto clip = std::make_shared<AnimationClip>(name);
    clip->length = length;
    clip->loop = loop;
    clip->AddCurve("", AnimProperty::PositionX, AnimationCurve::Linear(0, 0, length, length));
    for (auto [t, fn] : events) clip->AddEvent({t, fn});
    return clip;
}

// Records the frame of every event by name.
class AnimatorTest : public AnimScene {
protected:
    // No controller is set here. Each test sets its own after adding states, so no state plays
    // before the test's first frame.
    AnimatorTest() : object(scene.CreateObject("Thing")) {
        events = object.AddComponent<AnimationEvents>();
        animator = object.AddComponent<Animator>();
    }
    void Listen(std::initializer_list<const char*> names) {
        // The handler keeps the pointer n, not a copy of the text, so names must outlive the
        // fixture; string literals do. Listening to a name that already has a handler adds a
        // second one, and both are called in the order they were added.
        for (const char* n : names) events->Add(n, [this, n] { fired[n].push_back(scene.time.frameCount); });
    }
    Object& object;
    AnimationEvents* events;
    Animator* animator;
    std::map<std::string, std::vector<std::int64_t>> fired;
};

// The three lists hold the expected frames, counted from the start of the case, for the events at
// 0, 0.5 and 1 s. An empty list means the event must not fire at all in the 40 frames.
struct TimingCase {
    const char* what;
    float timeScale;
    AnimatorUpdateMode mode;
    float step;
    std::vector<std::int64_t> start, mid, end;
};

// A 1 s clip with events at 0, 0.5 and 1, played before frame 1: frame 1 shows time 0 and
// each later frame adds one step.
TEST_F(AnimatorTest, FiresEachEventOnceOnTheRightFrame) {
    // Frames follow from step times time scale. At half speed a 0.1 step moves 0.05 s, so 0.5 s is
    // 10 steps after frame 1, on frame 11, and 1 s is on frame 21. With 0.3 steps the shown times
    // are 0, 0.3, 0.6, 0.9 and 1.2, so the event at 0.5 fires on frame 3 and the one at 1 on frame
    // 5. Paused and scaled, time stays at 0, yet Start still fires, and just once.
    const TimingCase cases[] = {
        {"scaled, time scale 1", 1, AnimatorUpdateMode::Scaled, 0.1f, {1}, {6}, {11}},
        {"unscaled runs while paused", 0, AnimatorUpdateMode::Unscaled, 0.1f, {1}, {6}, {11}},
        {"scaled stands still while paused", 0, AnimatorUpdateMode::Scaled, 0.1f, {1}, {}, {}},
        {"a slow-motion step", 0.5f, AnimatorUpdateMode::Scaled, 0.1f, {1}, {11}, {21}},
        {"steps that jump over events", 1, AnimatorUpdateMode::Scaled, 0.3f, {1}, {3}, {5}},
    };
    // One controller serves all cases, so an Animator must keep its play time to itself and not in
    // the shared clip or states.
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Run", EventClip("run", 1, false, {{0, "Start"}, {0.5f, "Mid"}, {1, "End"}}));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Object& o = scene.CreateObject(c.what);
        std::map<std::string, std::vector<std::int64_t>> seen;
        // All cases run in the same scene and its frame counter is not reset, so handlers subtract
        // this start value to get frames 1, 2, 3 and so on.
        const std::int64_t base = scene.time.frameCount;
        auto* handlers = o.AddComponent<AnimationEvents>();
        for (const char* n : {"Start", "Mid", "End"})
            handlers->Add(n, [this, &seen, n, base] { seen[n].push_back(scene.time.frameCount - base); });
        auto* a = o.AddComponent<Animator>();
        a->SetController(controller);
        a->updateMode = c.mode;
        scene.time.timeScale = c.timeScale;
        // Forty frames run well past the end even in slow motion (about 2 s of a 1 s clip), so an
        // event that fired twice would show up as an extra frame in its list.
        Frames(40, c.step);
        EXPECT_EQ(seen["Start"], c.start);
        EXPECT_EQ(seen["Mid"], c.mid);
        EXPECT_EQ(seen["End"], c.end);
        // The handlers refer to seen, which dies with this pass of the loop. Destruction waits for
        // the end of a frame, so an empty frame is run to remove the object while seen still
        // exists.
        scene.Destroy(&o);
        scene.RunFrame(0);
    }
}

TEST_F(AnimatorTest, LoopingClipFiresEveryPassIncludingBothEnds) {
    Listen({"Zero", "Half", "End"});
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Loop", EventClip("loop", 0.4f, true, {{0, "Zero"}, {0.2f, "Half"}, {0.4f, "End"}}));
    animator->SetController(controller);
    // Ten frames show the times 0 to 0.9. Frame 5 reaches 0.4, which is both the end of the first
    // pass and the start of the second, so End and Zero both fire there; frame 9 does the same at
    // 0.8.
    Frames(10, 0.1f);  // state time 0 .. 0.8: passes start at 0, 0.4, 0.8
    EXPECT_EQ(fired["Zero"], (std::vector<std::int64_t>{1, 5, 9}));
    EXPECT_EQ(fired["Half"], (std::vector<std::int64_t>{3, 7}));
    EXPECT_EQ(fired["End"], (std::vector<std::int64_t>{5, 9}));
    // Normalized time counts passes and does not wrap: 0.9 / 0.4 = 2.25. The pose does wrap, to
    // 0.9 - 0.8 = 0.1.
    EXPECT_NEAR(animator->NormalizedTime(), 2.25f, 1e-4f);
    EXPECT_NEAR(object.GetTransform().localPosition.x, 0.1f, 1e-4f);  // the pose wraps
}

TEST_F(AnimatorTest, PlayRestartsFromTheStartAndHandlerPlayEndsTheStep) {
    // Listen comes before the handler that calls Play, so the End event is already recorded when
    // the state changes.
    Listen({"Start", "End", "Late"});
    // End plays Other at once: the rest of Run's events in that step must not fire.
    events->Add("End", [this] { animator->Play("Other"); });
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Run", EventClip("run", 0.2f, false, {{0, "Start"}, {0.2f, "End"}, {0.2f, "Late"}}));
    controller->AddState("Other", EventClip("other", 1, false, {}));
    animator->SetController(controller);
    // The frames show 0, 0.1 and 0.2. End and Late share 0.2, and End was added to the clip first,
    // so its switch to Other has to cut off Late within the same frame.
    Frames(3, 0.1f);
    EXPECT_EQ(fired["End"], (std::vector<std::int64_t>{3}));
    EXPECT_TRUE(fired["Late"].empty());
    EXPECT_TRUE(animator->IsInState("Other"));
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0);
    Frames(2, 0.1f);
    EXPECT_NEAR(animator->NormalizedTime(), 0.1f, 1e-5f);  // shown at 0 on frame 4, 0.1 on frame 5

    // Run has already been played to its end, so Start firing again on frame 6 and x being back at
    // 0 prove that Play rewinds the state and does not resume it.
    animator->Play("Run");
    Frames(1, 0.1f);
    EXPECT_EQ(fired["Start"], (std::vector<std::int64_t>{1, 6}));
    EXPECT_NEAR(object.GetTransform().localPosition.x, 0, 1e-5f);
    LogCapture log;
    // An unknown state name is reported by the false result and a log line, so callers can test
    // for it.
    EXPECT_FALSE(animator->Play("Nope"));
    EXPECT_EQ(log.Count("no state 'Nope'"), 1);
}

// A handler that removes itself while it runs keeps running to its end (its captures stay
// valid); one added during a call first hears the next event; removed ones hear nothing more.
TEST_F(AnimatorTest, HandlersRemovedOrAddedWhileCalledAreSafe) {
    std::vector<std::string> heard;
    // Captured by reference because Add returns the id only after the handler has been built; the
    // handler reads it later, when it runs.
    int self = 0;
    auto big = std::make_shared<std::string>("removes itself");  // a capture bigger than a pointer
    self = events->Add("Tick", [&, big] {
        events->Remove(self);
        heard.push_back(*big);  // still alive though the handler was removed
        events->Add("Tick", [&] { heard.push_back("added"); });
    });
    events->Add("Tick", [&] { heard.push_back("stays"); });
    // From here the copy inside the handler is the only owner of the string. If Remove destroyed
    // the running handler at once, the next use of big would read freed memory.
    big.reset();
    const AnimationEvent tick{0, "Tick"};
    EXPECT_TRUE(events->Invoke(tick));
    // The first call hears the handler that removes itself and the one that stays. The handler
    // added meanwhile is missing here and comes last in the second call.
    EXPECT_EQ(heard, (std::vector<std::string>{"removes itself", "stays"}));
    heard.clear();
    EXPECT_TRUE(events->Invoke(tick));
    EXPECT_EQ(heard, (std::vector<std::string>{"stays", "added"}));
    // The result tells whether the name had a handler, not whether anything went wrong.
    EXPECT_FALSE(events->Invoke({0, "Other"}));
}

TEST_F(AnimatorTest, EventWithoutHandlerLogsOnceAndPlaysOn) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Loop", EventClip("loop", 0.2f, true, {{0.1f, "Nobody"}}));
    animator->SetController(controller);
    LogCapture log;
    // The shown times run from 0 to 0.9 in a 0.2 s loop, so the event at 0.1 comes round five
    // times but may be logged once. Normalized time ends at 0.9 / 0.2 = 4.5, which shows that
    // playback went on.
    Frames(10, 0.1f);
    EXPECT_EQ(log.Count("'Nobody' of clip 'loop' on 'Thing' has no handler"), 1);
    EXPECT_GT(animator->NormalizedTime(), 4);
}

TEST_F(AnimatorTest, DeactivatingFromAHandlerStopsTheAnimatorUntilReactivated) {
    // Added before the recording handler on purpose: the object is already inactive when the
    // second handler is called, and the event must still reach it.
    events->Add("AnimEnd", [this] { object.SetActive(false); });
    Listen({"AnimEnd"});
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("IN", EventClip("in", 0.3f, false, {{0.3f, "AnimEnd"}}));
    animator->SetController(controller);
    Frames(10, 0.1f);
    // The clip reaches 0.3 s on frame 4. The animator stands still for frames 5 to 10, but the
    // scene's frame counter goes on.
    EXPECT_EQ(fired["AnimEnd"], (std::vector<std::int64_t>{4}));
    EXPECT_FALSE(object.ActiveSelf());
    // Opening again: activation restarts the default state, so the clip runs once more.
    object.SetActive(true);
    // The clip starts over at 0 on frame 11 and so reaches 0.3 s on frame 14, where the handler
    // switches the object off again.
    animator->Play("IN");
    Frames(10, 0.1f);
    EXPECT_EQ(fired["AnimEnd"], (std::vector<std::int64_t>{4, 14}));
}

class TransitionTest : public AnimatorTest {
protected:
    TransitionTest() {
        controller = std::make_shared<AnimatorController>();
        // Conditions name a parameter by its index in the order of these calls: 0 is go, 1 hit, 2
        // power and 3 count. Inserting or moving a line here changes what the conditions in the
        // tests below refer to.
        controller->AddParameter("go", AnimatorParameterType::Bool);
        controller->AddParameter("hit", AnimatorParameterType::Trigger);
        controller->AddParameter("power", AnimatorParameterType::Float, 0.5f);
        controller->AddParameter("count", AnimatorParameterType::Int);
        // A is added first and is the state that plays when a test sets the controller without
        // calling Play. D has no clip, for the case of a state with nothing to show.
        a = controller->AddState("A", EventClip("a", 0.5f, false, {}));
        b = controller->AddState("B", EventClip("b", 1, true, {{0, "BStart"}}));
        c = controller->AddState("C", EventClip("c", 1, false, {}));
        d = controller->AddState("D", nullptr);
    }
    // State indices as AddState returned them, used as the from and to of transitions.
    int a, b, c, d;
    std::shared_ptr<AnimatorController> controller;
};

TEST_F(TransitionTest, BoolWithExitTimeWaitsForTheEndThenSwitches) {
    Listen({"BStart"});
    AnimatorTransition t;
    t.from = a;
    t.to = b;
    // Both must hold: go is true and A has reached normalized time 1, its end at 0.5 s. go is
    // already true during the first five frames, so only the exit time holds the switch back.
    t.hasExitTime = true;
    t.exitTime = 1;
    t.conditions.push_back({0, ConditionMode::If});
    controller->AddTransition(t);
    animator->SetController(controller);
    animator->SetBool("go", true);
    Frames(5, 0.1f);  // A at 0 .. 0.4
    EXPECT_TRUE(animator->IsInState("A"));
    Frames(1, 0.1f);  // A reaches its end: B is entered and shown in the same frame
    EXPECT_TRUE(animator->IsInState("B"));
    EXPECT_EQ(fired["BStart"], (std::vector<std::int64_t>{6}));

    // With the bool off, A holds its last pose past the end.
    animator->Play("A");
    animator->SetBool("go", false);
    Frames(20, 0.1f);
    EXPECT_TRUE(animator->IsInState("A"));
    EXPECT_NEAR(object.GetTransform().localPosition.x, 0.5f, 1e-5f);
    // The exit time is a threshold, not a single moment: A passed its end many frames ago, so once
    // the bool is set the next frame switches.
    animator->SetBool("go", true);
    Frames(1, 0.1f);
    EXPECT_TRUE(animator->IsInState("B"));
}

TEST_F(TransitionTest, TriggerFromAnyStateIsUsedUpAndNeverReentersItself) {
    AnimatorTransition t;
    t.from = AnimatorTransition::AnyState;
    t.to = c;
    t.conditions.push_back({1, ConditionMode::If});
    controller->AddTransition(t);
    AnimatorTransition always;  // any-state, holds for ever: must not restart C every frame
    always.from = AnimatorTransition::AnyState;
    always.to = c;
    always.conditions.push_back({2, ConditionMode::Greater, 1});
    controller->AddTransition(always);
    animator->SetController(controller);
    // power starts at 0.5, below the limit of 1, and the trigger is not set, so neither transition
    // may be taken yet.
    Frames(3, 0.1f);
    EXPECT_TRUE(animator->IsInState("A"));
    animator->SetTrigger("hit");
    EXPECT_TRUE(animator->GetBool("hit"));
    Frames(1, 0.1f);
    EXPECT_TRUE(animator->IsInState("C"));
    EXPECT_FALSE(animator->GetBool("hit"));  // used up
    // The second transition now holds on every frame. C was shown at 0 on the frame before, so
    // three more steps must give 0.3; a restart on each frame would leave it at 0.
    animator->SetFloat("power", 2);
    Frames(3, 0.1f);
    EXPECT_NEAR(animator->NormalizedTime(), 0.3f, 1e-5f);  // not restarted

    // Triggers also fire while the game is paused; the state then holds still.
    animator->SetFloat("power", 0.5f);
    animator->Play("A");
    scene.time.timeScale = 0;
    animator->SetTrigger("hit");
    Frames(2, 0.1f);
    EXPECT_TRUE(animator->IsInState("C"));
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0);
}

TEST_F(TransitionTest, NumberConditionsAndExitTimeAlone) {
    AnimatorTransition toD;
    toD.from = a;
    toD.to = d;
    // All conditions of a transition must hold. With count at 2 the power condition is met but
    // Greater is strict, so A stays; count 3 meets both.
    toD.conditions.push_back({3, ConditionMode::Greater, 2});
    toD.conditions.push_back({2, ConditionMode::Less, 1});
    controller->AddTransition(toD);
    AnimatorTransition back;  // D has no clip: its exit time is reached once it has been shown
    back.from = d;
    back.to = c;
    back.hasExitTime = true;
    back.exitTime = 1;
    controller->AddTransition(back);
    animator->SetController(controller);
    animator->SetInt("count", 2);
    Frames(2, 0.1f);
    EXPECT_TRUE(animator->IsInState("A"));
    animator->SetInt("count", 3);
    Frames(1, 0.1f);
    EXPECT_TRUE(animator->IsInState("D"));  // one transition per frame
    Frames(1, 0.1f);
    EXPECT_TRUE(animator->IsInState("C"));
    EXPECT_EQ(animator->GetInt("count"), 3);
    EXPECT_FLOAT_EQ(animator->GetFloat("power"), 0.5f);
    LogCapture log;
    EXPECT_FALSE(animator->SetBool("count", true));  // wrong type
    EXPECT_FALSE(animator->SetTrigger("missing"));
    EXPECT_FALSE(animator->SetTrigger("missing"));
    // Three failing calls give two lines: the wrong type once and the missing name once, as the
    // repeated call is not logged again.
    EXPECT_EQ(log.lines.size(), 2u);
}

TEST(AnimationSystemOrder, RunsAnimatorsInEnableOrderAndDropsDestroyedOnes) {
    Scene scene;
    auto& system = scene.AddSystem<AnimationSystem>(scene);
    auto controller = std::make_shared<AnimatorController>();
    // The first frame shows time 0 and the second 0.1, which passes the event at 0.05. So two
    // frames are needed before any Tick is heard, also after a restart.
    controller->AddState("S", EventClip("s", 1, true, {{0.05f, "Tick"}}));
    std::vector<std::string> order;
    std::vector<Object*> objects;
    for (const char* name : {"first", "second", "third"}) {
        Object& o = scene.CreateObject(name);
        o.AddComponent<AnimationEvents>()->Add("Tick", [&order, name] { order.push_back(name); });
        o.AddComponent<Animator>()->SetController(controller);
        objects.push_back(&o);
    }
    EXPECT_EQ(system.Count(), 3);
    scene.RunFrame(0.1f);
    scene.RunFrame(0.1f);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "third"}));
    scene.Destroy(objects[1]);
    // The destroyed object is gone after this frame, so objects[1] must not be used any more; the
    // code below touches only entries 0 and 2.
    scene.RunFrame(0.1f);
    EXPECT_EQ(system.Count(), 2);
    // Enabled again: they restart and now run in the new enable order.
    objects[2]->SetActive(false);
    objects[2]->SetActive(true);
    objects[0]->SetActive(false);
    objects[0]->SetActive(true);
    // Drops the names from the first run, so what follows shows just the order after the restart.
    order.clear();
    scene.RunFrame(0.1f);
    scene.RunFrame(0.1f);
    EXPECT_EQ(order, (std::vector<std::string>{"third", "first"}));
}

}  // namespace
}  // namespace eng::test
