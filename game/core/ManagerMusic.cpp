// The gameplay music loop of the manager.
#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "game/core/Manager.h"

namespace {
// The music volume of the settings screen; full until that screen exists.
constexpr float MusicValue = 1.0f;
}  // namespace

void Manager::GetLoopPlay() {
    if (!loop) return;
    StopRoutine(loopRoutine_);
    loopRoutine_ = StartRoutine(LoopPlay());
}

void Manager::GetLoopStop() {
    if (!loop) return;
    StopRoutine(loopRoutine_);
    loopRoutine_ = StartRoutine(LoopStop());
}

eng::Routine Manager::LoopPlay() {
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

eng::Routine Manager::LoopStop() {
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
