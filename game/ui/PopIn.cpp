/*
 * Each enable starts a routine that rewrites scale and alpha frame by frame until the time is up.
 */
#include "game/ui/PopIn.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/CanvasGroup.h"

void PopIn::OnEnable() { StartRoutine(Open(this)); }

eng::Routine PopIn::Open(PopIn* self) {
    eng::Transform& t = self->GetObject().GetTransform();
    for (float elapsed = 0;; elapsed += self->GetScene().time.unscaledDeltaTime) {
        const float k = std::min(elapsed / Duration, 1.0f);
        // Eased out: quick at first, settling gently.
        const float e = 1 - (1 - k) * (1 - k);
        // Halfway through, k = 0.5 gives e = 0.75 and a scale of 0.9625.
        const float s = FromScale + (1 - FromScale) * e;
        t.localScale = {s, s};
        if (self->group) self->group->alpha = e;
        // Tested after the writes, so the full size and alpha are set before the routine ends.
        if (k >= 1) co_return;
        co_await eng::NextFrame();
    }
}
