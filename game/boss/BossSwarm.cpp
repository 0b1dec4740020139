// The swarm attacks. The second boss's regular shot flashes every firing point it still has and
// sends one fighter from each, looping out on the point's own side. The eighth boss stops its ice
// bullets, its hangar bay swells with light and lets out two fighters, one looping to each side,
// then the phase ends after three seconds of play. The tenth boss sends one fighter from each
// flank at once and goes on with its sequence. The fighters outlive the shot or the phase; they
// burst when the boss dies.
#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "game/boss/Boss.h"
#include "game/boss/BossManager.h"
#include "game/boss/BossPart.h"
#include "game/boss/SwarmManager.h"
#include "game/play/Platform.h"

namespace {

constexpr int EighthBoss = 7, TenthBoss = 9;
constexpr float SwarmPhase = 3;       // seconds of play the eighth boss's phase lasts
constexpr float HatchCharge = 0.8f;   // the bay glows up this long before the fighters leave
constexpr float HatchSwell = 0.45f;   // and grows by this share of its size
constexpr std::size_t HatchLamp = 1;  // the eighth boss's second lamp is its hangar bay

}  // namespace

void Boss::StartSwarmPhase(const std::string& name) {
    if (name == "boss_08_Swarm" && type == EighthBoss) {
        BeginEighthPhase();
        lockFire = true;
        StartRoutine(Wait(SwarmPhase));
        StartRoutine(SwarmLaunch());
    } else if (name == "boss_10_swarm" && type == TenthBoss) {
        if (manager && clips.size() > 2) manager->PlayClip(clips[2]);
        for (std::size_t i = 0; i < 2 && i < transforms.size(); ++i) {
            const eng::Vec2 from = transforms[i]->Position();
            LaunchSwarm(from, from.x > 0 ? -1 : 1);
        }
        // The phase ends at once: the sequencer moves on in the next frame.
        StartRoutine(Wait(0));
    }
}

void Boss::EndSwarmPhase(const std::string& name) {
    if (name != "boss_08_Swarm") return;
    if (manager && clips.size() > 3) manager->PlayClip(clips[3]);
    lockFire = false;
}

eng::Routine Boss::SwarmLaunch() {
    // The launch animation: the bay swells and brightens, the fighters leave at its peak and it
    // settles again. It pauses with the fight.
    eng::SpriteRenderer* hatch = lamp.size() > HatchLamp ? lamp[HatchLamp] : nullptr;
    const eng::Vec2 rest = hatch ? hatch->GetTransform().localScale : eng::Vec2{1, 1};
    float t = 0;
    bool launched = false;
    while (t < 2 * HatchCharge) {
        co_await eng::NextFrame();
        if (!Guarded()) continue;
        t += GetScene().time.deltaTime;
        if (!launched && t >= HatchCharge) {
            launched = true;
            SwarmShot();
        }
        const float k = 1 - std::abs(t / HatchCharge - 1);  // 0 -> 1 at the launch -> 0
        if (hatch) {
            hatch->GetTransform().localScale = rest * (1 + HatchSwell * std::max(0.0f, k));
            hatch->color.a = 0.55f + 0.45f * std::max(0.0f, k);
        }
    }
    if (hatch) hatch->GetTransform().localScale = rest;
}

void Boss::SwarmShot() {
    if (Dead) return;
    if (manager && clips.size() > 2) manager->PlayClip(clips[2]);
    const eng::Vec2 from = lamp.size() > HatchLamp ? lamp[HatchLamp]->GetTransform().Position()
                           : center                ? center->Position()
                                                   : GetTransform().Position();
    LaunchSwarm(from, 1);
    LaunchSwarm(from, -1);
}

void Boss::SwarmVolley() {
    if (mz.empty()) return;
    if (manager && !clips.empty()) manager->PlayClip(clips[0]);
    for (std::size_t k = 0; k < mz.size(); ++k)
        if (mz[k].point && !(mz[k].part && mz[k].part->Dead))
            FlashThenRelease(k, manager ? manager->muzzleFlash : nullptr, &Boss::SwarmFrom);
}

void Boss::SwarmFrom(std::size_t k) {
    // The part may have broken while its flash played.
    if (Dead || k >= mz.size() || !mz[k].point || (mz[k].part && mz[k].part->Dead)) return;
    const eng::Vec2 from = mz[k].point->Position();
    LaunchSwarm(from, from.x > 0 ? 1 : -1);
}

void Boss::LaunchSwarm(eng::Vec2 from, int inver) {
    if (SwarmManager::use && Platform::use)
        SwarmManager::use->Add(from, Platform::use->parent, SwarmType::random, inver);
}
