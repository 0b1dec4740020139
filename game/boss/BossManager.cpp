#include "game/boss/BossManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "game/boss/Boss.h"
#include "game/core/DangerAnimBord.h"
#include "game/core/Manager.h"
#include "game/ui/GameplayMenu.h"

namespace {
// The music volume of the settings screen; full until that screen exists.
constexpr float MusicValue = 1.0f;
constexpr int PathSegments = 100;
}  // namespace

void BossManager::ResetClassState() {
    use = nullptr;
    Active = false;
    noFreez = false;
}

void BossManager::Init() {
    use = this;
    if (inCurve.Empty()) inCurve = eng::AnimationCurve::EaseInOut(0, 0, 1, 1);
    // Normal speed when thawed, a standstill when fully frozen.
    if (freezCurve.Empty()) freezCurve = eng::AnimationCurve::EaseInOut(0, 1, 1, 0);
    // The boss field joins here with the third boss's attacks.
}

const BossTemplate* BossManager::Template(int type) const {
    for (const BossTemplate& t : bosses)
        if (static_cast<int>(t.type) == type) return &t;
    return nullptr;
}

void BossManager::Setup(int type, int count) {
    if (bord) bord->Open();
    isBord = false;
    time = 0;
    lastState = count;
    last = type;
    inDie = false;
    color.a = 0;
    HideDieOverlay();
    Active = true;
    inStart = false;
    const BossTemplate* t = Template(type);
    if (!t) {
        eng::Log::Error("BossManager: no template for boss " + std::to_string(type + 1));
        return;
    }
    boss = Make(*t);
    boss->Setup(*this);
    CalculetePath(boss->startPoint, center ? center->Position() : eng::Vec2{});
}

void BossManager::CalculetePath(eng::Vec2 startPos, eng::Vec2 endPos) {
    spiral = {startPos, endPos};
    path.clear();
    path.reserve(PathSegments + 2);
    path.push_back(startPos);
    for (int j = 1; j <= PathSegments; ++j)
        path.push_back(startPos + (endPos - startPos) * (static_cast<float>(j) / PathSegments));
    path.push_back(endPos);
    std::vector<eng::Keyframe> xs, ys;
    const float n = static_cast<float>(path.size());
    for (size_t i = 0; i < path.size(); ++i) {
        xs.push_back({static_cast<float>(i) / n, path[i].x, 0, 0});
        ys.push_back({static_cast<float>(i) / n, path[i].y, 0, 0});
    }
    curveX = eng::AnimationCurve(std::move(xs));
    curveY = eng::AnimationCurve(std::move(ys));
}

void BossManager::MyUpdate() {
    if (boss) boss->ToBlink();
    if (!Active) return;
    if (boss) boss->MyUpdate();
    if (!inStart) FlyIn();
    // The boss rockets, plasma shots and stones step here with the attacks that fire them.
}

void BossManager::FlyIn() {
    if (!boss || !boss->parent) return;
    const float dt = GetScene().time.unscaledDeltaTime;
    time = eng::math::Clamp01(time + dt * deltaCurve);
    const float at = inCurve.Evaluate(time);
    boss->parent->SetPosition({curveX.Evaluate(at), curveY.Evaluate(at)});
    GameplayMenu* hud = GameplayMenu::use;
    if (time > 0.5f) {
        if (!isBord) {
            GetLoopPlay();
            if (bord) bord->Exit();
            isBord = true;
        }
        if (hud) hud->AdjastBossBar(dt * barSpeed);
    }
    const bool barFull = !hud || hud->BossBarValue() >= hud->BossBarMax();
    if (time >= 1 && barFull) {
        if (Manager::use) Manager::use->LevelStartComplete();
        boss->GetStart(true);
        inStart = true;
    }
}

void BossManager::Clear() {
    if (loop) loop->Stop();
    StopRoutine(loopRoutine_);
    StopAllRoutines();
    freezCount = 0;
    inDie = false;
    Active = false;
    if (boss) boss->DestroyBoss();
    boss = nullptr;
    HideDieOverlay();
    if (glow) glow->GetObject().SetActive(false);
    // The pooled rockets and stones are destroyed here with the attacks that make them.
}

void BossManager::Hit(int dmg) {
    if (boss) boss->Hit(dmg);
}

void BossManager::Freezed() {
    ++freezCount;
    if (boss) boss->Freezed();
}

void BossManager::FreezOut() {
    --freezCount;
    if (freezCount <= 0 && boss) boss->FreezOut();
}

void BossManager::GetStarted() {
    if (boss) boss->GetStarted();
}

void BossManager::GeStop() {
    if (boss) boss->GetStop();
}

void BossManager::BulletCallback() {
    if (boss) boss->BulletCallback();
}

void BossManager::DieStones() {
    // The fourth boss's stones are put away here once its attacks are in the game.
}

void BossManager::PlayClip(const Clip& clip) const {
    if (clip && source) source->PlayOneShot(clip);
}

void BossManager::HideDieOverlay() {
    if (!dieHover) return;
    color.a = 0;
    dieHover->color = color;
    dieHover->GetObject().SetActive(false);
}

// --- the boss music ---

void BossManager::GetLoopPlay() {
    if (!loop) return;
    StopRoutine(loopRoutine_);
    loopRoutine_ = StartRoutine(LoopPlay());
}

void BossManager::GetLoopStop() {
    if (!loop) return;
    StopRoutine(loopRoutine_);
    loopRoutine_ = StartRoutine(LoopStop());
}

eng::Routine BossManager::LoopPlay() {
    loop->SetIgnoreListenerPause(true);
    loop->SetVolume(0);
    loop->Play();
    float f = 0;
    for (;;) {
        f = eng::math::MoveTowards(f, 1, loopPlay * GetScene().time.unscaledDeltaTime);
        const float volume = eng::math::Clamp(f, 0.0f, MusicValue);
        loop->SetVolume(volume);
        if (volume == MusicValue) co_return;
        co_await eng::NextFrame();
    }
}

eng::Routine BossManager::LoopStop() {
    float f = MusicValue;
    for (;;) {
        f = eng::math::MoveTowards(f, 0, loopStop * GetScene().time.unscaledDeltaTime);
        const float volume = eng::math::Clamp(f, 0.0f, MusicValue);
        loop->SetVolume(volume);
        if (volume == 0) {
            loop->Stop();
            co_return;
        }
        co_await eng::NextFrame();
    }
}
