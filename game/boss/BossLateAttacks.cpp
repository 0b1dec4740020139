// The attacks of the sixth to the eleventh bosses on the shared machinery: the sixth boss's
// plasma volleys, ice fan and jaw; the seventh's plasma, laser and vanishing act; the ninth's
// vortex shots and clones; the tenth's jaw and its clock of vents; the eleventh's laser; and the
// speed ramp the laser phases use. Every hit is announced: muzzles glow before a volley, the
// jaw's charge swells before its bullet, the laser's lamps light up before the beam, a clone
// charges before it fires.
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/boss/Boss.h"
#include "game/boss/BossAnim.h"
#include "game/boss/BossClone.h"
#include "game/boss/BossManager.h"
#include "game/core/Block.h"
#include "game/core/Manager.h"
#include "game/play/BallManager.h"
#include "game/play/EffectPool.h"
#include "game/play/Laser.h"
#include "game/play/Platform.h"
#include "game/play/TurelBullet.h"
#include "game/scene/DrawOrders.h"

namespace {

constexpr int SixthBoss = 5, SeventhBoss = 6, NinthBoss = 8, TenthBoss = 9, EleventhBoss = 10;
constexpr float IceFanSpeed = 15;
constexpr float VortexSpeed = 10;  // times Manager::Delta
constexpr float JawGrowRate = 1.5f, JawShrinkBoost = 2;
constexpr float OutAlpha = 0.12f;  // the ninth boss while its clones stand in for it
constexpr float OutRate = 2;       // alpha per second of its going and coming back
constexpr float SecondLightDelay = 0.25f;

float AngleTo(eng::Vec2 from, eng::Vec2 to) {
    const eng::Vec2 d = to - from;
    return std::atan2(d.y, d.x) * eng::Rad2Deg;
}

eng::Vec2 PaddlePosition() {
    return Platform::use && Platform::use->parent ? Platform::use->parent->Position() : eng::Vec2{};
}

bool Arrived(eng::Vec2 a, eng::Vec2 b) { return (a - b).Length() < 1e-4f; }

eng::Vec2 MoveTowards(eng::Vec2 from, eng::Vec2 to, float step) {
    const eng::Vec2 d = to - from;
    const float length = d.Length();
    return length <= step ? to : from + d * (step / length);
}

void PlayEffect(eng::Scene& scene, const Simple2DAnimatorController* anim, eng::Transform* at, float scale,
                int order = DrawOrders::Effect) {
    if (!EffectPool::use || !anim || !at) return;
    EffectPool::Settings s;
    s.pr = at;
    s.pos = at->Position();
    s.anim = anim;
    s.rotation = static_cast<float>(scene.random.Rotation());
    s.scale = scale;
    s.sortingOrder = order;
    EffectPool::use->SetControllerAdd(s);
}

const Simple2DAnimatorController* IceHit() { return BallManager::use ? BallManager::use->iceHit : nullptr; }

}  // namespace

// --- the hooks the shared body calls ---

void Boss::LateSetupFirst() {
    if (type != TenthBoss) return;
    // Its lights run from the start, the second a moment after the first; the vents wait for
    // their clock and the jaw for its phase.
    for (BossAnim* a : anims) a->Launch(false);
    if (anims.size() > 3) anims[3]->Launch(true);
    if (anims.size() > 4) StartRoutine(Delay(SecondLightDelay, &Boss::LaunchFifthAnim));
    tmpIX = 1;
    if (!lamp.empty()) lamp[0]->SetEnabled(false);
    blinkTimeout = GetScene().random.Range(blinkTimer, blinkSpeed);
}

void Boss::LaunchFifthAnim() {
    if (anims.size() > 4) anims[4]->Launch(true);
}

void Boss::LateSetup() {
    if (laser) laser->Clear();
    if (type != SixthBoss) return;
    // The jaw rests closed; the closed mouth is the target, the charge glow is hidden.
    if (!anims.empty() && !sprites.empty()) {
        anims[0]->spriteStart = sprites[0];
        anims[0]->spriteEnd = nullptr;
        anims[0]->revirse = false;
        anims[0]->Launch(false);
    }
    if (!lamp.empty()) lamp[0]->SetEnabled(false);
    if (!coll.empty()) coll[0]->SetEnabled(true);
    if (coll.size() > 1) coll[1]->SetEnabled(false);
    if (lamp.size() > 1) lamp[1]->color.a = 0;
    rateOfFire = blinkTimer;
    blinkTime = rateOfFireMax;
}

void Boss::LateWake() {
    if (type == SixthBoss && transforms.size() > 2) {
        // The fan's outer barrels point at the bottom corners.
        const eng::Vec2 from = transforms[0]->Position();
        transforms[1]->SetRotation(AngleTo(from, Manager::screenRamka[0]));
        transforms[2]->SetRotation(AngleTo(from, Manager::screenRamka[1]));
    }
    if (type == TenthBoss && manager && clips.size() > 4) manager->PlayClip(clips[4]);
}

void Boss::LateStep() {
    const float dt = GetScene().time.deltaTime;
    if (laser) laser->MyUpdate();
    switch (type) {
        case SixthBoss:
            if (moved && !Freez) SixthCycle();
            if (moved && lamp.size() > 1)
                lamp[1]->color.a = eng::math::MoveTowards(lamp[1]->color.a, 1, repeatSpeed * dt);
            break;
        case NinthBoss:
            for (BossClone* c : clones) c->MyUpdate();
            OutFade();
            break;
        case TenthBoss:
            if (moved) TenthClock();
            break;
        default:
            break;
    }
}

bool Boss::LateShot() {
    switch (type) {
        case SixthBoss:
            IceFan();
            return true;
        case SeventhBoss: {
            // A volley of plasma, one shot from every barrel, each leaving at its flash's mark.
            if (manager && !clips.empty()) manager->PlayClip(clips[0]);
            for (eng::Transform* t : transforms) {
                if (!manager) break;
                const float speed = speedOffset * manager->speedPlasma;
                const int dmg = bulletDamage;
                eng::Ref<Boss> self(this);
                auto release = [self, t, speed, dmg] {
                    if (self && !self->Dead && self->manager) self->manager->GetPlasma(t, dmg, speed, 1.5f);
                };
                if (!EffectPool::use || !manager->fireFlash) {
                    release();
                    continue;
                }
                EffectPool::Settings s;
                s.pr = t;
                s.pos = t->Position();
                s.rotation = t->Rotation();
                s.anim = manager->fireFlash;
                s.action = release;
                EffectPool::use->SetControllerAdd(s);
            }
            return true;
        }
        case NinthBoss:
            // Its muzzle glows through the attack animation; the shot leaves at its mark.
            if (manager && !transforms.empty())
                PlayEffect(GetScene(), manager->fireFlash, transforms[0], 1.5f);
            StartRoutine(ShotState());
            return true;
        case EleventhBoss:
            return true;  // it has no regular fire
        default:
            return false;
    }
}

bool Boss::LateAnimShot() {
    if (Dead || !Manager::use) return type == SixthBoss || type == NinthBoss;
    if (type == SixthBoss) {
        // The volley of the "Rocket" state: plasma from every firing point.
        if (manager && clips.size() > 2) manager->PlayClip(clips[2]);
        if (manager)
            for (const PartShot& shot : mz)
                if (shot.point) manager->GetPlasma(shot.point, bulletDamage, manager->speedPlasma, 1.5f);
        return true;
    }
    if (type == NinthBoss) {
        if (transforms.empty()) return true;
        target = PaddlePosition();
        const eng::Vec2 from = transforms[0]->Position();
        TurelBullet* b = Manager::use->GetTurelBullet(from, AngleTo(from, target), 0, true, bulletDamage, 2,
                                                      DrawOrders::TurelBullet, false);
        if (b) {
            b->Init(Manager::Delta() * VortexSpeed);
            b->coll->SetEnabled(true);
        }
        if (manager && !clips.empty()) manager->PlayClip(clips[0]);
        return true;
    }
    return false;
}

// --- the sixth boss ---

void Boss::SixthCycle() {
    // Volley, volley, ice fan: pauses of rateOfFireMax, rateOfFireMax and blinkTimer seconds.
    const float dt = GetScene().time.deltaTime;
    if (ix <= 1) {
        tmp += dt;
        if (tmp > blinkTime) {
            tmp = 0;
            blinkTime = rateOfFireMax;
            StartRoutine(VolleyState());
            ++ix;
        }
    }
    if (ix == 2) {
        rateTimeout += dt;
        if (rateTimeout > rateOfFire) {
            rateTimeout = 0;
            rateOfFire = blinkTimer;
            Shot();
            ix = 0;
        }
    }
}

eng::Routine Boss::VolleyState() {
    // The "Rocket" state: the barrels glow, then the volley leaves.
    if (manager)
        for (const PartShot& shot : mz)
            if (shot.point)
                PlayEffect(GetScene(), manager->fireFlash,
                           shot.muzzle ? &shot.muzzle->GetTransform() : shot.point, 1);
    co_await eng::WaitSeconds(shotDelay);
    AnimShot();
}

void Boss::IceFan() {
    if (transforms.empty() || !Manager::use) return;
    if (manager && clips.size() > 1) manager->PlayClip(clips[1]);
    transforms[0]->SetRotation(AngleTo(transforms[0]->Position(), PaddlePosition()));
    for (eng::Transform* t : transforms)
        Manager::use->GetTurelBullet(t->Position(), t->Rotation(), IceFanSpeed, false, 1, 1.25f,
                                     DrawOrders::TurelBullet, false);
    PlayEffect(GetScene(), IceHit(), transforms[0], 2);
}

void Boss::JawOpened() {
    // The open mouth is the target now.
    if (!coll.empty()) coll[0]->SetEnabled(false);
    if (coll.size() > 1) coll[1]->SetEnabled(true);
    StartRoutine(Jaw(3, DrawOrders::TurelBullet, true));
}

void Boss::JawClosed() {
    if (!coll.empty()) coll[0]->SetEnabled(true);
    if (coll.size() > 1) coll[1]->SetEnabled(false);
    if (!lamp.empty()) lamp[0]->SetEnabled(false);
}

eng::Routine Boss::Jaw(float size, int order, bool swap) {
    // The charge swells in the mouth to full size, the bullet leaves, the charge shrinks away.
    eng::SpriteRenderer* glow = lamp.empty() ? nullptr : lamp[0];
    if (glow) {
        glow->GetTransform().localScale = {0, 0};
        glow->SetEnabled(true);
    }
    if (swap && anims.size() > 1) anims[1]->Launch(true);
    if (audioSource) audioSource->Play();
    float s = size, m = JawGrowRate;
    for (;;) {
        co_await eng::NextFrame();
        if (!Guarded()) continue;
        if (!glow) break;
        eng::Transform& g = glow->GetTransform();
        g.localScale = MoveTowards(g.localScale, {s, s}, m * GetScene().time.deltaTime);
        if (!Arrived(g.localScale, {s, s})) continue;
        if (s == 0) break;
        target = PaddlePosition();
        const eng::Vec2 from = bornsParent ? bornsParent->Position() : g.Position();
        if (Manager::use)
            if (TurelBullet* b =
                    Manager::use->GetTurelBullet(from, AngleTo(from, target), 0, true, 0, 3, order, true)) {
                bullet = b;
                b->Init(Manager::Delta() * VortexSpeed);
                b->coll->SetEnabled(true);
            }
        if (audioSource) audioSource->Stop();
        if (manager && !clips.empty()) manager->PlayClip(clips[0]);
        s = 0;
        m += JawShrinkBoost;
    }
    if (swap) {
        if (!anims.empty() && sprites.size() > 1) {
            anims[0]->revirse = true;
            anims[0]->spriteStart = sprites[1];
            anims[0]->spriteEnd = sprites[0];
            anims[0]->Launch(true, [this] { JawClosed(); });
        }
        if (anims.size() > 1) anims[1]->Launch(false);
    } else if (!anims.empty()) {
        anims[0]->Launch(false);
    }
    ScenariosCallback();
}

// --- the seventh and eleventh bosses ---

eng::Routine Boss::Boss_07_laser(bool ramps) {
    // The lamps light up (the warning), the beam fires for repeatSpeed seconds, and only once
    // it has stopped do the lamps go dark and the phase end.
    if (ramps && !Freez) StartRoutine(WorkStop(0, true));
    bool clear = false, fired = false;
    constexpr float Rate = 1;
    for (;;) {
        co_await eng::NextFrame();
        if (!Guarded()) continue;
        if (lamp.empty() || !laser) break;
        const float step = Rate * GetScene().time.deltaTime;
        for (eng::SpriteRenderer* s : lamp)
            s->color.a = eng::math::MoveTowards(s->color.a, clear ? 0 : 1, step);
        const float a = lamp[0]->color.a;
        if (a > 0.5f && !fired) {
            fired = true;
            laser->Active(repeatSpeed);
        } else if (a > 0.6f && !laser->IsActive) {
            clear = true;
        }
        if (a <= 0 && clear) break;
    }
    ScenariosCallback();
}

eng::Routine Boss::Boss_07_out() {
    // It fades away, stays unseen (but not untouchable) for repeatSpeed seconds and comes back.
    bool clear = true;
    float t = 0;
    constexpr float Rate = 1;
    for (;;) {
        co_await eng::NextFrame();
        if (!Guarded()) continue;
        if (renderers.empty()) break;
        const float dt = GetScene().time.deltaTime;
        for (eng::SpriteRenderer* s : renderers)
            s->color.a = eng::math::MoveTowards(s->color.a, clear ? 0 : 1, Rate * dt);
        for (eng::SpriteRenderer* s : toGlow)
            s->flashAmount = eng::math::Lerp(s->flashAmount, 0, dt * (manager ? manager->fadeHit : 2));
        const float a = renderers[0]->color.a;
        if (a <= 0 && clear) {
            t += dt;
            if (t > repeatSpeed) {
                t = 0;
                clear = false;
            }
        }
        if (a >= 1 && !clear) break;
    }
    ScenariosCallback();
}

eng::Routine Boss::WorkStop(float t, bool v) {
    // The animation slows to a standstill (v) or comes back to normal speed; no guard.
    for (;;) {
        const float step = GetScene().time.deltaTime * (manager ? manager->freezSpeed : 0.75f);
        t = eng::math::Clamp01(t + (v ? step : -step));
        animSpeed = manager && !manager->freezCurve.Empty() ? manager->freezCurve.Evaluate(t) : 1 - t;
        if ((v && t >= 1) || (!v && t <= 0)) break;
        co_await eng::NextFrame();
    }
}

// --- the ninth boss ---

eng::Routine Boss::Boss_09() {
    // Its clones appear one by one on marked cells and fire once each; the phase ends a moment
    // after the last has gone, or sooner when a ball broke the trick.
    for (eng::Collider2D* c : coll) c->SetEnabled(false);
    std::vector<Block*> cells = Manager::use ? Manager::use->BossClone() : std::vector<Block*>{};
    OUT = true;
    lockFire = true;
    bool spawned = false;
    ix = -1;
    float t = 0;
    eng::Random& random = GetScene().random;
    float p = random.Range(0.25f, 0.5f);
    for (;;) {
        co_await eng::NextFrame();
        if (Dead) co_return;
        bool broken = false;
        for (const BossClone* c : clones) broken = broken || c->complete;
        if (broken) {
            StartRoutine(Wait(2));
            co_return;
        }
        if (spawned) {
            bool gone = true;
            for (const BossClone* c : clones) gone = gone && !c->Active;
            if (!gone) continue;
            StartRoutine(Wait(1));
            co_return;
        }
        t += GetScene().time.deltaTime;
        if (t <= p) continue;
        ++ix;
        t = 0;
        p = random.Range(0.25f, 0.5f);
        const size_t k = static_cast<size_t>(ix);
        if (k < clones.size() && k < cells.size() && cells[k] && cells[k]->parent)
            clones[k]->Setup(cells[k]->parent->Position());
        if (ix + 1 >= static_cast<int>(clones.size())) {
            spawned = true;
            for (BossClone* c : clones) c->GetStart();
        }
    }
}

void Boss::OutFade() {
    // The boss fades out of sight while its clones stand in for it, and back after.
    const float a = OUT ? OutAlpha : 1;
    const float step = OutRate * GetScene().time.deltaTime;
    for (eng::SpriteRenderer* s : renderers) s->color.a = eng::math::MoveTowards(s->color.a, a, step);
}

// --- the tenth boss ---

void Boss::TenthClock() {
    // The vents puff in turn at random moments; the second lamp lights up.
    const float dt = GetScene().time.deltaTime;
    if (lamp.size() > 1) lamp[1]->color.a = eng::math::MoveTowards(lamp[1]->color.a, 1, repeatSpeed * dt);
    tmp += dt;
    if (tmp <= blinkTimeout) return;
    tmp = 0;
    if (static_cast<size_t>(tmpIX) < anims.size()) anims[static_cast<size_t>(tmpIX)]->Launch(true);
    blinkTimeout = GetScene().random.Range(blinkTimer, blinkSpeed);
    tmpIX = tmpIX == 1 ? 2 : 1;
}

// --- phases ---

bool Boss::LateStartScenario(const std::string& name) {
    if (name == "boss_06" && type == SixthBoss) {
        if (anims.empty() || sprites.size() < 2) {
            ScenariosCallback();
            return true;
        }
        anims[0]->revirse = false;
        anims[0]->spriteStart = sprites[0];
        anims[0]->spriteEnd = sprites[1];
        anims[0]->Launch(true, [this] { JawOpened(); });
        return true;
    }
    if (name == "boss_10_jaw" && type == TenthBoss) {
        if (!anims.empty()) anims[0]->Launch(true);
        StartRoutine(Jaw(2, DrawOrders::BossGlow, false));
        return true;
    }
    if (name == "boss_07_laser" && type == SeventhBoss) {
        StartRoutine(Boss_07_laser(true));
        return true;
    }
    if (name == "boss_11_laser" && type == EleventhBoss) {
        lockFire = true;
        StartRoutine(Boss_07_laser(false));
        return true;
    }
    if (name == "boss_07_out" && type == SeventhBoss) {
        lockFire = true;
        StartRoutine(Boss_07_out());
        return true;
    }
    if (name == "boss_09" && type == NinthBoss) {
        if (manager && clips.size() > 2) manager->PlayClip(clips[2]);
        BossManager::noFreez = true;
        StartRoutine(Boss_09());
        return true;
    }
    return false;
}

void Boss::LateEndScenario(const std::string& name) {
    if (name == "boss_07_laser" && !Freez) StartRoutine(WorkStop(1, false));
    if (name == "boss_07_out" || name == "boss_11_laser") lockFire = false;
    if (name == "boss_09") {
        if (manager && clips.size() > 1) manager->PlayClip(clips[1]);
        if (Manager::use) Manager::use->ResetMarker();
        BossManager::noFreez = false;
        lockFire = false;
        for (eng::Collider2D* c : coll) c->SetEnabled(true);
        OUT = false;
    }
}

void Boss::LateDeathStep() {
    // The ninth boss's lamps go out as it dies.
    if (type != NinthBoss) return;
    const float step = GetScene().time.unscaledDeltaTime * (manager ? manager->fadeOut : 0.75f);
    for (eng::SpriteRenderer* s : lamp) s->color.a = eng::math::MoveTowards(s->color.a, 0, step);
}

eng::Routine Boss::Delay(float seconds, void (Boss::*then)()) {
    co_await eng::WaitSeconds(seconds);
    (this->*then)();
}
