// The boss manager's victory sequence: the die overlay's white-out with the big explosion, the
// debris thrown apart, the eleventh boss taking over from the tenth, and the reward and win
// screen for every other boss.
#include <algorithm>
#include <cstdio>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/boss/Boss.h"
#include "game/boss/BossManager.h"
#include "game/core/BossType.h"
#include "game/core/Manager.h"
#include "game/play/EffectPool.h"
#include "game/progress/LocationManager.h"
#include "game/scene/DrawOrders.h"
#include "game/ui/Alert.h"
#include "game/ui/GMEvent.h"
#include "game/ui/Localization.h"

namespace {
constexpr int TenthBoss = 9;
constexpr float ExplosionRadius = 10;
constexpr float BigBoomScale = 3.5f;
constexpr int FirstWinCrystals = 20, RepeatWinCrystals = 1;
}  // namespace

void BossManager::Die() {
    if (inDie) return;
    if (glow) glow->GetObject().SetActive(true);
    if (Manager::use) Manager::use->Border(false);
    inDie = true;
    Manager::IsAdvisor = true;
    if (!dieHover || dieHover->GetObject().ActiveSelf()) return;
    color.a = 0;
    dieHover->color = color;
    dieHover->GetObject().SetActive(true);
    for (ProjectilePool<Rocket>* pool : {&rockets, &plasmas})
        for (Rocket* r : pool->items) r->RemoveRocket(false);
    StartRoutine(DieOverlay());
}

eng::Routine BossManager::DieOverlay() {
    // The overlay's animation: a flash to white, the big explosion at its peak, the debris while
    // it is still white, then it clears on real time (the win screen may pause the game).
    float t = 0;
    while (t < dieOverlayIn) {
        t += GetScene().time.unscaledDeltaTime;
        color.a = eng::math::Clamp01(t / dieOverlayIn);
        dieHover->color = color;
        co_await eng::NextFrame();
    }
    Boom();
    co_await eng::NextFrame();
    BuildDead();
    t = 0;
    while (t < dieOverlayOut) {
        t += GetScene().time.unscaledDeltaTime;
        color.a = 1 - eng::math::Clamp01(t / dieOverlayOut);
        dieHover->color = color;
        co_await eng::NextFrame();
    }
}

void BossManager::Boom() {
    PlayClip(dieClip);
    if (!boss || !EffectPool::use || !bigBoom) return;
    EffectPool::Settings s;
    s.pos = boss->center ? boss->center->Position() : boss->GetTransform().Position();
    s.anim = bigBoom;
    s.rotation = static_cast<float>(GetScene().random.Rotation());
    s.scale = BigBoomScale;
    s.sortingOrder = DrawOrders::Effect;
    EffectPool::use->SetControllerAdd(s);
}

void BossManager::BuildDead() {
    if (!boss) return;
    Boss* dead = boss;
    dead->Clear();
    if (dead->parts) StartRoutine(Explode(dead->parts->GetTransform().Position()));
    if (dead->type == TenthBoss && final) {
        boss = Make(*final);
        boss->prevBoss = dead;
        boss->Setup(*this);
        inStart = true;
        inDie = false;
        Manager::InGame = true;
        Manager::Win = false;
        return;
    }
    StartRoutine(Victory());
}

eng::Routine BossManager::Explode(eng::Vec2 at) {
    co_await eng::EndOfFrame();
    eng::PhysicsWorld* world = eng::PhysicsWorld::Of(GetScene());
    if (!world || !Manager::use) co_return;
    std::vector<eng::Collider2D*> hits;
    world->Queries().OverlapCircleAll(at, ExplosionRadius, hits, Manager::use->bossMask);
    std::vector<eng::Rigidbody2D*> pushed;
    for (eng::Collider2D* c : hits) {
        eng::Rigidbody2D* body = c->GetObject().GetComponentInParent<eng::Rigidbody2D>();
        if (!body || std::find(pushed.begin(), pushed.end(), body) != pushed.end()) continue;
        pushed.push_back(body);
        const eng::Vec2 dir = (c->GetBounds().center - at).Normalized();
        body->AddForce(dir * force);
    }
}

eng::Routine BossManager::Victory() {
    if (LocationManager::use) LocationManager::use->BossDie();
    co_await eng::WaitSeconds(winDelay);
    // The win screen fades the boss backdrop back to the level's.
    LocationManager::Money = lastState <= 0 ? FirstWinCrystals : RepeatWinCrystals;
    if (winMenuOpen) winMenuOpen();
}

void BossManager::WinCallback() {
    Manager::IsAdvisor = false;
    HideDieOverlay();
    // Only the first win of a boss is celebrated, as only it pays the full crystals.
    if (lastState > 0) return;
    char name[24];
    std::snprintf(name, sizeof name, "boss_%02d_hull", last + 1);
    auto* render = GetScene().GetSystem<eng::RenderSystem>();
    const eng::Sprite* picture = render ? render->Atlas().Find(name) : nullptr;
    eng::Ref<BossManager> self(this);
    GMEvent::Add(
        "", picture,
        [self] {
            if (self) self->ToAlert();
        },
        true);
}

void BossManager::ToAlert() {
    // The tenth location's level ends with the last boss: the whole route is done.
    const bool final =
        last == static_cast<int>(BossType::boss_10) || last == static_cast<int>(BossType::boss_11);
    Alert::Show(Localization::Get(final ? "boos.completed" : "boos.dead"), Localization::Get("ok"), false,
                nullptr, AlertType::blue);
}
