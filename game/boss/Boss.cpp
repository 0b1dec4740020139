#include "game/boss/Boss.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/boss/BossAnim.h"
#include "game/boss/BossDieTrigger.h"
#include "game/boss/BossManager.h"
#include "game/boss/BossPart.h"
#include "game/boss/SwarmManager.h"
#include "game/core/Manager.h"
#include "game/play/EffectPool.h"
#include "game/play/EffectPoolController.h"
#include "game/play/Laser.h"
#include "game/play/Platform.h"
#include "game/play/TurelBullet.h"
#include "game/scene/DrawOrders.h"
#include "game/ui/GameMessage.h"
#include "game/ui/GameplayMenu.h"
#include "game/ui/Settings.h"

namespace {

constexpr int FourthBoss = 3;
constexpr int FifthBoss = 4;
constexpr int SixthBoss = 5;
constexpr int SeventhBoss = 6;
constexpr int EighthBoss = 7;
constexpr int TenthBoss = 9;
constexpr int EleventhBoss = 10;
constexpr float FinalFadeRate =
    0.5f;  // the tenth boss's debris fades out this fast before the eleventh speaks

eng::Vec2 InsideUnitCircle(eng::Random& random) {
    for (;;) {
        const eng::Vec2 p{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
        if (p.SqrLength() <= 1) return p;
    }
}

}  // namespace

void Boss::Setup(BossManager& bossManager) {
    manager = &bossManager;
    LateSetupFirst();
    if (type == FourthBoss) {
        for (eng::SpriteRenderer* s : lamp) s->color.a = 0;
        for (BossAnim* a : anims) a->Launch(false);
        if (bornsParent) bornsParent->localRotation = static_cast<float>(GetScene().random.Rotation());
    }
    BossManager::noFreez = false;
    BuildMuzzle();
    for (MovedBG& m : moveds) m.saved = m.target->textureOffset;
    eng::Random& random = GetScene().random;
    rateOfFire = random.Range(rateOfFireMin, rateOfFireMax);
    blinkTime = random.Range(0.1f, 0.7f);
    if (parts) {
        parts->SetActive(false);
        parts->GetTransform().localRotation = static_cast<float>(random.Rotation());
    }
    color.a = 0;
    if (type == EleventhBoss) {
        StartRoutine(FinalEntry());
    } else if (parent) {
        const float half = based ? based->WorldBounds().Size().y / 2 : 0;
        startPoint = {0, Manager::screenRamka[2].y + half};
        parent->SetPosition(startPoint);
    }
    ApplyColor();
    LateSetup();
}

void Boss::GetStart(bool bar) {
    LateWake();
    if (bar && GameplayMenu::use) GameplayMenu::use->SetupBossBar(HP, HP);
    // The fourth boss's sequences are steam puffs of its quake; every other boss's lights run.
    if (type != FourthBoss)
        for (BossAnim* a : anims)
            if (a->wake) a->Launch(true);
    if (audioSource && type == FifthBoss) audioSource->Play();
    toStart = true;
}

void Boss::GetStarted() {
    moved = true;
    run = true;
    // The fourth boss's quake keeps its state machine off.
    const bool quaking =
        type == FourthBoss && !scenarios.empty() && scenarios[static_cast<size_t>(index)].complete;
    if (!quaking) animatorEnabled = true;
}

void Boss::GetStop() {
    moved = false;
    animatorEnabled = false;
}

void Boss::ToBlink() {
    const float dt = GetScene().time.unscaledDeltaTime;
    if (!blinks.empty()) {
        blinkTimeout += dt * blinkTimer;
        if (blinkTimeout > blinkTime) {
            eng::Random& random = GetScene().random;
            colorBlink.a = random.Range(0.15f, 1.0f);
            blinkTime = random.Range(0.1f, 0.7f);
            blinkTimeout = 0;
        }
        for (eng::SpriteRenderer* s : blinks)
            s->color = eng::Color::Lerp(s->color, colorBlink, dt * blinkSpeed);
    }
    if (Dead) return;
    for (BossAnim* a : anims) {
        a->speed = animSpeed;
        a->MyUpdate();
    }
}

void Boss::MyUpdate() {
    if (stop) return;
    EffectPool::alpha = alpha;
    if (audioSource) audioSource->SetVolume(Settings::soundValue);
    if (Dead) {
        LateDeathStep();
        DeathStep();
        return;
    }
    if (!Freez) MoveTextures();
    IdleMotion();
    if (moved) FireClock();
    if (type == FifthBoss) {
        Seeding();
        SeedInFlight();
        RadioactiveRain();
    }
    if (type == EighthBoss) IceBullets();
    const float dt = GetScene().time.deltaTime;
    color.a = eng::math::Lerp(color.a, 0, dt * (manager ? manager->fadeHit : 2));
    // While the seventh boss is away only its muzzle shows where it was hit.
    if (type == SeventhBoss && lockFire) {
        if (!comps.empty() && comps[0].muzzle) comps[0].muzzle->color = {1, 1, 1, color.a};
    } else {
        ApplyColor();
    }
    if (!scenarios.empty() && moved && !Freez) GetScenarios();
    if (type == FourthBoss) LampFade();
    LateStep();
}

void Boss::IdleMotion() {
    // The idle state: a slow figure-of-eight sway of the body under the root, which stands
    // still until the first launch and slows to a halt while the boss is frozen.
    if (!body || !animatorEnabled) return;
    swayTime += GetScene().time.deltaTime * animSpeed;
    const float w = 2 * eng::Pi / swayPeriod;
    body->localPosition = {sway.x * std::sin(w * swayTime), sway.y * std::sin(2 * w * swayTime)};
}

void Boss::ApplyColor() {
    // The flash tints every glowing sprite toward `color` by its alpha: 1 is flat white.
    for (eng::SpriteRenderer* s : toGlow) {
        s->flashColor = {color.r, color.g, color.b, 1};
        s->flashAmount = color.a;
    }
}

void Boss::Hit(int dmg) {
    // The eighth boss takes damage only while its rocket phase runs.
    if (Dead || (type == EighthBoss && !doWork)) return;
    if (GameplayMenu::use) GameplayMenu::use->AdjastBossBar(-dmg);
    if (!GameplayMenu::use || GameplayMenu::use->BossBarValue() <= 0) {
        Die();
        return;
    }
    color.a = 1;
}

void Boss::Freezed() {
    Freez = true;
    if (!workFreez) StartRoutine(FreezRamp());
}

void Boss::FreezOut() {
    Freez = false;
    if (!workFreez) StartRoutine(FreezRamp());
}

eng::Routine Boss::FreezRamp() {
    workFreez = true;
    for (;;) {
        const float step = GetScene().time.deltaTime * (manager ? manager->freezSpeed : 0.75f);
        freezTime = eng::math::Clamp01(freezTime + (Freez ? step : -step));
        // The seventh boss's laser phase drives the speed itself.
        if (type != SeventhBoss || index != 1)
            animSpeed = manager && !manager->freezCurve.Empty() ? manager->freezCurve.Evaluate(freezTime)
                                                                : 1 - freezTime;
        if ((Freez && freezTime >= 1) || (!Freez && freezTime <= 0)) break;
        co_await eng::NextFrame();
    }
    workFreez = false;
}

void Boss::Die() {
    if (Dead) return;
    if (audioSource && type == FifthBoss) audioSource->Stop();
    if (laser) laser->Clear();
    if (bullet) bullet->Clear();
    bullet = nullptr;
    if (Manager::use)
        for (TurelBullet* b : Manager::use->turelBullets) b->Clear();
    if (SwarmManager::use) SwarmManager::use->RemoveSwarm();
    Manager::InGame = false;
    if (Manager::use) Manager::use->WinBoss();
    deadTime = 0.5f;
    elapsed = 0;
    Dead = true;
    if (parent) originalPos = parent->localPosition;
    for (eng::Collider2D* c : coll) c->SetEnabled(false);
    for (PartShot& c : comps)
        if (c.part) c.part->Die();
    for (BossPart* p : bossParts) p->Die();
    animatorEnabled = false;
    if (type == FourthBoss)
        for (BossAnim* a : anims) a->Launch(false);
    if (manager) {
        if (type == FourthBoss) manager->DieStones();
        manager->GetLoopStop();
    }
}

void Boss::DeathStep() {
    eng::Scene& scene = GetScene();
    const float dt = scene.time.unscaledDeltaTime;
    const BossManager* m = manager;
    const eng::Vec2 c = center ? center->Position() : GetTransform().Position();
    if (parts) parts->GetTransform().SetPosition(c);
    if (m && m->glow) m->glow->GetTransform().SetPosition(c);
    color = {1, 1, 1, eng::math::MoveTowards(color.a, 1, dt * (m ? m->fadeOut : 0.75f))};
    ApplyColor();
    elapsed += dt;
    percentComplete = eng::math::Clamp01(elapsed / (m ? m->durationDie : 5));
    if (parent) {
        const eng::Vec2 r = InsideUnitCircle(scene.random);
        parent->localPosition = originalPos + r * (m ? m->shakePower : 1) * percentComplete;
    }
    if (color.a >= 1) {
        stop = true;
        if (manager) manager->Die();
    }
    deadTimeout += dt;
    if (deadTimeout > deadTime) {
        deadTimeout = 0;
        deadTime = scene.random.Range(0.1f, 0.35f);
        Burst();
    }
}

void Boss::Burst() {
    if (dieTriggers.empty() || !manager) return;
    eng::Random& random = GetScene().random;
    const int count = static_cast<int>(dieTriggers.size());
    const int n = eng::math::Clamp(random.Range(min, std::max(count, min + 1)), min, max);
    triggers.clear();
    for (int i = 0; i < n; ++i) triggers.push_back(dieTriggers[static_cast<size_t>(random.Range(0, count))]);
    if (!expl.empty())
        manager->PlayClip(expl[static_cast<size_t>(random.Range(0, static_cast<int>(expl.size())))]);
    if (!EffectPool::use || manager->deads.empty()) return;
    for (BossDieTrigger* t : triggers) {
        if (!t->parent) continue;
        EffectPool::Settings s;
        s.pr = parent;
        s.pos = t->parent->Position() + InsideUnitCircle(random) * t->radius;
        s.anim =
            manager->deads[static_cast<size_t>(random.Range(0, static_cast<int>(manager->deads.size())))];
        s.rotation = static_cast<float>(random.Rotation());
        s.scale = random.Range(0.5f, 1.0f);
        s.sortingOrder = DrawOrders::Effect;
        EffectPool::use->SetControllerAdd(s);
    }
}

void Boss::Clear() {
    if (parent) parent->GetObject().SetActive(false);
    if (parts) parts->SetActive(true);
}

void Boss::DestroyBoss() {
    eng::Scene& scene = GetScene();
    // Pooled effects playing on the boss go back to the pool instead of dying with it.
    std::vector<EffectPoolController*> effects;
    GetObject().GetComponentsInChildren(effects, true);
    for (BossPart* p : bossParts) p->GetObject().GetComponentsInChildren(effects, true);
    if (parts) parts->GetComponentsInChildren(effects, true);
    for (EffectPoolController* e : effects) e->Clear();
    // Off at once: until the end of the frame nothing of it may collide, explode or run a
    // routine that attaches a new effect to what is about to go.
    for (BossPart* p : bossParts) p->GetObject().SetActive(false);
    if (parts) parts->SetActive(false);
    GetObject().SetActive(false);
    for (BossPart* p : bossParts)
        if (p) p->DestroyBoss();
    bossParts.clear();
    comps.clear();
    mz.clear();
    if (parts) scene.Destroy(parts);
    parts = nullptr;
    scene.Destroy(&GetObject());
}

void Boss::BuildMuzzle() {
    // The firing points in use: those on the body and those whose part still stands.
    mz.clear();
    for (const PartShot& c : comps)
        if (!c.part || !c.part->Dead) mz.push_back(c);
}

void Boss::BulletCallback() {
    // The sixth and tenth bosses' jaw bullets make the paddle glitch.
    if (type == SixthBoss || type == TenthBoss) {
        if (Platform::use) Platform::use->Glich(Platform::use->glichTime);
        return;
    }
    // A stone of the fourth boss ended: when the last counted one is gone, it may grow more.
    if (type != FourthBoss) return;
    if (ix-- <= 1) {
        ix = 0;
        rateTimeout = 0;
        lockFire = false;
    }
}

eng::Routine Boss::FinalEntry() {
    // The eleventh boss is already where the tenth stood: it is out of reach until it speaks.
    for (eng::Collider2D* c : coll) c->SetEnabled(false);
    GetStart(true);
    std::vector<eng::SpriteRenderer*> debris;
    if (prevBoss && prevBoss->parts) prevBoss->parts->GetComponentsInChildren(debris, true);
    float level = 1;
    for (;;) {
        co_await eng::NextFrame();
        level = eng::math::MoveTowards(level, 0, GetScene().time.deltaTime * FinalFadeRate);
        bool allClear = true;
        for (eng::SpriteRenderer* s : debris) {
            allClear = allClear && s->color.a <= 0;
            s->color = {1, 1, 1, level};
        }
        if (allClear) break;
    }
    if (manager) manager->HideDieOverlay();
    if (Platform::use && Platform::use->parent) Platform::use->parent->GetObject().SetActive(false);
    if (Manager::use) Manager::use->Border(true);
    if (prevBoss) prevBoss->DestroyBoss();
    prevBoss = nullptr;
    // The last boss is introduced as it comes; closing its message starts the fight.
    eng::Ref<Boss> self(this);
    GameMessage::Send(
        GameMessage::Key("boss_11"),
        [self] {
            if (self) self->DoSetup();
        },
        true);
}

void Boss::DoSetup() { StartRoutine(FinalStart()); }

eng::Routine Boss::FinalStart() {
    co_await eng::EndOfFrame();
    Manager::GameStarted = false;
    BossManager::Active = true;
    if (Platform::use) {
        Platform::use->ResetPlatform();
        if (Platform::use->parent) Platform::use->parent->GetObject().SetActive(true);
    }
    if (Manager::use) Manager::use->LevelStartComplete();
    if (Platform::use) Platform::use->lockControls = false;
    Manager::IsAdvisor = false;
    if (manager) manager->GetLoopPlay();
    for (eng::Collider2D* c : coll) c->SetEnabled(true);
}
