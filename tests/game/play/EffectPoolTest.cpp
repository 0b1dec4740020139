/*
 * Drives sprite clip playback by hand, with clips built in memory and fixed time steps, so each
 * frame change can be predicted. The pool tests follow an effect from request to reuse: frames
 * advance, a marked frame runs the callback, a chained clip may follow, and the item becomes free
 * again. The animator test covers named clips, one-off clips and the events a listener hears. The
 * last test feeds the controller's JSON reader data it must refuse.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Scene.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "game/play/EffectPool.h"
#include "game/play/ISimple2DAnimator.h"
#include "game/play/Simple2DAnimator.h"
#include "game/play/Simple2DAnimatorController.h"
#include "game/play/Simple2DAnimatorManager.h"
#include "game/scene/DrawOrders.h"

namespace {

// The clips point at these and the tests compare addresses only, so the sprites can stay empty. A
// clip built here can have at most four frames.
eng::Sprite frames[4];

// One clip of `count` frames, 0.1 s each, with the given frames marked.
Simple2DAnimatorController Clip(const char* name, int count, std::vector<int> marked = {},
                                bool loop = false) {
    Simple2DAnimatorController c;
    Simple2DAnimatorDataList list;
    list.nameID = name;
    list.step = 0.1f;
    list.loop = loop;
    for (int i = 0; i < count; ++i) list.sprites.push_back(&frames[i]);
    // The per-frame lists run parallel to the sprites and must have the same length.
    list.active.assign(count, 0);
    for (int m : marked) list.active[m] = 1;
    list.sendString.assign(count, "");
    list.sendFloat.assign(count, 0);
    list.sendInt.assign(count, 0);
    // The number tells which frame sent an event: a mark on frame 1 sends 11.
    for (int m : marked) list.sendInt[m] = 10 + m;
    c.animatorData.animatoins.push_back(list);
    return c;
}

struct PoolFixture : ::testing::Test {
    eng::Scene scene;
    EffectPool* pool = nullptr;
    void SetUp() override {
        pool = scene.CreateObject("EffectPool").AddComponent<EffectPool>();
        pool->Init();
    }
    // Frames of 0.06 s: the 0.1 s clock is exceeded every second frame.
    void Step(int n = 1) {
        for (int k = 0; k < n; ++k) {
            scene.RunFrame(0.06f);
            // The pool is stepped once per scene frame. Stepping it twice would double the pace,
            // and the frame numbers expected below would no longer fit.
            pool->MyUpdate();
        }
    }
};

// Three frames take six steps: the clock reads 0.06, then 0.12, which passes 0.1 and moves on one
// frame, and the rest is dropped. Frame 1 comes after two steps, frame 2 after four, the end after
// six.
TEST_F(PoolFixture, FrameRuleCallbackAndReturnToPool) {
    auto clip = Clip("hit", 3, {2});
    int calls = 0;
    EffectPool::Settings s;
    s.anim = &clip;
    s.pos = {1, 2};
    s.action = [&] { ++calls; };
    EffectPoolController* item = pool->SetController(s);
    EXPECT_TRUE(item->obj->ActiveSelf());
    EXPECT_EQ(item->spriteRenderer->sprite, &frames[0]);
    EXPECT_EQ(item->spriteRenderer->sortingOrder, DrawOrders::Effect);
    Step(2);  // 0.12 s > 0.1 s: frame 1
    EXPECT_EQ(item->i, 1);
    EXPECT_EQ(item->spriteRenderer->sprite, &frames[1]);
    Step(2);  // frame 2 is marked: the callback runs once
    EXPECT_EQ(calls, 1);
    // The marked frame is still showing during this step, and the callback must not run again.
    Step(1);
    EXPECT_EQ(calls, 1);
    Step(1);  // past the last frame: cleared and free again
    EXPECT_FALSE(item->obj->ActiveSelf());
    EXPECT_EQ(item->spriteRenderer->sprite, nullptr);
    // Getting the same item back shows that it was returned to the pool and not replaced by a new
    // one.
    EXPECT_EQ(pool->Get({0, 0}, 0), item);
}

TEST_F(PoolFixture, ClipWithoutMarksNeverCallsBack) {
    auto clip = Clip("plain", 2);
    bool called = false;
    EffectPool::Settings s;
    s.anim = &clip;
    s.action = [&] { called = true; };
    EffectPoolController* item = pool->SetControllerAdd(s);
    // Four steps would finish two frames, so ten leave no doubt that the clip is over.
    Step(10);
    EXPECT_FALSE(called);
    EXPECT_FALSE(item->obj->ActiveSelf());
}

// The first clip has no marks, so the single callback can only come from frame 1 of the second.
// The action must therefore survive the change of clip.
TEST_F(PoolFixture, ChainedClipPausesOneFrameWithTimerNextZero) {
    auto first = Clip("a", 1);
    auto second = Clip("b", 2, {1});
    int calls = 0;
    EffectPool::Settings s;
    s.anim = &first;
    s.controllerNext = &second;
    s.timerNext = 0;
    s.action = [&] { ++calls; };
    EffectPoolController* item = pool->SetController(s);
    Step(2);  // past the only frame of the first clip: the next one waits
    EXPECT_TRUE(item->wait);
    // The next clip is already set while the item waits, but its frames do not advance yet.
    EXPECT_EQ(item->controller, &second);
    Step(1);  // the pause lasts one frame
    EXPECT_FALSE(item->wait);
    // After the pause the clock starts anew: two steps make 0.12 and reach the marked frame.
    Step(2);
    EXPECT_EQ(calls, 1);  // second clip's marked frame
}

TEST_F(PoolFixture, TwoRequestsWithOneFreeItemGrowThePool) {
    auto clip = Clip("x", 2);
    EffectPool::Settings s;
    s.anim = &clip;
    pool->SetController(s);
    Step(10);  // the first item is free again
    ASSERT_EQ(pool->poolControllers.size(), 1u);
    // No step runs between the two requests, so the first must count as taken at once. Otherwise
    // both would get the one free item and the second effect would overwrite the first.
    EffectPoolController* a = pool->SetController(s);
    EffectPoolController* b = pool->SetController(s);
    EXPECT_NE(a, b);
    EXPECT_EQ(pool->poolControllers.size(), 2u);
}

TEST_F(PoolFixture, AttachedEffectFollowsItsParentAndDetachesWhenDone) {
    auto clip = Clip("x", 2);
    eng::Object& ball = scene.CreateObject("ball");
    ball.GetTransform().localPosition = {3, 3};
    EffectPool::Settings s;
    s.anim = &clip;
    s.pr = &ball.GetTransform();
    // The position is in world space even with a parent. The effect starts exactly on the ball, so
    // moving the ball to x 5 puts it at 5; read as an offset, 3 would put it at 8.
    s.pos = {3, 3};
    EffectPoolController* item = pool->SetController(s);
    ball.GetTransform().localPosition = {5, 3};
    EXPECT_NEAR(item->GetTransform().Position().x, 5, 1e-5f);
    Step(10);
    // A finished item must let go of its parent, or its next use would still move with this ball.
    EXPECT_EQ(item->GetTransform().Parent(), nullptr);
}

// Writes events and ends into one list, so a test can check their order as well as their content.
struct Listener : eng::Component, ISimple2DAnimator {
    std::vector<std::string> heard;
    void OnAnimatoinEvent(const std::string& name, int, const std::string&, float, int value) override {
        heard.push_back(name + ":event" + std::to_string(value));
    }
    void OnAnimatoinEnd(const std::string& name, int) override { heard.push_back(name + ":end"); }
};

TEST(Simple2DAnimator, PlayRulesEventsAndOneOffReturn) {
    eng::Scene scene;
    auto* manager = scene.CreateObject("anims").AddComponent<Simple2DAnimatorManager>();
    manager->Init();
    Simple2DAnimatorController asset = Clip("idle", 2, {}, true);
    asset.animatorData.animatoins.push_back(Clip("blink", 2, {1}).animatorData.animatoins[0]);
    eng::Object& o = scene.CreateObject("lamp");
    // The object stays inactive until its controller is set. Activating it then registers the
    // player with the manager, and deactivating it takes the player out again.
    o.SetActive(false);
    o.AddComponent<eng::SpriteRenderer>();
    auto* listener = o.AddComponent<Listener>();
    auto* player = o.AddComponent<Simple2DAnimator>();
    player->controller = &asset;
    o.SetActive(true);
    ASSERT_EQ(manager->animators.size(), 1u);

    player->PlayAnimation("idle");
    // Steps the player directly with its own time, without going through the manager.
    player->Step(0.06f);
    player->Step(0.06f);  // frame 1
    EXPECT_EQ(player->index, 1);
    player->PlayAnimation("idle");  // same name: not restarted
    EXPECT_EQ(player->index, 1);
    EXPECT_EQ(player->GetAnimationID("blink"), 1);
    EXPECT_EQ(player->GetAnimationID("nope"), -1);

    player->PlayNext("blink");      // one-off, then back to idle
    player->PlayAnimation("idle");  // ignored while the one-off plays
    EXPECT_EQ(player->anim, 1);
    // Two steps reach frame 1 of "blink" and send its event; two more run past the end, send the
    // end and bring "idle" back.
    for (int k = 0; k < 4; ++k) player->Step(0.06f);
    EXPECT_EQ(player->anim, 0);
    EXPECT_FALSE(player->next);
    // "idle" adds nothing to the list: it has no marks, and it was interrupted rather than
    // finished.
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"blink:event11", "blink:end"}));

    o.SetActive(false);
    EXPECT_TRUE(manager->animators.empty());
}

TEST(Simple2DAnimatorController, LoadsTheStoredFormatAndRefusesBadAssets) {
    eng::SpriteAtlas atlas;  // no renderer needed: sprites are looked up by name only
    // The entry is complete and its lists match its one sprite, so the empty atlas is the reason
    // for the refusal.
    auto ok = nlohmann::json::parse(R"({"animatoins":[{"nameID":"x","step":0.05,"loop":true,
        "sprites":["a"],"active":[true],"sendString":["boom"],"sendFloat":[1.5],"sendInt":[3]}]})");
    Simple2DAnimatorController c;
    std::string error;
    EXPECT_FALSE(Simple2DAnimatorController::FromJson(ok, atlas, c, error));  // sprite "a" unknown
    EXPECT_NE(error.find("unknown sprite"), std::string::npos);

    // No clip list, an empty clip list, and a clip without sprites.
    const char* bad[] = {
        R"({})",
        R"({"animatoins":[]})",
        R"({"animatoins":[{"nameID":"x","sprites":[]}]})",
    };
    for (const char* text : bad) {
        // Cleared for each text, so a message from an earlier one cannot satisfy the check below.
        error.clear();
        EXPECT_FALSE(Simple2DAnimatorController::FromJson(nlohmann::json::parse(text), atlas, c, error))
            << text;
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
