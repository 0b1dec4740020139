/*
 * Steps a level towards 1 or 0 once a frame and caps it at the music setting, which is read afresh
 * each time, so a change in the settings shows on the fade's next step.
 */
#include "game/core/MusicFade.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "game/ui/Settings.h"

namespace MusicFade {

eng::Routine In(eng::AudioSource* loop, eng::Scene* scene, float rate) {
    loop->SetIgnoreListenerPause(true);
    loop->SetVolume(0);
    loop->Play();
    float f = 0;
    for (;;) {
        f = eng::math::MoveTowards(f, 1, rate * scene->time.unscaledDeltaTime);
        const float volume = eng::math::Clamp(f, 0.0f, Settings::musicValue);
        loop->SetVolume(volume);
        // The exact comparison works because Clamp returns the bound itself. With a setting of 0.5
        // and a rate of 1, the fade ends after about half a second.
        if (volume == Settings::musicValue) co_return;
        co_await eng::NextFrame();
    }
}

eng::Routine Out(eng::AudioSource* loop, eng::Scene* scene, float rate) {
    float f = Settings::musicValue;
    for (;;) {
        f = eng::math::MoveTowards(f, 0, rate * scene->time.unscaledDeltaTime);
        const float volume = eng::math::Clamp(f, 0.0f, Settings::musicValue);
        loop->SetVolume(volume);
        if (volume == 0) {
            loop->Stop();
            co_return;
        }
        co_await eng::NextFrame();
    }
}

}  // namespace MusicFade
