/*
 * Swaps sprites and sorting orders on the renderers it is given and fades the overlay copies with
 * a routine that takes one step a frame. Init publishes the instance through `use`. IsFader is set
 * when a fade starts and dropped when its routine ends, and Fader checks it first.
 */
#include "game/ui/Background.h"

#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"

void Background::Init() { use = this; }

// The maker is dropped after its one call, so later calls return the stored sprite, and a maker
// that gave null is not tried again.
const eng::Sprite* Background::Picture(BG& entry) {
    if (!entry.background && entry.make) {
        entry.background = entry.make();
        entry.make = nullptr;
    }
    return entry.background;
}

// A type without an entry leaves the renderers as they are; with duplicates the last match wins.
void Background::Switch(BackgroundType type) {
    for (BG& entry : list) {
        if (entry.type != type) continue;
        if (backgroundHover) {
            backgroundHover->sprite = entry.backgroundHover;
            backgroundHover->sortingOrder = entry.sortingOrder;
        }
        if (background) {
            background->sprite = Picture(entry);
            background->sortingOrder = entry.sortingOrder;
        }
    }
}

void Background::Fader(BackgroundType type, std::function<void()> complete) {
    if (IsFader || !backgroundCopy) return;
    IsFader = true;
    // A half-shown overlay counts as shown: alpha 0.4 gives target 0.
    const float target = backgroundCopy->color.a > 0 ? 0.0f : 1.0f;
    for (BG& entry : list) {
        if (entry.type != type) continue;
        backgroundCopy->sprite = Picture(entry);
        if (backgroundHoverCopy) backgroundHoverCopy->sprite = entry.backgroundHover;
    }
    StartRoutine(Fading(this, target, std::move(complete)));
}

eng::Routine Background::Fading(Background* self, float target, std::function<void()> complete) {
    for (;;) {
        // At fade 2, a frame of 0.1 s moves alpha by 0.2, so a whole fade takes about half a
        // second.
        const float step = self->fade * self->GetScene().time.unscaledDeltaTime;
        for (eng::SpriteRenderer* copy : {self->backgroundCopy, self->backgroundHoverCopy})
            if (copy) copy->color.a = eng::math::MoveTowards(copy->color.a, target, step);
        if (self->backgroundCopy->color.a == target) break;
        co_await eng::NextFrame();
    }
    // Runs while IsFader is still set, so a Fader call made from inside `complete` is dropped.
    if (complete) complete();
    self->IsFader = false;
}

void Background::FaderClear() {
    for (eng::SpriteRenderer* copy : {backgroundCopy, backgroundHoverCopy}) {
        if (!copy) continue;
        copy->color = eng::Color(1, 1, 1, 0);
        copy->sprite = nullptr;
    }
    IsFader = false;
}

void Background::MakeSoon(BackgroundType type) { StartRoutine(MakeNextFrame(this, type)); }

eng::Routine Background::MakeNextFrame(Background* self, BackgroundType type) {
    co_await eng::NextFrame();
    for (BG& entry : self->list)
        if (entry.type == type) self->Picture(entry);
}
