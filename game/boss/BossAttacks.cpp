// The attack machinery every boss shares: the regular fire clock, the shot dispatch by type and
// the phase sequencer over the template's scenarios; and the attacks built so far: the fourth
// boss's stones and quake.
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/boss/Boss.h"
#include "game/boss/BossAnim.h"
#include "game/boss/BossField.h"
#include "game/boss/BossManager.h"
#include "game/boss/BossPart.h"
#include "game/boss/BossPointBorn.h"
#include "game/boss/BossStone.h"
#include "game/core/Block.h"
#include "game/core/Manager.h"
#include "game/play/BallManager.h"
#include "game/play/BulletRadioactiv.h"
#include "game/play/EffectPool.h"
#include "game/play/TurelBullet.h"
#include "game/scene/DrawOrders.h"

namespace {

constexpr int FirstBoss = 0, SecondBoss = 1, ThirdBoss = 2, FourthBoss = 3, FifthBoss = 4, EighthBoss = 7,
              TenthBoss = 9;
constexpr float RocketPhase = 20;  // seconds of the eighth boss's rockets, when it can be hurt
constexpr float IceBulletSpeed = 15;
constexpr int MaxCountedStones = 2;  // stones grow only while no more than this many are counted

bool RegularFire(int type) {
    return type == 0 || type == 1 || type == 2 || type == 3 || type == 6 || type == 8 || type == 9;
}

eng::Vec2 MoveTowards(eng::Vec2 from, eng::Vec2 to, float step) {
    const eng::Vec2 d = to - from;
    const float length = d.Length();
    return length <= step ? to : from + d * (step / length);
}

eng::Vec2 InsideUnitCircle(eng::Random& random) {
    for (;;) {
        const eng::Vec2 p{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
        if (p.SqrLength() <= 1) return p;
    }
}

}  // namespace

void Boss::FireClock() {
    if (!RegularFire(type) && !(type == EighthBoss && doWork)) return;
    rateTimeout += GetScene().time.deltaTime;
    if (rateTimeout <= rateOfFire) return;
    rateOfFire = GetScene().random.Range(rateOfFireMin, rateOfFireMax);
    rateTimeout = 0;
    Shot();
}

void Boss::Shot() {
    // A frozen boss and a boss whose phase forbids it fire nothing; a pause that ends meanwhile
    // is lost.
    if (Freez || lockFire) return;
    switch (type) {
        case FirstBoss: {
            // The next point in turn; a destroyed part that is not rebuilt leaves a gap.
            if (mz.empty()) break;
            if (++ix >= static_cast<int>(mz.size())) ix = 0;
            const PartShot& shot = mz[static_cast<size_t>(ix)];
            if (shot.part && shot.part->Dead) break;
            if (manager && !clips.empty()) manager->PlayClip(clips[0]);
            FlashFiringPoint(static_cast<size_t>(ix));
            break;
        }
        case SecondBoss:
            SwarmVolley();
            break;
        case ThirdBoss:
            // Its rockets, only while its field is away.
            if (!manager || !manager->bossField || !manager->bossField->GetObject().ActiveSelf())
                NextFiringPoint();
            break;
        case FourthBoss:
            if (animatorEnabled && ix <= MaxCountedStones) GrowStones();
            break;
        case TenthBoss:
            // Two side plasma shots, each from a point whose part still stands.
            if (manager && clips.size() > 3) manager->PlayClip(clips[3]);
            SidePlasma(4, &Boss::PlasmaFrom);
            SidePlasma(5, &Boss::PlasmaFrom);
            break;
        case EighthBoss:
            // The fire clock runs for it only in its rocket phase.
            NextFiringPoint();
            break;
        default:
            LateShot();
            break;
    }
}

void Boss::NextFiringPoint() {
    if (mz.empty()) return;
    if (++ix >= static_cast<int>(mz.size())) ix = 0;
    if (manager && !clips.empty()) manager->PlayClip(clips[0]);
    FlashFiringPoint(static_cast<size_t>(ix));
}

void Boss::FlashFiringPoint(size_t k) {
    // The flash comes first; the projectile leaves at its marked frame.
    if (k >= mz.size() || !mz[k].point) return;
    FlashThenRelease(k, manager ? manager->muzzleFlash : nullptr, &Boss::MuzzleShotAt);
}

void Boss::SidePlasma(size_t k, void (Boss::*release)(size_t)) {
    // A point whose part is missing or broken stays silent.
    if (k >= mz.size() || !mz[k].part || mz[k].part->Dead || !mz[k].point) return;
    // The ball's fire hit, with a mark on its frame where the shot leaves.
    FlashThenRelease(k, manager ? manager->fireFlash : nullptr, release);
}

void Boss::FlashThenRelease(size_t k, const Simple2DAnimatorController* flash,
                            void (Boss::*release)(size_t)) {
    eng::Transform* at = mz[k].muzzle ? &mz[k].muzzle->GetTransform() : mz[k].point;
    if (!EffectPool::use || !flash) {
        (this->*release)(k);
        return;
    }
    EffectPool::Settings s;
    s.pr = at;
    s.pos = at->Position();
    s.rotation = at->Rotation();
    s.scale = at->localScale.x;
    s.anim = flash;
    // The flash plays on the boss, so it goes back to the pool before the boss is destroyed
    // (DestroyBoss): `this` outlives it. A pointer and an index keep the callback inside the
    // function object, with no allocation per shot.
    if (k >= releases_.size()) {
        (this->*release)(k);
        return;
    }
    releases_[k] = release;
    s.action = [this, k] { (this->*releases_[k])(k); };
    EffectPool::use->SetControllerAdd(s);
}

// A flash at the point in turn releases from `ix`, whichever point it plays on.
void Boss::MuzzleShotAt(size_t) { MuzzleShot(); }

void Boss::PlasmaFrom(size_t k) {
    if (Dead || !manager || k >= mz.size() || !mz[k].point) return;
    manager->GetPlasma(mz[k].point, 1, speedOffset * manager->speedPlasma, 1.5f);
}

void Boss::MuzzleShot() {
    if (Dead || !manager || ix < 0 || static_cast<size_t>(ix) >= mz.size()) return;
    eng::Transform* point = mz[static_cast<size_t>(ix)].point;
    if (!point) return;
    if (type == ThirdBoss || type == EighthBoss || type == TenthBoss) {
        if (EffectPool::use && manager->rocketBlob) {
            EffectPool::Settings s;
            s.pr = point;
            s.pos = point->Position();
            s.anim = manager->rocketBlob;
            s.rotation = static_cast<float>(GetScene().random.Rotation());
            EffectPool::use->SetControllerAdd(s);
        }
        manager->GetRocket(point, bulletDamage, 1);
    }
    if (type == FirstBoss && Manager::use)
        bullet = Manager::use->GetTurelBullet(point->Position(), point->Rotation(), bulletSpeed, false,
                                              bulletDamage, 1.25f, DrawOrders::TurelBullet, false);
}

void Boss::GrowStones() {
    auto freeBorns = [this](std::vector<BossPointBorn*>& out) {
        out.clear();
        for (BossPointBorn* p : borns)
            if (!p->stone || !p->stone->Active) out.push_back(p);
    };
    std::vector<BossPointBorn*> free;
    freeBorns(free);
    if (free.empty() || !manager) return;
    if (!clips.empty()) manager->PlayClip(clips[0]);
    eng::Random& random = GetScene().random;
    const int count = random.Value() > 0.5f ? 2 : 1;
    for (int i = 0; i < count; ++i) {
        if (i > 0) freeBorns(free);
        if (free.empty()) break;
        BossPointBorn* p = free[static_cast<size_t>(random.Range(0, static_cast<int>(free.size())))];
        p->stone = manager->GetStone(p->GetTransform().Position(), manager->stoneSize, bulletDamage, false);
        ++ix;
    }
    manager->GetStoneStart();
}

void Boss::LampFade() {
    if (!animatorEnabled) return;
    const float t = repeatSpeed * GetScene().time.deltaTime;
    for (eng::SpriteRenderer* s : lamp) s->color.a = eng::math::Lerp(s->color.a, 0, t);
}

// --- the fifth boss: seeds of new blocks and radioactive rain ---

void Boss::Seeding() {
    // Also while frozen: the seeds keep coming, one at a time.
    if (!moved || lockFire || !Manager::use) return;
    rateTimeout += GetScene().time.deltaTime;
    if (rateTimeout <= rateOfFire) return;
    rateTimeout = 0;
    Block* cell = Manager::use->GenBlockBoss05();
    if (!cell) return;  // row 16 is full: try again after another pause
    block = cell;
    if (manager && clips.size() > 1) manager->PlayClip(clips[1]);
    if (bornsParent) {
        const eng::Vec2 d = cell->parent->Position() - bornsParent->Position();
        bornsParent->SetRotation(std::atan2(d.y, d.x) * eng::Rad2Deg);
    }
    lockFire = true;
    rateOfFire = GetScene().random.Range(rateOfFireMin, rateOfFireMax);
    StartRoutine(ShotState());
}

eng::Routine Boss::ShotState() {
    // The attack animation: its marked moment releases the shot.
    co_await eng::WaitSeconds(shotDelay);
    AnimShot();
}

void Boss::AnimShot() {
    if (LateAnimShot()) return;
    if (type != FifthBoss || Dead || !bornsParent || !Manager::use) return;
    if (manager && !clips.empty()) manager->PlayClip(clips[0]);
    bullet = Manager::use->GetTurelBullet(bornsParent->Position(), bornsParent->Rotation(), 0, true, 1, 1.25f,
                                          DrawOrders::TurelBullet, false);
    const BallManager* balls = BallManager::use;
    if (EffectPool::use && balls && balls->iceHit) {
        EffectPool::Settings s;
        s.pos = bornsParent->Position();
        s.anim = balls->iceHit;
        s.rotation = static_cast<float>(GetScene().random.Rotation());
        EffectPool::use->SetControllerAdd(s);
    }
    lockFire = false;
}

void Boss::SeedInFlight() {
    // The seed drifts to its cell, still and harmless, and a block grows where it lands.
    if (!bullet || !block || !Manager::use) return;
    const eng::Vec2 to = block->parent->Position();
    bullet->parent->SetPosition(
        MoveTowards(bullet->parent->Position(), to, bulletSpeed * GetScene().time.deltaTime));
    if ((bullet->parent->Position() - to).Length() > 1e-4f) return;
    Manager::use->AddGenBlockBoss(*block);
    bullet->GetObject().SetActive(false);
    bullet = nullptr;
}

void Boss::RadioactiveRain() {
    if (!moved || Freez || comps.empty() || !Manager::use) return;
    tmp += GetScene().time.deltaTime;
    if (tmp <= repeatSpeed) return;
    tmp = 0;
    const PartShot& from =
        comps[static_cast<size_t>(GetScene().random.Range(0, static_cast<int>(comps.size())))];
    if (from.point) Manager::use->GetBulletRadioactiv(from.point->Position(), 1, true);
}

// --- the phase sequencer ---

void Boss::GetScenarios() {
    Scenario& current = scenarios[static_cast<size_t>(index)];
    if (current.complete) return;
    scenariosTimer += GetScene().time.deltaTime;
    if (scenariosTimer <= current.timer) return;
    current.complete = true;
    scenariosTimer = 0;
    StartScenario(current.name);
    scenarioLast = scenarios[static_cast<size_t>(index)].name;
}

void Boss::ScenariosCallback() {
    EndScenario(scenarioLast);
    if (++index >= static_cast<int>(scenarios.size())) {
        for (Scenario& s : scenarios) s.complete = false;
        index = 0;
    }
    scenariosTimer = 0;
    scenarioLast.clear();
}

void Boss::BeginEighthPhase() {
    // The eighth boss's rocket and swarm phases both start on a fresh fire clock, with its alarm.
    rateOfFire = rateOfFireMax;
    rateTimeout = 0;
    tmp = 0;
    if (manager && clips.size() > 4) manager->PlayClip(clips[4]);
}

void Boss::StartScenario(const std::string& name) {
    // A name the sequencer does not know starts nothing and the sequence stays on it.
    if (LateStartScenario(name)) return;
    if (name == "boss_03" && type == ThirdBoss) {
        for (eng::Collider2D* c : coll) c->SetEnabled(false);
        lockFire = true;
        StartRoutine(Boss_03());
    }
    if (name == "boss_08_Rocket" && type == EighthBoss) {
        BeginEighthPhase();
        doWork = true;
        StartRoutine(Wait(RocketPhase));
    }
    if (name == "boss_10_rocket" && type == TenthBoss) StartRoutine(Boss_10_rocket());
    StartSwarmPhase(name);
    if (name == "boss_04" && type == FourthBoss) {
        if (manager) manager->GetStoneStart();
        if (parent) originalPos = parent->localPosition;
        animatorEnabled = false;
        StartRoutine(Boss_04());
    }
}

void Boss::EndScenario(const std::string& name) {
    LateEndScenario(name);
    if (name == "boss_03") lockFire = false;
    EndSwarmPhase(name);
    if (name == "boss_08_Rocket") {
        if (manager && clips.size() > 3) manager->PlayClip(clips[3]);
        doWork = false;
    }
    if (name == "boss_04") {
        ix = 0;
        if (bornsParent) bornsParent->localRotation = static_cast<float>(GetScene().random.Rotation());
        animatorEnabled = moved;
    }
}

eng::Routine Boss::Wait(float timer) {
    float f = 0;
    for (;;) {
        co_await eng::NextFrame();
        if (!Guarded()) continue;
        f += GetScene().time.deltaTime;
        if (f > timer) break;
    }
    ScenariosCallback();
}

void Boss::IceBullets() {
    // Between its rocket phases, quick bullets from its eye.
    if (!moved || Freez || doWork || lockFire || lamp.empty() || !Manager::use) return;
    tmp += GetScene().time.deltaTime;
    if (tmp <= rateOfFire) return;
    eng::Random& random = GetScene().random;
    rateOfFire = random.Range(0.25f * rateOfFireMin, 0.25f * rateOfFireMax);
    tmp = 0;
    if (manager && clips.size() > 1) manager->PlayClip(clips[1]);
    eng::Transform& eye = lamp.front()->GetTransform();
    const BallManager* balls = BallManager::use;
    if (EffectPool::use && balls && balls->iceHit) {
        EffectPool::Settings s;
        s.pr = &eye;
        s.pos = eye.Position();
        s.anim = balls->iceHit;
        s.rotation = static_cast<float>(random.Rotation());
        s.scale = 2;
        EffectPool::use->SetControllerAdd(s);
    }
    Manager::use->GetTurelBullet(eye.Position(), eye.Rotation(), IceBulletSpeed, false, 1, 1.25f,
                                 DrawOrders::TurelBullet, false);
}

bool Boss::Guarded() const { return !stop && !Manager::Lose && moved && !Dead && !Freez; }

eng::Routine Boss::Boss_10_rocket() {
    // The salvo: firing points 0 to 3 one second apart, each only while its part stands.
    float t = 0;
    ix = -1;
    for (;;) {
        co_await eng::NextFrame();
        if (!Guarded()) continue;
        t += GetScene().time.deltaTime;
        if (t <= 1) continue;
        t = 0;
        if (ix++ >= 3) break;
        if (static_cast<size_t>(ix) >= mz.size()) continue;
        const PartShot& shot = mz[static_cast<size_t>(ix)];
        if (!shot.part || shot.part->Dead) continue;
        if (manager && clips.size() > 1) manager->PlayClip(clips[1]);
        FlashFiringPoint(static_cast<size_t>(ix));
    }
    ScenariosCallback();
}

eng::Routine Boss::Boss_03() {
    // The sweep: the boss flies up out of reach, its field comes in and sweeps down the field
    // while the boss returns; the field stays down for its timer, then goes out.
    for (BossAnim* a : anims) a->offset = -0.015f;
    if (audioSource) audioSource->Play();
    bool up = false, got = false;
    float t = 0;
    BossField* field = manager ? manager->bossField : nullptr;
    if (!field || !manager->center || !manager->bottom) {
        ScenariosCallback();
        co_return;
    }
    eng::Transform& self = GetTransform();
    for (;;) {
        co_await eng::NextFrame();
        if (!Guarded()) continue;
        const float dt = GetScene().time.deltaTime;
        const float blink = static_cast<float>(GetScene().time.unscaledTime * repeatSpeed);
        for (eng::SpriteRenderer* s : lamp) s->color = {1, 1, 1, blink - std::floor(blink)};
        const float step = manager->inStartSpeed * dt * 2;
        if (!up) {
            self.SetPosition(MoveTowards(self.Position(), startPoint, step));
            if ((self.Position() - startPoint).Length() < 1e-4f) {
                for (eng::Collider2D* c : coll) c->SetEnabled(true);
                field->Active(true);
                up = true;
            }
            continue;
        }
        const eng::Vec2 home = manager->center->Position(), low = manager->bottom->Position();
        self.SetPosition(MoveTowards(self.Position(), home, step));
        field->parent->SetPosition(MoveTowards(field->parent->Position(), low, step));
        if ((self.Position() - home).Length() > 1e-4f || (field->parent->Position() - low).Length() > 1e-4f)
            continue;
        for (eng::SpriteRenderer* s : lamp) s->color.a = 0;
        for (BossAnim* a : anims) a->offset = 0;
        if (!got) {
            if (audioSource) audioSource->Stop();
            got = true;
        }
        t += dt;
        if (t > field->timer) {
            field->Active(false);
            break;
        }
    }
    ScenariosCallback();
}

eng::Routine Boss::Boss_04() {
    // The quake: the boss shakes, its vents puff steam and from the second puff on every puff
    // drops a stone from above the screen somewhere over the field.
    elapsed = 0;
    float t = 0, f = 1;
    int j = 0;
    const float length = scenarios[static_cast<size_t>(index)].timer * 0.5f;
    eng::Random& random = GetScene().random;
    for (;;) {
        co_await eng::NextFrame();
        if (!Guarded()) continue;
        const float dt = GetScene().time.deltaTime;
        for (eng::SpriteRenderer* s : lamp) s->color.a = eng::math::Lerp(s->color.a, 1, repeatSpeed * dt);
        t += dt;
        if (t > f) {
            f = random.Range(0.1f, 1.0f);
            t = 0;
            std::vector<BossAnim*> idle;
            for (BossAnim* a : anims)
                if (!a->play) idle.push_back(a);
            if (!idle.empty())
                idle[static_cast<size_t>(random.Range(0, static_cast<int>(idle.size())))]->Launch(true);
            if (j == 1 && manager) {
                const float c = InsideUnitCircle(random).x;
                const float scale = random.Range(0.5f, 0.85f);
                manager->GetStone({startPoint.x + c * manager->stoneRadius, startPoint.y}, scale,
                                  bulletDamage, true);
                j = 0;
            }
            ++j;
        }
        elapsed += GetScene().time.unscaledDeltaTime;
        percentComplete = eng::math::Clamp01(elapsed / length);
        const eng::Vec2 r = InsideUnitCircle(random);
        const float shake = manager ? manager->shakePower * 0.5f : 0.5f;
        if (parent) parent->localPosition = originalPos + r * shake;
        if (percentComplete >= 1) {
            if (parent) parent->localPosition = originalPos;
            break;
        }
    }
    ScenariosCallback();
}
