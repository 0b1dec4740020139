/*
 * Handles damage to one piece of a boss and what follows when its health runs out. Hit passes the
 * damage to the boss first and then takes it from the part. A once-part then plays a single effect
 * and is switched off, while other parts run BreakUp, which spaces out the explosions, starts
 * Throw and waits for it to set flow before shrinking the part. Dead keeps a broken part from
 * taking damage or breaking twice.
 */
#include "game/boss/BossPart.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/boss/Boss.h"
#include "game/boss/BossDieTrigger.h"
#include "game/boss/BossManager.h"
#include "game/play/EffectPool.h"
#include "game/scene/DrawOrders.h"

void BossPart::Hit(int dmg) {
    if (isTrigger) {
        trigger.Invoke();
        return;
    }
    if (Dead || !boss) return;
    boss->Hit(dmg);
    // A hit that killed the boss ends here: the part keeps its health and dies with the body.
    if (boss->Dead) return;
    // Health may pass below 0: from the default 50, hits of 20 leave 30, 10 and -10, and the third
    // breaks the part.
    value -= dmg;
    if (value > 0) return;
    // Off at once, so nothing strikes the part while it explodes; Throw enables them again as
    // triggers.
    for (eng::Collider2D* c : coll) c->SetEnabled(false);
    Dead = true;
    if (!isOnce) {
        if (reBuildTimer) boss->BuildMuzzle();
        StartRoutine(BreakUp());
        return;
    }
    if (BossManager::use) BossManager::use->PlayClip(clip);
    if (EffectPool::use && onceController && parent) {
        EffectPool::Settings s;
        s.pos = parent->Position();
        s.anim = onceController;
        s.rotation = static_cast<float>(GetScene().random.Rotation());
        s.scale = 2;
        s.sortingOrder = DrawOrders::Effect;
        // The part may be destroyed before the effect calls back, so the callback holds a Ref and
        // tests it instead of using a bare this.
        eng::Ref<BossPart> self(this);
        s.action = [self] {
            if (self) self->DestroyOnce();
        };
        EffectPool::use->SetControllerAdd(s);
    } else {
        // With no effect to call back, the part has to be switched off directly.
        DestroyOnce();
    }
}

void BossPart::Die() {
    if (Dead || !boss) return;
    // Only an unbroken part hands its triggers to the boss; a broken one goes through its own in
    // BreakUp.
    for (BossDieTrigger* t : triggers) boss->dieTriggers.push_back(t);
}

void BossPart::DestroyBoss() { GetScene().Destroy(&GetObject()); }

// Deactivates without destroying, so pointers to the part stay valid until DestroyBoss.
void BossPart::DestroyOnce() { GetObject().SetActive(false); }

eng::Routine BossPart::BreakUp() {
    size_t k = 0;
    // c is the time since the last explosion and g the wait before the next: 0.5 seconds at first,
    // then a random 0.1 to 0.35.
    float c = 0, g = 0.5f;
    eng::Scene& scene = GetScene();
    const BossManager* m = BossManager::use;
    // Explosions one after another over the part's trigger points, then the throw.
    while (c >= 0) {
        // A part with no triggers gets here on the first pass and is thrown at once.
        if (k >= triggers.size()) {
            StartRoutine(Throw());
            c = -1;
            break;
        }
        c += scene.time.deltaTime;
        if (c > g) {
            c = 0;
            g = scene.random.Range(0.1f, 0.35f);
            if (m && !m->deads.empty() && EffectPool::use && triggers[k]->parent) {
                EffectPool::Settings s;
                s.pr = parent;
                s.pos = triggers[k]->parent->Position();
                s.anim =
                    m->deads[static_cast<size_t>(scene.random.Range(0, static_cast<int>(m->deads.size())))];
                s.rotation = static_cast<float>(scene.random.Rotation());
                s.scale = scene.random.Range(0.5f, 1.0f);
                EffectPool::use->SetControllerAdd(s);
                if (!m->expl.empty())
                    BossManager::use->PlayClip(m->expl[static_cast<size_t>(
                        scene.random.Range(0, static_cast<int>(m->expl.size())))]);
            }
            // Advances even when no effect could be shown, or the loop would never reach the
            // throw.
            ++k;
        }
        co_await eng::NextFrame();
    }
    while (!flow) co_await eng::NextFrame();
    while (flow) {
        // The scale shrinks at a steady rate: at the default flowSpeed of 3, a scale of 1 is gone
        // in a third of a second.
        const float s = eng::math::MoveTowards(parent->localScale.x, 0, flowSpeed * scene.time.deltaTime);
        parent->localScale = {s, s};
        if (s <= 0) {
            GetObject().SetActive(false);
            co_return;
        }
        co_await eng::NextFrame();
    }
}

eng::Routine BossPart::Throw() {
    // Off the boss, keeping where it is in the world, with a body of its own.
    parent->SetParent(nullptr, true);
    auto* body = GetObject().AddComponent<eng::Rigidbody2D>();
    body->SetInterpolation(eng::RigidbodyInterpolation2D::Interpolate);
    body->SetUseAutoMass(true);
    body->SetGravityScale(0);
    body->SetLinearDrag(0.5f);
    body->SetAngularDrag(1.5f);
    // Thrown pieces pass through the field: they are scenery now.
    for (eng::Collider2D* c : coll) {
        c->SetTrigger(true);
        c->SetEnabled(true);
    }
    co_await eng::EndOfFrame();
    body->AddTorque(forceSpeed, eng::ForceMode2D::Impulse);
    // Without forceTR the part flies along world +x. forceSpeed sets both the push and the spin.
    body->AddForce((forceTR ? forceTR->Right() : eng::Vec2{1, 0}) * forceSpeed, eng::ForceMode2D::Impulse);
    // Set last, so BreakUp starts shrinking only after the impulses are applied.
    flow = true;
}
