/*
 * Plays the first clip of an animation asset by copying its sprites to the main renderer and the
 * glow. Launch resets the playback state and starts or stops it; MyUpdate then has to run each
 * frame to advance the index, finish a one-shot clip and count down the timeout.
 */
#include "game/boss/BossAnim.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "game/play/Simple2DAnimatorController.h"
#include "game/ui/Settings.h"
#include "game/ui/SoundManager.h"

void BossAnim::Show(const eng::Sprite* s) {
    if (sprite) sprite->sprite = s;
    if (glow) glow->sprite = s;
}

void BossAnim::Launch(bool value, std::function<void()> callback, float timer) {
    timeout = timer;
    action = std::move(callback);
    Show(spriteStart);
    t = 0;
    const Simple2DAnimatorDataList* c = controller ? controller->First() : nullptr;
    i = revirse && c ? c->LastFrame() : 0;
    if (value) {
        SoundManager::Play(clip);
        if (source) {
            source->SetVolume(Settings::soundValue);
            source->Play();
        }
    } else {
        if (source) source->Stop();
        timeout = 0;
    }
    play = value;
}

void BossAnim::MyUpdate() {
    if (!play) return;
    const Simple2DAnimatorDataList* c = controller ? controller->First() : nullptr;
    if (!c || c->sprites.empty()) return;
    const float dt = GetScene().time.deltaTime * speed;
    t += dt;
    // With a step of 0.04 and an offset of -0.015 the picture changes after 0.025 scaled seconds,
    // at most once per call.
    if (t > c->step + offset) {
        t = 0;
        i += revirse ? -1 : 1;
    }
    if (i > c->LastFrame() || i < 0) {
        i = 0;
        play = c->loop;
        if (!play) {
            // A one-shot clip ends on its end picture and tells its owner once.
            std::function<void()> done = std::move(action);
            // Emptied before the call, so a callback that launches again keeps its new action.
            action = nullptr;
            if (done) done();
            Show(spriteEnd);
            return;
        }
    }
    Show(c->sprites[static_cast<size_t>(i)]);
    if (timeout > 0) {
        timeout -= GetScene().time.deltaTime;
        // This Launch passes no callback, so a timed stop drops the pending action uncalled.
        if (timeout < 0) Launch(false);
    }
}
