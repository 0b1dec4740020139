/*
 * Loads clip and animator files through AnimationLibrary and checks the result or the error
 * message. The first tests keep their JSON in memory: tables of broken files must each give a null
 * result and a message naming the file and the bad entry, and good files are read back field by
 * field. The last tests load the shipped files from the source tree and play two of the
 * controllers in a scene with fake graphics, stepping fixed frames and recording the animation
 * events.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "engine/anim/AnimationEvents.h"
#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/Animator.h"
#include "tests/engine/anim/AnimTestKit.h"

namespace eng::test {
namespace {

// Files kept in memory, so each case is its own small folder.
struct MemoryFiles {
    // Keyed by the full path the library asks for, folder and suffix included, such as
    // anim/c.clip.json for the clip c.
    std::map<std::string, std::string> files;
    // The reader captures this object by pointer, so the MemoryFiles must outlive the library made
    // here. A path that is not in the map returns false, which the library reports as a file that
    // cannot be read.
    AnimationLibrary Library() {
        return AnimationLibrary("anim", [this](const std::string& path, std::string& text) {
            auto it = files.find(path);
            if (it == files.end()) return false;
            text = it->second;
            return true;
        });
    }
};

// A valid one-second clip that scales x from 1 to 2, for tests that need a clip which loads.
const char* GoodClip = R"({"length": 1, "tracks": [{"property": "scale.x", "keys": [[0, 1], [1, 2]]}]})";

struct BadClip {
    const char* text;
    const char* error;  // the whole message must contain this
};

// Each row breaks one thing, so the expected text can point at a single entry by its path in the
// JSON, with indexes from zero: tracks[0].keys[1] is the second key of the first track.
TEST(ClipFile, ReportsTheFileAndTheBadEntry) {
    const BadClip cases[] = {
        {R"({"length": 1,)", "anim/c.clip.json: not JSON: parse error at line 1, column 14"},
        {R"([1, 2])", "anim/c.clip.json: expected an object"},
        {R"({"lenght": 1})", "anim/c.clip.json: lenght: unknown key"},
        {R"({"length": -1})", "length: must not be negative"},
        {R"({"loop": "yes"})", "loop: expected true or false"},
        {R"({"tracks": [{"keys": [[0, 1]]}]})", "tracks[0].property: missing"},
        {R"({"tracks": [{"property": "scale.z", "keys": [[0, 1]]}]})",
         "tracks[0].property: unknown property 'scale.z'"},
        {R"({"tracks": [{"property": "fill"}]})", "tracks[0].keys: missing"},
        {R"({"tracks": [{"property": "fill", "keys": []}]})", "tracks[0].keys: needs at least one key"},
        {R"({"tracks": [{"property": "fill", "keys": [[0, 1], [1]]}]})",
         "tracks[0].keys[1]: expected [time, value]"},
        {R"({"tracks": [{"property": "fill", "keys": [[0, "x"]]}]})",
         "tracks[0].keys[0]: value must be a number"},
        {R"({"tracks": [{"property": "fill", "keys": [[-1, 0]]}]})",
         "tracks[0].keys[0]: time must not be negative"},
        {R"({"tracks": [{"property": "sprite", "keys": [[0, 3]]}]})",
         "tracks[0].keys[0]: value must be a sprite name"},
        {R"({"tracks": [{"property": "active", "keys": [[0, "on"]]}]})", "value must be true or false"},
        {R"({"tracks": [{"property": "fill", "interpolation": "cubic", "keys": [[0, 1]]}]})",
         "tracks[0].interpolation: 'cubic' is not linear, smooth or step"},
        {R"({"tracks": [{"path": "Body//Lamp", "property": "fill", "keys": [[0, 1]]}]})", "tracks[0].path:"},
        {R"({"tracks": [{"property": "fill", "keys": [{"time": 0, "value": 1, "tangent": 2}]}]})",
         "tracks[0].keys[0].tangent: unknown key"},
        {R"({"events": [{"time": 0.5}]})", "events[0].function: missing"},
        {R"({"events": [{"time": 0.5, "function": ""}]})", "events[0].function: must name a handler"},
        {R"({"events": [{"time": 0.5, "function": "F", "int": 1.5}]})",
         "events[0].int: expected a whole number"},
        {R"({"length": 1, "events": [{"time": 2, "function": "Late"}]})",
         "event 'Late' at 2.000000 lies past the length"},
    };
    for (const auto& c : cases) {
        // Fresh files and a fresh library for each row, so nothing loaded for one case can answer
        // for the next.
        MemoryFiles fs;
        fs.files["anim/c.clip.json"] = c.text;
        std::string error;
        EXPECT_EQ(fs.Library().Clip("c", error), nullptr) << c.text;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << "\n  got: " << error;
        // Many rows expect only the tail of the message, so the file name at its start is checked
        // here for all of them.
        EXPECT_TRUE(error.starts_with("anim/c.clip.json: ")) << error;
    }
}

// The keys of the first and last tracks and the two events are written out of time order on
// purpose, and the length is left out, so that sorting and the derived length are both put to the
// test.
TEST(ClipFile, ReadsKeysTangentsAndDefaults) {
    MemoryFiles fs;
    fs.files["anim/c.clip.json"] = R"({
        "comment": "notes are allowed",
        "tracks": [
            {"path": "A/B", "property": "position.x", "keys": [[1, 10], [0, 0]]},
            {"property": "rotation", "keys": [{"time": 0, "value": 0, "in": 0, "out": 0}, [1, 90]]},
            {"property": "color.a", "interpolation": "step", "keys": [[0, 1], [0.5, 0]]},
            {"property": "active", "keys": [[0, true], [0.75, false]]},
            {"property": "sprite", "keys": [[0.5, "b"], [0, "a"]]}
        ],
        "events": [{"time": 1.25, "function": "End", "string": "s", "float": 2.5, "int": 3}, {"time": 0, "function": "Begin"}]
    })";
    std::string error;
    auto clip = fs.Library().Clip("c", error);
    ASSERT_TRUE(clip) << error;
    // The latest key is at 1 and the End event at 1.25, so the length comes out as 1.25.
    EXPECT_FLOAT_EQ(clip->length, 1.25f);  // the last key or event
    EXPECT_FALSE(clip->loop);
    ASSERT_EQ(clip->Tracks().size(), 5u);
    // A track holds an index into the clip's list of paths, not the path text itself.
    EXPECT_EQ(clip->Paths()[clip->Tracks()[0].path], "A/B");
    // The keys are (0, 0) and (1, 10) once sorted, so halfway gives 5.
    EXPECT_FLOAT_EQ(clip->Tracks()[0].curve.Evaluate(0.5f), 5);  // linear by default, keys sorted
    // The explicit flat tangent on the first key, linear arriving at the second.
    EXPECT_LT(clip->Tracks()[1].curve.Evaluate(0.5f), 45);
    // The step track holds 1 until its key at 0.5; a linear one would already be down to 0.02
    // here.
    EXPECT_FLOAT_EQ(clip->Tracks()[2].curve.Evaluate(0.49f), 1);
    // An active track holds its value without asking for step: true, stored as 1, lasts until the
    // key at 0.75.
    EXPECT_FLOAT_EQ(clip->Tracks()[3].curve.Evaluate(0.7f), 1);
    // Sprite keys live in their own list beside the curve. Sorted, they are a at 0 and b at 0.5,
    // so 0.2 still shows a.
    EXPECT_EQ(AnimationClip::SpriteAt(clip->Tracks()[4].sprites, 0.2f), "a");
    ASSERT_EQ(clip->Events().size(), 2u);
    EXPECT_EQ(clip->Events()[0].function, "Begin");  // events in time order
    // End comes first in the file but second here, after the sort by time.
    EXPECT_EQ(clip->Events()[1].stringParameter, "s");
    EXPECT_FLOAT_EQ(clip->Events()[1].floatParameter, 2.5f);
    EXPECT_EQ(clip->Events()[1].intParameter, 3);
}

struct BadAnimator {
    const char* text;
    const char* error;
};

// The same scheme as for clips, one fault per row. A state's clip is loaded along with the
// controller, so a clip that fails makes the controller fail too, and its own message is carried
// inside the controller's.
TEST(AnimatorFile, ReportsTheFileAndTheBadEntry) {
    const BadAnimator cases[] = {
        {R"({"states": []})", "anim/m.animator.json: states: needs at least one state"},
        {R"({"updateMode": "fast", "states": [{"name": "A"}]})",
         "updateMode: 'fast' is not scaled or unscaled"},
        {R"({"states": [{"name": "A", "clip": "missing"}]})",
         "states[0].clip: clip 'missing' not loaded: anim/missing.clip.json: cannot be read"},
        {R"({"states": [{"name": "A", "clip": "bad"}]})",
         "states[0].clip: clip 'bad' not loaded: anim/bad.clip.json: tracks"},
        {R"({"states": [{"name": "A", "clip": "../secret"}]})", "is not a clip name"},
        {R"({"states": [{"name": "A"}, {"name": "A"}]})",
         "states[1].name: 'A' is empty, reserved or used twice"},
        {R"({"states": [{"name": "any"}]})", "states[0].name: 'any' is empty, reserved or used twice"},
        {R"({"states": [{"name": "A", "speed": -1}]})", "states[0].speed: must not be negative"},
        {R"({"states": [{"name": "A"}], "defaultState": "B"})", "defaultState: no state 'B'"},
        {R"({"parameters": [{"name": "p", "type": "string"}], "states": [{"name": "A"}]})",
         "parameters[0].type: 'string' is not bool, int, float or trigger"},
        {R"({"parameters": [{"name": "t", "type": "trigger", "default": true}], "states": [{"name": "A"}]})",
         "parameters[0].default: a trigger has no default"},
        {R"({"parameters": [{"name": "n", "type": "int", "default": 1.5}], "states": [{"name": "A"}]})",
         "parameters[0].default: expected a whole number"},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B", "exitTime": 1}]})",
         "transitions[0].to: no state 'B'"},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "X", "to": "A", "exitTime": 1}]})",
         "transitions[0].from: no state 'X'"},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A"}]})",
         "transitions[0]: needs \"conditions\" or an \"exitTime\""},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "any", "to": "A", "conditions": [{"parameter": "go"}]}]})",
         "transitions[0].conditions[0].parameter: no parameter 'go'"},
        {R"({"parameters": [{"name": "n", "type": "int"}], "states": [{"name": "A"}],
             "transitions": [{"from": "any", "to": "A", "conditions": [{"parameter": "n", "op": ">="}]}]})",
         "transitions[0].conditions[0].value: missing"},
        {R"({"parameters": [{"name": "n", "type": "int"}], "states": [{"name": "A"}],
             "transitions": [{"from": "any", "to": "A", "conditions": [{"parameter": "n", "op": ">=", "value": 1}]}]})",
         "transitions[0].conditions[0].op: '>=' is not >, <, == or !="},
        {R"({"parameters": [{"name": "b", "type": "bool"}], "states": [{"name": "A"}],
             "transitions": [{"from": "any", "to": "A", "conditions": [{"parameter": "b", "op": ">", "value": 1}]}]})",
         "transitions[0].conditions[0]: a bool condition takes"},
        {R"({"parameters": [{"name": "t", "type": "trigger"}], "states": [{"name": "A"}],
             "transitions": [{"from": "any", "to": "A", "conditions": [{"parameter": "t", "is": false}]}]})",
         "transitions[0].conditions[0]: a trigger condition names only the parameter"},
    };
    for (const auto& c : cases) {
        MemoryFiles fs;
        fs.files["anim/m.animator.json"] = c.text;
        // Present in every case but named only by the row whose state uses the clip bad: tracks
        // must be a list, so this file exists and still fails to load. The clip missing has no
        // file at all, which gives the other message.
        fs.files["anim/bad.clip.json"] = R"({"tracks": 3})";
        std::string error;
        EXPECT_EQ(fs.Library().Controller("m", error), nullptr) << c.text;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << "\n  got: " << error;
    }
    std::string error;
    MemoryFiles none;
    EXPECT_EQ(none.Library().Controller("absent", error), nullptr);
    // Compared whole, unlike the rows above: nothing may be added before or after the file name
    // and the reason.
    EXPECT_EQ(error, "anim/absent.animator.json: cannot be read");
}

// Covers the four parameter types, a default state that is not the first, a state without a clip
// and both kinds of transition, then checks that one library hands out the same objects again.
TEST(AnimatorFile, ReadsAFullMachineAndSharesClips) {
    MemoryFiles fs;
    fs.files["anim/grow.clip.json"] = GoodClip;
    fs.files["anim/m.animator.json"] = R"({
        "updateMode": "unscaled",
        "parameters": [{"name": "out", "type": "bool", "default": true}, {"name": "shot", "type": "trigger"},
                       {"name": "n", "type": "int", "default": 2}, {"name": "f", "type": "float", "default": 0.5}],
        "defaultState": "B",
        "states": [{"name": "A", "clip": "grow"}, {"name": "B", "clip": "grow", "speed": 2}, {"name": "Null"}],
        "transitions": [
            {"from": "A", "to": "B", "exitTime": 0.5, "conditions": [{"parameter": "out", "is": false}]},
            {"from": "any", "to": "Null", "conditions": [{"parameter": "shot"}, {"parameter": "n", "op": "!=", "value": 3}]}
        ]
    })";
    // Kept in a variable because the sharing checks below need the very library that loaded the
    // controller; a second one would have loaded its own copies.
    auto library = fs.Library();
    std::string error;
    auto c = library.Controller("m", error);
    ASSERT_TRUE(c) << error;
    EXPECT_EQ(c->updateMode, AnimatorUpdateMode::Unscaled);
    // The file names state B, which is stored as its index in the list of states.
    EXPECT_EQ(c->defaultState, 1);
    // Compares pointers: both states name grow, and they must share one loaded clip, the same one
    // the library returns when asked directly.
    EXPECT_EQ(c->States()[0].clip, c->States()[1].clip);
    EXPECT_EQ(c->States()[0].clip, library.Clip("grow", error));
    EXPECT_FLOAT_EQ(c->States()[1].speed, 2);
    EXPECT_EQ(c->States()[2].clip, nullptr);
    ASSERT_EQ(c->Transitions().size(), 2u);
    // The file lists this transition second; it is moved ahead of the one that leaves A.
    EXPECT_EQ(c->Transitions()[0].from, AnimatorTransition::AnyState);  // any-state first
    // Asking for a bool to be false turns into the mode IfNot.
    EXPECT_EQ(c->Transitions()[1].conditions[0].mode, ConditionMode::IfNot);
    EXPECT_TRUE(c->Transitions()[1].hasExitTime);
    // Defaults are stored as floats whatever the parameter's type, so true reads back as 1.
    EXPECT_FLOAT_EQ(c->Parameters()[0].defaultValue, 1);
    EXPECT_EQ(library.Controller("m", error), c);  // kept
}

// The shipped examples: every file loads, and the countdown and the paddle guns behave as
// the game expects them to.
class ShippedAnimations : public AnimScene {
protected:
    AnimationLibrary library{std::string(TESSARON_SOURCE_DIR) + "/assets/data/anim"};
};

// Goes by what is in the folder, so a newly added file is covered without touching the test. A
// file with neither suffix fails it.
TEST_F(ShippedAnimations, EveryFileLoads) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(TESSARON_SOURCE_DIR "/assets/data/anim")) {
        std::string file = entry.path().filename().string();
        std::string error;
        if (file.ends_with(".animator.json")) {
            // The suffix .animator.json has 14 characters, and .clip.json below has 10. Cutting
            // them off leaves the name the library expects, such as StartTimer.
            EXPECT_TRUE(library.Controller(file.substr(0, file.size() - 14), error)) << error;
            ++count;
        } else if (file.ends_with(".clip.json")) {
            EXPECT_TRUE(library.Clip(file.substr(0, file.size() - 10), error)) << error;
        } else {
            ADD_FAILURE() << "unexpected file " << file;
        }
    }
    // Counts controllers only. Without this check a folder with no controllers would pass.
    EXPECT_GE(count, 2);
}

// Plays the countdown with game time stopped, so it can only advance if its controller runs on
// unscaled time. It also checks that the end events arrive once although frames go on running
// afterwards.
TEST_F(ShippedAnimations, CountdownRunsWhilePausedAndEndsOnce) {
    std::string error;
    auto controller = library.Controller("StartTimer", error);
    ASSERT_TRUE(controller) << error;
    Object& timer = scene.CreateObject("StartTimer");
    Object& count = scene.CreateObject("Count", &timer.GetTransform());
    auto* digit = count.AddComponent<FakeGraphic>();
    // The fake refuses sprite names outside this list, so a digit renamed in the clip would leave
    // the old sprite showing and fail the checks below.
    digit->known = {"countdown_3", "countdown_2", "countdown_1"};
    auto* animator = timer.AddComponent<Animator>();
    animator->SetController(controller);
    int ends = 0, completes = 0;
    auto* events = timer.AddComponent<AnimationEvents>();
    // The handler switches off the very object whose animator raised the event, and the Complete
    // handler must still be called once.
    events->Add("AnimEnd", [&] {
        ++ends;
        timer.SetActive(false);
    });
    events->Add("Complete", [&] { ++completes; });
    // The timer starts out inactive and is switched on just before Play, so both the activation
    // and the start happen with time already stopped.
    timer.SetActive(false);

    scene.time.timeScale = 0;  // resuming from the pause runs the countdown before time returns
    timer.SetActive(true);
    animator->Play("IN");
    Frames(1, 0.1f);
    EXPECT_EQ(digit->sprite, "countdown_3");
    EXPECT_FLOAT_EQ(count.GetTransform().localScale.x, 1.6f);
    // The first frame showed the clip at its start, so these 15 steps of 0.1 bring it to 1.5 s.
    Frames(15, 0.1f);  // 1.5 s
    EXPECT_EQ(digit->sprite, "countdown_2");
    // Another 2 s, up to 3.5 s in all, which takes the countdown past its end.
    Frames(20, 0.1f);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(timer.ActiveSelf());
}

// Follows the guns through a whole round: the animator rests disabled in Null, is enabled, plays
// GunIN, goes on to GunOUT from inside the first event and is put back to rest by the second. The
// calls are recorded with their frame numbers, so the test fixes the timing as well as the order.
TEST_F(ShippedAnimations, PaddleGunSequence) {
    std::string error;
    auto controller = library.Controller("Paddle", error);
    ASSERT_TRUE(controller) << error;
    Object& paddle = scene.CreateObject("Platform");
    FakeGraphic* guns[2];
    int i = 0;
    for (const char* name : {"GunLeft", "GunRight"}) {
        Object& gun = scene.CreateObject(name, &paddle.GetTransform());
        guns[i] = gun.AddComponent<FakeGraphic>();
        // The index moves on here, after the slot has been filled and used.
        guns[i++]->known = {"paddle_gun"};
    }
    auto* animator = paddle.AddComponent<Animator>();
    animator->SetController(controller);
    animator->SetEnabled(false);
    std::vector<std::string> calls;
    auto* events = paddle.AddComponent<AnimationEvents>();
    events->Add("GetGunShot", [&] {
        calls.push_back("GetGunShot@" + std::to_string(scene.time.frameCount));
        animator->Play("GunOUT");  // stands in for the three volleys
    });
    events->Add("EndGunShot", [&] {
        calls.push_back("EndGunShot@" + std::to_string(scene.time.frameCount));
        // Goes back to Null before disabling, so the animator is left in the state the next round
        // starts from.
        animator->Play("Null");
        animator->SetEnabled(false);
    });

    // This frame runs with the animator disabled and makes the frame count 1, so what is played
    // next first shows on frame 2.
    Frames(1, 0.1f);
    EXPECT_EQ(animator->CurrentStateName(), "Null");
    animator->SetEnabled(true);  // GunSet
    // Enabling alone must not start anything; only the Play call below does.
    EXPECT_EQ(animator->CurrentStateName(), "Null");
    animator->Play("GunIN");
    // Runs to frame 11, two past the last expected event, so a repeated call would show up in the
    // list.
    Frames(10, 0.1f);
    // GunIN is 0.3 s: shown at 0 on frame 2, ends on frame 5; GunOUT shown on 6, ends on 9.
    EXPECT_EQ(calls, (std::vector<std::string>{"GetGunShot@5", "EndGunShot@9"}));
    // The fake's sprite starts as none, so this proves that the clips reached both child objects.
    EXPECT_EQ(guns[0]->sprite, "paddle_gun");
    EXPECT_EQ(guns[1]->sprite, "paddle_gun");
    EXPECT_FALSE(animator->Enabled());
    EXPECT_EQ(animator->CurrentStateName(), "Null");
}

}  // namespace
}  // namespace eng::test
