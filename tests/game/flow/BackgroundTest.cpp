// The backdrop behind the board: the overlay's cross-fade, the scrolling layers (five times as
// fast in a boss level), and the screens that switch the world's drawing off.
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/ui/Background.h"
#include "game/ui/MenuManager.h"
#include "game/ui/MoveBackground.h"
#include "game/ui/Parallax.h"

namespace {

constexpr float Step = 1.0f / 60.0f;

class BackgroundTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene.AddSystem<eng::RenderSystem>(nullptr);
        eng::Object& o = scene.CreateObject("Backdrop");
        background = o.AddComponent<Background>();
        background->background = o.AddComponent<eng::SpriteRenderer>();
        background->backgroundCopy =
            scene.CreateObject("Copy", &o.GetTransform()).AddComponent<eng::SpriteRenderer>();
        background->list = {{BackgroundType::Gameplay, &gameplay, nullptr, -400},
                            {BackgroundType::Boss, &boss, nullptr, -400}};
        background->Init();
        background->FaderClear();
    }
    void TearDown() override {
        Background::use = nullptr;
        MoveBackground::speedOffset = 1;
        MenuManager::use = nullptr;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.RunFrame(Step);
    }
    float CopyAlpha() const { return background->backgroundCopy->color.a; }

    eng::Scene scene;
    Background* background = nullptr;
    eng::Sprite gameplay, boss;
};

// A picture made when first shown is made once, by whichever of Switch or Fader comes first.
TEST_F(BackgroundTest, APictureMadeOnDemandIsMadeOnceWhenFirstShown) {
    int made = 0;
    background->list[1] = {BackgroundType::Boss, nullptr, nullptr, -400, [&]() -> const eng::Sprite* {
                               ++made;
                               return &boss;
                           }};
    background->Switch(BackgroundType::Gameplay);
    EXPECT_EQ(made, 0);
    background->Fader(BackgroundType::Boss);
    EXPECT_EQ(background->backgroundCopy->sprite, &boss);
    Frames(60);
    background->Switch(BackgroundType::Boss);
    EXPECT_EQ(background->background->sprite, &boss);
    EXPECT_EQ(made, 1);
}

// Made early: on the next frame, not in the one that asks (the frame START shows in), and not
// again when first shown; shown first, before that frame, it is still made only once.
TEST_F(BackgroundTest, APictureMadeSoonIsMadeOnTheNextFrameOnce) {
    for (const bool shownFirst : {false, true}) {
        SCOPED_TRACE(shownFirst ? "shown before the next frame" : "made on the next frame");
        int made = 0;
        background->list[0] = {BackgroundType::Gameplay, nullptr, nullptr, -400, [&]() -> const eng::Sprite* {
                                   ++made;
                                   return &gameplay;
                               }};
        background->MakeSoon(BackgroundType::Gameplay);
        if (shownFirst) background->Switch(BackgroundType::Gameplay);
        EXPECT_EQ(made, shownFirst ? 1 : 0);
        Frames(2);
        EXPECT_EQ(made, 1);
        background->Switch(BackgroundType::Gameplay);
        EXPECT_EQ(background->background->sprite, &gameplay);
        EXPECT_EQ(made, 1);
    }
}

TEST_F(BackgroundTest, SwitchShowsTheScreensPictureAndFadersToggleTheOverlay) {
    background->Switch(BackgroundType::Boss);
    EXPECT_EQ(background->background->sprite, &boss);
    background->Switch(BackgroundType::Main);  // the menus draw their own: nothing changes
    EXPECT_EQ(background->background->sprite, &boss);

    int done = 0;
    background->Fader(BackgroundType::Gameplay, [&] { ++done; });
    EXPECT_TRUE(background->IsFader);
    EXPECT_EQ(background->backgroundCopy->sprite, &gameplay);
    // A second fade while one runs is dropped with its action.
    background->Fader(BackgroundType::Boss, [&] { done += 100; });
    Frames(40);  // fade 2 a second: half a second and a little
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(background->IsFader);
    EXPECT_EQ(CopyAlpha(), 1) << "a hidden overlay fades in";
    EXPECT_EQ(background->backgroundCopy->sprite, &gameplay);

    // Whatever it names, the next one hides it again.
    background->Fader(BackgroundType::Boss, [&] { ++done; });
    Frames(40);
    EXPECT_EQ(done, 2);
    EXPECT_EQ(CopyAlpha(), 0);
    // The fade runs on real time: a paused game does not stop it.
    scene.time.timeScale = 0;
    background->Fader(BackgroundType::Gameplay);
    Frames(40);
    EXPECT_EQ(CopyAlpha(), 1);
    background->FaderClear();
    EXPECT_EQ(CopyAlpha(), 0);
    EXPECT_EQ(background->backgroundCopy->sprite, nullptr);
}

TEST_F(BackgroundTest, LayersScrollAPeriodEndlesslyAndFiveTimesAsFastInABossLevel) {
    eng::Object& holder = scene.CreateObject("Stars");
    holder.GetTransform().localPosition = {0, 1};
    auto* move = scene.CreateObject("Move").AddComponent<MoveBackground>();
    move->targets.push_back({BackgroundMode::moveY, &holder.GetTransform(), 0.1f, 4, {}});
    move->Init();
    // The fraction of a period after t seconds, wrapping at a whole period.
    EXPECT_FLOAT_EQ(MoveBackground::Offset(2.5, 0.1f), 0.25f);
    EXPECT_NEAR(MoveBackground::Offset(12.5, 0.1f), 0.25f, 1e-5f);

    Frames(60);
    move->MyUpdate();
    const float normal = 1 - holder.GetTransform().localPosition.y;
    EXPECT_NEAR(normal, scene.time.unscaledTime * 0.1 * 4, 1e-3);
    EXPECT_EQ(holder.GetTransform().localPosition.x, 0) << "the other axis keeps its rest position";
    MoveBackground::speedOffset = 5;
    move->MyUpdate();
    const float fast = 1 - holder.GetTransform().localPosition.y;
    EXPECT_NEAR(fast, MoveBackground::Offset(scene.time.unscaledTime, 0.5f) * 4, 1e-3);
    EXPECT_GT(fast, normal * 4.5f);
    for (int i = 0; i < 600; ++i) {
        scene.RunFrame(Step);
        move->MyUpdate();
        const float shift = 1 - holder.GetTransform().localPosition.y;
        ASSERT_GE(shift, 0);
        ASSERT_LT(shift, 4) << "never more than one period from rest";
    }
}

TEST_F(BackgroundTest, TheWorldIsDrawnOnlyUnderTheScreensThatShowIt) {
    auto* camera = scene.CreateObject("Camera").AddComponent<eng::Camera>();
    auto* menus = scene.CreateObject("Menus").AddComponent<MenuManager>();
    eng::Object& loading = scene.CreateObject("Loading");
    eng::Object& main = scene.CreateObject("Main");
    eng::Object& gameplay = scene.CreateObject("Gameplay");
    menus->menu = {&loading, &main, &gameplay};
    menus->camera = camera;
    menus->startMenu = "Loading";
    menus->Init();
    EXPECT_TRUE(loading.ActiveSelf());
    EXPECT_FALSE(camera->Enabled());
    MenuManager::ActiveMenu("Gameplay");
    EXPECT_TRUE(gameplay.ActiveSelf());
    EXPECT_FALSE(main.ActiveSelf());
    EXPECT_TRUE(camera->Enabled());
    MenuManager::ActiveMenu("Main");
    EXPECT_FALSE(camera->Enabled());
    MenuManager::ActiveMenuAdd("Gameplay");
    EXPECT_TRUE(main.ActiveSelf() && gameplay.ActiveSelf());
    EXPECT_TRUE(camera->Enabled());
    MenuManager::ActiveMenu("Nowhere");
    EXPECT_FALSE(loading.ActiveSelf() || main.ActiveSelf() || gameplay.ActiveSelf());
    EXPECT_FALSE(camera->Enabled());
}

TEST_F(BackgroundTest, ParallaxLayersFollowTheAnchorByDepthWithinTheirCircles) {
    eng::Object& root = scene.CreateObject("Parallax");
    auto* parallax = root.AddComponent<Parallax>();
    parallax->obj = &root;
    parallax->speed = 60;  // at 60 frames a second a layer of index 1 follows at once
    parallax->flow = &scene.CreateObject("Flow", &root.GetTransform()).GetTransform();
    eng::Transform& near = scene.CreateObject("Near", &root.GetTransform()).GetTransform();
    eng::Transform& deep = scene.CreateObject("Deep", &root.GetTransform()).GetTransform();
    near.localPosition = {1, 1};
    parallax->comps = {{&near, 1, -1, {}}, {&deep, 2, 1, {}}};
    parallax->Init();
    Frames(1);  // a real time step for the follow

    parallax->flow->localPosition = {0.5f, 0};
    parallax->MyUpdate();
    EXPECT_NEAR(near.localPosition.x, 0.5f, 1e-4f) << "index 1 against the anchor, one for one";
    EXPECT_NEAR(deep.localPosition.x, 0.25f, 1e-4f) << "index 2 with it, half as fast";
    // Far away the layers stop on their circles: radius offset / (2 index), 5 and 2.5.
    parallax->flow->localPosition = {40, 0};
    parallax->MyUpdate();
    EXPECT_NEAR((near.localPosition - eng::Vec2{1, 1}).Length(), 5, 1e-3f);
    EXPECT_NEAR(deep.localPosition.Length(), 2.5f, 1e-3f);
    // Nothing moves while its object is off; a reset puts everything back at rest.
    root.SetActive(false);
    const eng::Vec2 held = near.localPosition;
    parallax->flow->localPosition = {-40, 0};
    parallax->MyUpdate();
    EXPECT_EQ(near.localPosition, held);
    root.SetActive(true);
    parallax->ResetParallax();
    EXPECT_EQ(near.localPosition, (eng::Vec2{1, 1}));
    EXPECT_EQ(deep.localPosition, (eng::Vec2{0, 0}));
    EXPECT_EQ(parallax->flow->localPosition, (eng::Vec2{0, 0}));
    Parallax::use = nullptr;
}

}  // namespace
