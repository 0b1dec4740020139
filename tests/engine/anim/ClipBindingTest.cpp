/*
 * Binds an AnimationClip to a small object tree and checks what Apply writes at given times. Bind
 * looks up each track's object by its path below the root, and Apply then sets the clip's values
 * for an absolute time, so it may be called with times in any order. The tests cover the keyed
 * properties, tracks whose path or target is missing, and targets that are destroyed after
 * binding.
 */
#include <gtest/gtest.h>

#include "engine/anim/ClipBinding.h"
#include "tests/engine/anim/AnimTestKit.h"

namespace eng::test {
namespace {

// The tree is Root, Body, Lamp, each the child of the one before. Root and Lamp carry a graphic
// and Body does not, which the test of missing targets relies on.
class ClipBindingTest : public AnimScene {
protected:
    ClipBindingTest()
        : root(scene.CreateObject("Root")),
          body(scene.CreateObject("Body", &root.GetTransform())),
          lamp(scene.CreateObject("Lamp", &body.GetTransform())) {
        lampGraphic = lamp.AddComponent<FakeGraphic>();
        rootGraphic = root.AddComponent<FakeGraphic>();
    }
    // Members are initialised in this order, and body needs root as its parent just as lamp needs
    // body, so the order must stay.
    Object& root;
    Object& body;
    Object& lamp;
    FakeGraphic* lampGraphic;
    FakeGraphic* rootGraphic;
};

TEST_F(ClipBindingTest, KeysEveryPropertyOnTheRightObject) {
    // The tracks are chosen so that the values halfway differ from the untouched defaults where
    // possible: x goes 0 to 4 and gives 2, y goes 1 to -1 and gives 0, rotation goes 0 to 90 and
    // gives 45.
    AnimationClip clip("all");
    clip.length = 1;
    clip.AddCurve("Body", AnimProperty::PositionX, AnimationCurve::Linear(0, 0, 1, 4));
    clip.AddCurve("Body", AnimProperty::PositionY, AnimationCurve::Linear(0, 1, 1, -1));
    clip.AddCurve("Body", AnimProperty::ScaleX, AnimationCurve::Linear(0, 1, 1, 3));
    clip.AddCurve("Body", AnimProperty::ScaleY, AnimationCurve::Linear(0, 1, 1, 0));
    clip.AddCurve("Body", AnimProperty::Rotation, AnimationCurve::Linear(0, 0, 1, 90));
    clip.AddCurve("Body/Lamp", AnimProperty::ColorA, AnimationCurve::Linear(0, 1, 1, 0));
    clip.AddCurve("Body/Lamp", AnimProperty::Fill, AnimationCurve::Linear(0, 0, 1, 1));
    clip.AddSprites("Body/Lamp", {{0, "a"}, {0.5f, "b"}});
    clip.AddCurve("Body/Lamp", AnimProperty::Active, AnimationCurve({{0, 1}, {0.75f, 0}}));
    ClipBinding binding;
    // The last argument turns on the warnings about tracks that cannot be bound; the next test
    // passes false to keep them out of the log.
    binding.Bind(clip, root, true);

    binding.Apply(0.5f);
    const Transform& t = body.GetTransform();
    EXPECT_FLOAT_EQ(t.localPosition.x, 2);
    EXPECT_FLOAT_EQ(t.localPosition.y, 0);
    EXPECT_FLOAT_EQ(t.localScale.x, 2);
    EXPECT_FLOAT_EQ(t.localScale.y, 0.5f);
    EXPECT_FLOAT_EQ(t.localRotation, 45);
    EXPECT_FLOAT_EQ(lampGraphic->color.a, 0.5f);
    EXPECT_FLOAT_EQ(lampGraphic->color.r, 1);  // only alpha is keyed
    EXPECT_FLOAT_EQ(lampGraphic->fill, 0.5f);
    // The second sprite is keyed at exactly 0.5, so a key counts from its own time on.
    EXPECT_EQ(lampGraphic->sprite, "b");
    EXPECT_TRUE(lamp.ActiveSelf());
    // The root is not keyed at all.
    EXPECT_EQ(rootGraphic->sprite, "none");
    EXPECT_EQ(root.GetTransform().localPosition, Vec2());

    // Just before the key at 0.75. A value blended between 1 and 0 would be close to 0 here, so
    // the lamp being on shows that the last key is held.
    binding.Apply(0.74f);
    EXPECT_TRUE(lamp.ActiveSelf());  // active steps, it does not fade
    binding.Apply(0.75f);
    EXPECT_FALSE(lamp.ActiveSelf());
    // An inactive object is still animated: the clip can switch it back on.
    binding.Apply(0.1f);
    EXPECT_TRUE(lamp.ActiveSelf());
    EXPECT_EQ(lampGraphic->sprite, "a");
}

TEST_F(ClipBindingTest, MissingPathsAndTargetsWarnOnceAndDoNotCrash) {
    AnimationClip clip("broken");
    clip.length = 1;
    clip.AddCurve("Body/Nope", AnimProperty::PositionX, AnimationCurve::Constant(0, 1, 5));
    clip.AddCurve("Body", AnimProperty::ColorA, AnimationCurve::Constant(0, 1, 0));  // Body has no graphic
    clip.AddCurve("", AnimProperty::PositionY, AnimationCurve::Constant(0, 1, 3));
    LogCapture log;
    ClipBinding binding;
    binding.Bind(clip, root, true);
    // Apply must pass over the two tracks that found no target and add no warnings of its own; the
    // counts below are taken after it.
    binding.Apply(0.5f);
    EXPECT_FLOAT_EQ(root.GetTransform().localPosition.y, 3);  // the good track still plays
    EXPECT_EQ(log.Count("no child at path 'Body/Nope'"), 1);
    EXPECT_EQ(log.Count("has nothing that takes 'color.a'"), 1);
    ClipBinding quiet;
    quiet.Bind(clip, root, false);
    // Still the two lines from the first binding: binding the same broken clip with warnings off
    // logs nothing.
    EXPECT_EQ(log.lines.size(), 2u);
}

TEST_F(ClipBindingTest, TargetDestroyedAfterBindingIsSkipped) {
    AnimationClip clip("fade");
    clip.length = 1;
    // One track writes to the lamp's graphic and the other to its transform, so both kinds of
    // target vanish with the object.
    clip.AddCurve("Body/Lamp", AnimProperty::ColorA, AnimationCurve::Constant(0, 1, 0.25f));
    clip.AddCurve("Body/Lamp", AnimProperty::PositionX, AnimationCurve::Constant(0, 1, 2));
    ClipBinding binding;
    binding.Bind(clip, root, false);
    scene.Destroy(&lamp);
    scene.RunFrame(0.02f);  // frees the lamp at the end of the frame
    binding.Apply(0.5f);    // must not touch freed memory (the address sanitizer build checks)
    // A path that leads nowhere gives null, and the empty path stands for the object the search
    // starts from.
    EXPECT_EQ(ClipBinding::FindPath(root, "Body/Lamp"), nullptr);
    EXPECT_EQ(ClipBinding::FindPath(root, "Body"), &body);
    EXPECT_EQ(ClipBinding::FindPath(root, ""), &root);
}

}  // namespace
}  // namespace eng::test
