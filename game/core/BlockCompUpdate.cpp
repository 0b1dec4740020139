// The per-frame life of a block: the hit flash, blinking, the radioactive drip and the
// animations.
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Block.h"
#include "game/core/BlockComp.h"
#include "game/core/Manager.h"
#include "game/play/BulletRadioactiv.h"
#include "game/play/Simple2DAnimatorController.h"

void BlockComp::MyUpdate() {
    if (!obj || !obj->ActiveSelf()) return;
    const float dt = GetScene().time.deltaTime;
    // At a fade of 3 per second a full flash is gone in a third of a second.
    if (add && color.a > 0) {
        const float fade = Manager::use ? Manager::use->addFader : 3;
        color.a = eng::math::MoveTowards(color.a, 0, fade * dt);
        add->color = color;
    }
    if (isBlink && hover && hover->sprite) {
        blinkTimeout += dt;
        // Each period the overlay jumps to full white and then fades to blinkColorA. With the
        // defaults it falls from 1 to 0.5 at 3 per second, about 0.17 s of the 0.2 s period.
        if (blinkTimeout > blinkTime) {
            blinkTimeout = 0;
            hover->color = eng::Color::White();
        }
        hover->color.a = eng::math::MoveTowards(hover->color.a, blinkColorA, blinkTimeFade * dt);
    }
    if (isRadioactiv && !locker && Manager::GameStarted) Radioactiv(dt);
    if (animBody) MyAnim();
    if (isGlitch) {
        blinkTimeout += dt;
        if (blinkTimeout > blinkTime) MyAnimGlitch();
    }
}

// Takes the seconds passed, or a large value from Hit to force a try. The clock is reset before
// the checks, so a frozen cell or a refusal costs a whole further period.
void BlockComp::Radioactiv(float f) {
    if (locker) return;
    time += f;
    if (time > radioactivTimerTMP) {
        time = 0;
        if (block && !block->Ice() && Manager::use && Manager::use->CheckRadioactiv(*block)) isAnim = true;
    }
    if (isAnim) MyAnim();
}

// Serves both the looping body clip and the drip. For a radioactive block one pass ends the
// animation; otherwise it wraps to frame 0.
void BlockComp::MyAnim() {
    const Simple2DAnimatorDataList* clip = controller ? controller->First() : nullptr;
    if (!clip || clip->sprites.empty()) {
        isAnim = false;
        return;
    }
    clip->Tick(timeout, ix, GetScene().time.deltaTime);
    if (ix > clip->LastFrame()) {
        ix = 0;
        if (isRadioactiv) {
            isAnim = isBlob = false;
            toAnim->sprite = nullptr;
            return;
        }
    }
    // The marked frame can last several updates; isBlob limits it to one drop.
    if (clip->Marked(ix) && !isBlob) {
        isBlob = true;
        if (Manager::use && bulletPoint)
            Manager::use->GetBulletRadioactiv(bulletPoint->Position(), -1, false);
    }
    toAnim->sprite = clip->sprites[static_cast<size_t>(ix)];
}

void BlockComp::MyAnimGlitch() {
    const Simple2DAnimatorDataList* clip = controller ? controller->First() : nullptr;
    if (!clip || clip->sprites.empty()) return;
    clip->Tick(timeout, ix, GetScene().time.deltaTime);
    // The end of the clip starts a new random pause, and MyUpdate stops calling until it is over.
    if (ix > clip->LastFrame()) {
        ix = 0;
        blinkTime = GetScene().random.Range(5.0f, 15.0f);
        blinkTimeout = 0;
    }
    toAnim->sprite = clip->sprites[static_cast<size_t>(ix)];
}
