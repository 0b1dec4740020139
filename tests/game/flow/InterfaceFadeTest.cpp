// Interface fades stepped by the game manager's one routine, and the backdrop's parallax taking a
// lone finger from its interface element.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/core/Manager.h"
#include "game/scene/GameScene.h"
#include "game/ui/Parallax.h"
#include "game/ui/ParallaxTouch.h"
#include "game/ui/ToFade.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

// One frame at 60 a second. The expected alphas below are counted in these steps.
constexpr float Step = 1.0f / 60.0f;

// A window with one opaque and one half-transparent part, faded as a group. The parts differ so
// that a test can tell a fade to each part's own alpha from a fade to 1.
struct FadeRig : eng::test::UiRig {
    Manager* manager = nullptr;
    ToFade* fade = nullptr;
    eng::Image* full = nullptr;
    eng::Image* half = nullptr;
    int ended = 0;

    FadeRig() {
        // The manager only runs its routines here: with no level pack its frame loop stays idle.
        GameScene::ResetClassState();
        manager = scene.CreateObject("Manager").AddComponent<Manager>();
        Manager::use = manager;
        eng::RectTransform& window = eng::UiBuilder::CreateRect(canvas->Rect(), "Window");
        full = &Box(window, "Full", {100, 100}, {50, 50});
        half = &Box(window, "Half", {200, 100}, {50, 50});
        // Set before Get, so that 0.5 is this part's own alpha when the fade collects its parts.
        half->color.a = 0.5f;
        fade = window.GetObject().AddComponent<ToFade>();
        fade->speed = 4;  // a quarter of a second
        fade->Get();
    }
    // The class state is static and would otherwise carry over into the next test.
    ~FadeRig() { GameScene::ResetClassState(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.RunFrame(Step);
    }
};

TEST(InterfaceFadeTest, AGroupFadesInOnRealTimeToEachPartsOwnAlphaAndEndsOnce) {
    FadeRig rig;
    rig.scene.time.timeScale = 0.1f;  // the boost menu's slow motion does not slow its fade
    rig.fade->Anim(false, [&] { ++rig.ended; });
    EXPECT_EQ(rig.full->color.a, 0) << "a fade in from rest starts from nothing";
    EXPECT_EQ(rig.half->color.a, 0);
    // Six frames are 0.1 seconds, and at speed 4 the fade is 0.4 of the way: 0.4 for the full part
    // and 0.2 for the half one. On scaled time it would have reached only 0.04.
    rig.Frames(6);
    EXPECT_NEAR(rig.full->color.a, 6 * Step * 4, 1e-4f) << "a quarter of a second of real time";
    EXPECT_NEAR(rig.half->color.a, 3 * Step * 4, 1e-4f);
    // 18 frames make 0.3 seconds, past the 0.25 the fade takes. The alphas must stop exactly at
    // their targets.
    rig.Frames(12);
    EXPECT_EQ(rig.full->color.a, 1);
    EXPECT_EQ(rig.half->color.a, 0.5f);
    EXPECT_EQ(rig.ended, 1);
    EXPECT_FALSE(rig.fade->Active);
    rig.Frames(5);
    EXPECT_EQ(rig.ended, 1) << "an ended fade is not stepped again";

    // True fades out. The counter goes on from 1, so 2 means that this fade also ended once.
    rig.fade->Anim(true, [&] { ++rig.ended; });
    rig.Frames(20);
    EXPECT_EQ(rig.full->color.a, 0);
    EXPECT_EQ(rig.ended, 2);
    // Resetting after a fade out gives the parts their own alphas back without running another
    // fade.
    rig.fade->ToReset();
    EXPECT_EQ(rig.half->color.a, 0.5f);
}

TEST(InterfaceFadeTest, RestartingARunningFadeAndRegisteringTwiceKeepOneRoutineAndOneEntry) {
    FadeRig rig;
    rig.fade->Anim(false, nullptr);
    // Five frames bring the alpha to 5/60 * 4 = 0.33, clearly visible but not finished, so the
    // next call meets a running fade.
    rig.Frames(5);
    const float shown = rig.full->color.a;
    ASSERT_GT(shown, 0.3f);
    // Asked to fade in again while running: the alphas stay until the next step, which starts over.
    rig.fade->Anim(false, [&] { ++rig.ended; });
    EXPECT_EQ(rig.full->color.a, shown);
    EXPECT_EQ(rig.fade->value, 0);
    rig.Frames(1);
    // One step gives about 0.067. A second routine left over from the first call would step the
    // fade twice in the frame and give 0.133.
    EXPECT_NEAR(rig.full->color.a, Step * 4, 1e-4f) << "one step of one routine, not two";
    EXPECT_EQ(rig.manager->fades.size(), 1u);
    rig.Frames(20);
    EXPECT_EQ(rig.ended, 1);
}

TEST(InterfaceFadeTest, ALoneFingerMovesTheParallaxLayersAndTwoFingersMoveNothing) {
    eng::test::UiRig rig;
    eng::Object& root = rig.scene.CreateObject("Backdrop");
    auto* parallax = root.AddComponent<Parallax>();
    parallax->obj = &root;
    parallax->speed = 60;  // a layer of index 1 follows at once at 60 frames a second
    parallax->flow = &rig.scene.CreateObject("Flow", &root.GetTransform()).GetTransform();
    parallax->animator = root.AddComponent<eng::Animator>();
    auto* camera = rig.scene.CreateObject("Camera").AddComponent<eng::Camera>();
    parallax->cam = camera;
    eng::Transform& near = rig.scene.CreateObject("Near", &root.GetTransform()).GetTransform();
    parallax->comps = {{&near, 1, -1, {}}};
    parallax->Init();
    // The image is invisible and covers the whole canvas, so a finger put down anywhere on it
    // reaches the parallax.
    eng::Image& pad = eng::UiBuilder::CreateImage(rig.canvas->Rect(), "ParallaxTouch", eng::Color::Clear());
    pad.Rect().Stretch();
    pad.GetObject().AddComponent<ParallaxTouch>();

    // Pixels in one world unit: the three moves below carry the finger 3 units to the right,
    // whatever the scale of the camera.
    const float unit = camera->PixelsPerUnit();
    rig.Down({360, 640});
    for (int i = 1; i <= 3; ++i) rig.Move({360 + i * unit, 640});
    EXPECT_TRUE(parallax->active);
    EXPECT_FALSE(parallax->animator->Enabled()) << "the drift waits while the finger leads";
    EXPECT_LT(near.localPosition.x, -1.5f) << "the near layer moves against the finger";
    parallax->MyUpdate();
    EXPECT_LT(near.localPosition.x, -1.5f) << "the anchor does not pull it back mid-drag";
    rig.Up({360 + 3 * unit, 640});
    EXPECT_FALSE(parallax->active);
    EXPECT_TRUE(parallax->animator->Enabled());

    // Starts the second half with the layer back at its origin, which the last position check
    // relies on.
    parallax->ResetParallax();
    // The other finger is already down for a frame when the drag begins. The drag itself is the
    // same as before, so only the finger count can explain the different result.
    rig.input.FingerDown(1, {100, 100});
    rig.Frame();
    rig.Down({360, 640});
    for (int i = 1; i <= 3; ++i) rig.Move({360 + i * unit, 640});
    EXPECT_FALSE(parallax->active);
    EXPECT_EQ(near.localPosition, (eng::Vec2{0, 0})) << "two fingers on the screen move nothing";
    // This test does not use FadeRig, whose destructor does the same for the fade tests.
    GameScene::ResetClassState();
}

}  // namespace
