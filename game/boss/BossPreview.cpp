// The boss teaser on the win screen of a location's first level: the location's boss flies in
// along the fight's eased path and wakes, but no fight starts (the boss manager stays inactive,
// so only its lights and sprite sequences run). The win screen opens when it has arrived.
#include "engine/core/Scene.h"
#include "game/boss/Boss.h"
#include "game/boss/BossManager.h"
#include "game/core/BossType.h"
#include "game/ui/GameMessage.h"
#include "game/ui/SoundManager.h"

void BossManager::Preview(int type, std::function<void()> action) {
    const BossTemplate* t = Template(type);
    if (!t) {
        // Nothing to show: the screen opens at once.
        if (action) action();
        return;
    }
    time = 0;
    inStart = false;
    callback = std::move(action);
    if (boss) boss->DestroyBoss();
    boss = Make(*t);
    boss->Setup(*this);
    CalculetePath(boss->startPoint, center ? center->Position() : eng::Vec2{});
    StartRoutine(PreviewFlyIn());
}

eng::Routine BossManager::PreviewFlyIn() {
    SoundManager::Play(previewClip, true);
    while (!inStart) {
        co_await eng::NextFrame();
        if (!boss || !boss->parent) co_return;  // cleared meanwhile
        time = eng::math::Clamp01(time + GetScene().time.unscaledDeltaTime * deltaCurve);
        const float at = inCurve.Evaluate(time);
        boss->parent->SetPosition({curveX.Evaluate(at), curveY.Evaluate(at)});
        if (time < 1) continue;
        // The boss introduces itself ("boss_01" ...); closing its message ends the teaser.
        const int type = boss->type;
        boss->GetStart(false);
        inStart = true;
        eng::Ref<BossManager> self(this);
        GameMessage::Send(
            std::string(EnumNames<BossType>::names[static_cast<size_t>(type)]),
            [self] {
                if (self) self->PreOUT();
            },
            true);
    }
}

void BossManager::PreOUT() {
    std::function<void()> run = std::move(callback);
    callback = nullptr;
    if (run) run();
}
