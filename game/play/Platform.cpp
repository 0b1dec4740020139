// The paddle's life: set-up and reset, the per-frame step, width, mirrored steering, damage,
// healing, skin, lamp and death. Steering, holding and launching are in PlatformControls.cpp.
#include "game/play/Platform.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "game/boss/BossManager.h"
#include "game/core/GameParam.h"
#include "game/core/Manager.h"
#include "game/play/Ball.h"
#include "game/play/BallManager.h"
#include "game/play/Boost.h"
#include "game/play/EffectPool.h"
#include "game/play/Laser.h"
#include "game/play/Magnet.h"
#include "game/play/TouchpadUI.h"
#include "game/progress/Journal.h"
#include "game/scene/DrawOrders.h"
#include "game/ui/GameplayMenu.h"

namespace {

constexpr float HealRate = 10;  // heal particles per second while a medkit works
const eng::Color FlashHurt{1, 0, 0, 1};
const eng::Color FlashHeal{0, 1, 0, 1};

// Moves by at most `maxDelta` along a straight line: from (0, 0) to (3, 4) with 1 gives (0.6,
// 0.8). The last step returns `target` itself, which lets WidthStep test arrival with ==.
eng::Vec2 MoveTowards(eng::Vec2 current, eng::Vec2 target, float maxDelta) {
    const eng::Vec2 delta = target - current;
    const float distance = delta.Length();
    return distance <= maxDelta || distance == 0 ? target : current + delta * (maxDelta / distance);
}

// A triangle wave between 0 and `length` for t from 0 up. With length 1, t = 0.5 gives 0.5, t =
// 1.25 gives 0.75 and t = 2.5 gives 0.5 again.
float PingPong(float t, float length) {
    const float m = std::fmod(t, length * 2);
    return length - std::fabs(m - length);
}

}  // namespace

void Platform::Init() {
    for (eng::SpriteRenderer* g : guns) g->sprite = nullptr;
    for (eng::SpriteRenderer* m : muzzle) m->sprite = nullptr;
    particleHP->rateOverTime = 0;
    magnet->Clear();
    Reverse(1);
    use = this;
    ClearLine();
}

void Platform::ResetPlatform() {
    // The held ball is dealt with first, because the pointer to it is cleared further down.
    if (isBallMagnet) {
        Ball& held = *isBallMagnet;
        held.parent->SetParent(nullptr);
        held.obj->SetActive(false);  // clearing it switches its collider and trail back on
    }
    // Undoes what dying did: DeathStep faded these sprites, and Die switched off the box and,
    // further down, `toBlink`.
    for (eng::SpriteRenderer* s : toDead) s->color.a = 1;
    particleHP->rateOverTime = 0;
    emiTimeout = 0;
    box->SetEnabled(true);
    inHit = Dead = inSize = isDie = false;
    scaleID = 0;
    // The first row is applied at once, not through WidthStep, so a new round does not open with
    // the paddle still changing width. `scale` must hold at least one row.
    ApplyRow(scale.front());
    isBallMagnet = nullptr;
    magnet->Clear();
    if (laser) laser->Clear();
    Reverse(1);
    ShowCracks(-1);
    // Guns half-way through their volleys are put away: with the animator off their closing
    // clip would never end the sequence, and the guns could never be raised again.
    if (gunRoutine_) StopRoutine(gunRoutine_);
    gunRoutine_ = 0;
    isGun = false;
    animator->SetEnabled(false);
    lockControls = true;
    respawn->GetObject().SetActive(true);
    parent->localPosition.x = 0;
    glichLeft = 0;
    // Cleared along with the timer: MyUpdate writes the offset only while `glichLeft` is above 0,
    // so a leftover shift would stay.
    parent->renderOffset = {};
    for (eng::SpriteRenderer* g : guns) g->sprite = nullptr;
    for (eng::SpriteRenderer* m : muzzle) m->sprite = nullptr;
    toBlink->SetActive(true);
}

void Platform::MyUpdate() {
    if (!obj->ActiveInHierarchy()) return;
    const float dt = GetScene().time.deltaTime;
    ReverseStep(dt);
    if (glichLeft > 0) {
        // The glitch shakes the paddle; steering is ignored until it is over.
        glichLeft = std::max(0.0f, glichLeft - dt);
        parent->renderOffset =
            glichLeft > 0 ? eng::Vec2{GetScene().random.Range(-0.06f, 0.06f), 0} : eng::Vec2{};
    }
    magnet->MyUpdate();
    WidthStep(dt);
    if (laser) laser->MyUpdate();
    LampStep(dt);
    HealStep(dt);
    FlashStep(dt);
    hitBall = eng::math::MoveTowards(hitBall, 0, lampFader * dt);
    // Width, laser, lamp and flash have been stepped by now. A pause holds back only touch
    // control, aiming and the death sequence.
    if (Manager::Pause) return;
    // Exactly one finger steers; with two or more the touches are ignored.
    if (const eng::Input* input = GetScene().GetSystem<eng::Input>(); input && input->TouchCount() == 1)
        Controls(input->GetTouch(0));
    AimStep();
    DeathStep(dt);
}

// --- width ---

void Platform::AdjustScale(int i) {
    // `i` is a relative step, and the clamp absorbs steps that go too far: with 4 rows, row 3 plus
    // 1 stays at 3, and row 3 minus 10 gives 0.
    scaleID = eng::math::Clamp(scaleID + i, 0, static_cast<int>(scale.size()) - 1);
    inSize = true;
}

// Moves the ends, the collider and the magnet towards the chosen row at the same speed, so they
// may arrive on different frames. `inSize` drops only when all have arrived, and DeathStep waits
// for that.
void Platform::WidthStep(float dt) {
    if (!inSize) return;
    const PlatformScale& row = scale[scaleID];
    const float step = scaleFader * dt;
    right->localPosition = MoveTowards(right->localPosition, row.right, step);
    left->localPosition = MoveTowards(left->localPosition, row.left, step);
    box->SetSize(MoveTowards(box->Size(), row.coll, step));
    if (magnet && magnet->parent)
        magnet->parent->localScale = MoveTowards(magnet->parent->localScale, row.magnet, step);
    // The middle piece is scaled to fill the gap between the ends: ends at -0.6 and 0.6 with a
    // `centerWidth` of 0.4 give 3. It follows from the ends, so the arrival test leaves it out.
    if (center && centerWidth > 0)
        center->localScale.x = (right->localPosition.x - left->localPosition.x) / centerWidth;
    const bool arrived = right->localPosition == row.right && left->localPosition == row.left &&
                         box->Size() == row.coll &&
                         (!magnet || !magnet->parent || magnet->parent->localScale == row.magnet);
    if (arrived) inSize = false;
}

void Platform::ApplyRow(const PlatformScale& row) {
    right->localPosition = row.right;
    left->localPosition = row.left;
    box->SetSize(row.coll);
    if (magnet && magnet->parent) magnet->parent->localScale = row.magnet;
    if (center && centerWidth > 0) center->localScale.x = (row.right.x - row.left.x) / centerWidth;
}

// --- mirrored steering ---

void Platform::Reverse(int i) {
    // -1 mirrors the steering and 1 restores it. The timer is refilled on each call, so a second
    // -1 while mirrored restarts the time and does not add to it.
    if (revTab && revPoint) revTab->SetPosition(revPoint->Position());
    reverse = i;
    revTimeout = bonusRevTimer;
    revTab->GetObject().SetActive(i == -1);
}

void Platform::ReverseStep(float dt) {
    if (reverse != -1) return;
    if (revTab) {
        if (auto* tab = revTab->GetObject().GetComponent<eng::SpriteRenderer>())
            tab->color.a = PingPong(static_cast<float>(GetScene().time.time) * 3, 1);
        revTab->SetPosition(revPoint->Position());
    }
    // The clamp stops at exactly 0, which the == test at the end needs to restore normal steering.
    revTimeout = eng::math::Clamp(revTimeout - dt, 0.0f, bonusRevTimer);
    // The gauge shows the share of time left: 4 of 10 seconds gives a scale of 0.4.
    if (revTabIMG)
        revTabIMG->GetTransform().localScale.x = bonusRevTimer > 0 ? revTimeout / bonusRevTimer : 0;
    if (revTimeout == 0) Reverse(1);
}

// --- damage and healing ---

int Platform::CrackIndex(float ratio) {
    // Tested from the lowest ratio up, so the first match is the worst damage that applies: 0.6
    // gives 0, 0.4 gives 1, 0.3 gives 2, and above 0.7 there are no cracks.
    if (ratio <= 0.3f) return 2;
    if (ratio <= 0.5f) return 1;
    if (ratio <= 0.7f) return 0;
    return -1;
}

// A negative `k` removes the cracks; any other value must be a valid index into all three crack
// arrays.
void Platform::ShowCracks(int k) {
    crackID = k;
    const bool none = k < 0;
    baseBody->sprite = none ? nullptr : crackBody[k];
    bodyL->sprite = none ? nullptr : crackL[k];
    bodyR->sprite = none ? nullptr : crackR[k];
}

// `d` is a signed change of health: zero or less flashes red, more flashes green. Hits are ignored
// once the paddle is dead or the game is won or lost, so Die is not started a second time from
// here.
void Platform::HitBody(int d) {
    if (Dead || Manager::Lose || Manager::Win) return;
    for (eng::SpriteRenderer* s : blinkBody) s->flashColor = d <= 0 ? FlashHurt : FlashHeal;
    hitBody = 1;
    GameParam::AdjustHP(d);
    const float ratio = GameParam::health_player > 0 ? GameParam::HP / GameParam::health_player : 0;
    // The ratio is taken after the change, so the cracks match the new health. If Die follows, it
    // removes them again.
    ShowCracks(CrackIndex(ratio));
    if (GameParam::HP == 0) Die();
    if (Journal::use) Journal::use->Add(12);
}

// The health is added in one go; the particles only show it for `timerMedkit` seconds. Another
// medkit during that time restarts the countdown.
void Platform::Medkit() {
    GameParam::AdjustHP(static_cast<int>(GameParam::medkit_player));
    if (particleHP) {
        particleHP->GetObject().SetActive(true);
        particleHP->rateOverTime = HealRate;
        particleHP->Play();
    }
    emiTimeout = timerMedkit;
}

void Platform::HealStep(float dt) {
    if (emiTimeout <= 0) return;
    emiTimeout -= dt;
    // Only the emission rate goes to 0 here; the emitter itself is not stopped.
    if (emiTimeout <= 0 && particleHP) particleHP->rateOverTime = 0;
}

// HitBody sets `hitBody` to 1 and this fades it to 0, using it directly as the alpha of the flash
// sprites.
void Platform::FlashStep(float dt) {
    hitBody = eng::math::MoveTowards(hitBody, 0, bodyFader * dt);
    for (eng::SpriteRenderer* s : blinkBody) s->color.a = hitBody;
}

void Platform::Skin() {
    // Chosen by `health_player`, the full health, not by the current HP. The limits are strict: 5
    // still gives skins[0] and 16 gives skins[3], while 1 or less keeps the present sprites.
    const float h = GameParam::health_player;
    const eng::Sprite* chosen = h > 15   ? skins[3]
                                : h > 10 ? skins[2]
                                : h > 5  ? skins[1]
                                : h > 1  ? skins[0]
                                         : nullptr;
    if (!chosen) return;
    for (eng::SpriteRenderer* s : toSkin) s->sprite = chosen;
}

void Platform::LampStep(float dt) {
    // `blinkTimer` is a speed: at 2, an interval of 0.5 passes in 0.25 seconds. Each interval ends
    // by picking a new random alpha and length, and the lamp eases towards that alpha, which gives
    // an uneven flicker.
    blinkTimeout += dt * blinkTimer;
    if (blinkTimeout > blinkTime) {
        colorBlink.a = GetScene().random.Range(0.15f, 1.0f);
        blinkTime = GetScene().random.Range(0.1f, 0.7f);
        blinkTimeout = 0;
    }
    blinks->color = eng::Color::Lerp(blinks->color, colorBlink, eng::math::Clamp01(dt * blinkSpeed));
}

// Replaces the time left, so a shorter glitch cuts a longer one off.
void Platform::Glich(float t) { glichLeft = t; }

// --- death ---

void Platform::Die() {
    glichLeft = 0;
    parent->renderOffset = {};
    toBlink->SetActive(false);
    if (laser) laser->Clear();
    if (BossManager::use) BossManager::use->GeStop();
    Manager::GameStarted = false;
    // The shrink and the fade run on `deltaTime`, so a changed time scale would alter their pace.
    GetScene().time.timeScale = 1;
    if (GameplayMenu::use) GameplayMenu::use->ClearTimers();
    touchpad->Resume();
    if (Boost::use) Boost::use->ClearBoost();
    if (BallManager::use) BallManager::use->Die();
    Dead = true;
    // Far enough down for the clamp to land on the narrowest row. It also sets `inSize`, which
    // makes DeathStep wait until the shrink is done.
    AdjustScale(-10);
    magnet->Setup(false);
    if (isBallMagnet) {
        Ball& held = *isBallMagnet;
        // Detached so that the ball no longer moves with the dying paddle, with its collider and
        // trail switched back on.
        held.parent->SetParent(nullptr);
        held.circle->SetEnabled(true);
        held.trail->SetEnabled(true);
    }
    ShowCracks(-1);
    box->SetEnabled(false);
    ClearLine();
}

// Starts once the shrink is over. The fade goes on each frame, while `isDie` lets the explosion
// start only once.
void Platform::DeathStep(float dt) {
    if (!Dead || inSize) return;
    for (eng::SpriteRenderer* s : toDead) s->color.a = eng::math::MoveTowards(s->color.a, 0, dieFader * dt);
    if (isDie) return;
    isDie = true;
    if (!EffectPool::use || !deadController) {
        Lose();  // without the explosion the lose screen opens at once
        return;
    }
    EffectPool::Settings s;
    s.pos = parent->Position();
    s.anim = deadController;
    // The effect calls this at the first marked frame of its clip, so the first clip of
    // `deadController` needs a marked frame for the lose screen to open.
    s.action = [this] { Lose(); };
    s.scale = 1;
    s.sortingOrder = DrawOrders::Effect;
    s.isUnscaled = true;
    EffectPool::use->SetControllerAdd(s);
}

void Platform::Lose() {
    if (Manager::use) Manager::use->OpenLose(false);
}

// Puts out the laser and the aiming line but leaves the paddle's health and width alone.
void Platform::LoseBalls() {
    if (laser) laser->Clear();
    ClearLine();
}

void Platform::ClearLine() {
    showLine = false;
    // With no points left the line draws nothing.
    line->SetPositionCount(0);
}
