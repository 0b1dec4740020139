/*
 * Drives a row's purchase glow from one clock. Open restarts the coroutine In, which calls Apply
 * each frame to set the beam, the spark and the row's glow from the elapsed time. AnimEnd puts
 * everything out and hides the object, both at the natural end and when UpgradeBlock::Clear cuts
 * the run short.
 */
#include "game/progress/UpgradeEvent.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/progress/UpgradeBlock.h"

void UpgradeEvent::Init() {
    if (in.Empty()) {
        // Up quickly, a short hold, then a slow fade: the glow lingers on what was bought.
        in = eng::AnimationCurve({{0, 0}, {0.15f, 1}, {0.4f, 1}, {1.1f, 0}});
        in.SetLinearTangents();
    }
    Line();
}

void UpgradeEvent::Line() {
    if (line) {
        eng::RectTransform& r = line->Rect();
        const eng::Vec2 mid = (startPoint + endPoint) * 0.5f;
        r.Place({0.5f, 0.5f}, mid, {std::fabs(endPoint.x - startPoint.x), r.sizeDelta.y});
        line->type = eng::ImageType::Filled;
        line->fillMethod = eng::FillMethod::Horizontal;
        // The beam fills from the side startPoint is on: start x 200 and end x -100 give a width
        // of 300, filled from the right.
        line->fillOrigin = startPoint.x > endPoint.x ? eng::FillOrigin::Right : eng::FillOrigin::Left;
    }
    if (spark) spark->Rect().anchoredPosition = startPoint;
}

void UpgradeEvent::Open() {
    GetObject().SetActive(true);
    // A run still going is stopped, or two would set the same colours.
    StopRoutine(routine_);
    Apply(0);
    routine_ = StartRoutine(In(this));
}

bool UpgradeEvent::Playing() const { return GetObject().ActiveSelf() && routine_ != 0; }

void UpgradeEvent::Apply(float time) {
    barColor = eng::math::Clamp01(in.Evaluate(time));
    // At speed 1.6 the spark is at 0.8 after 0.5 s and, having started over, at 0.12 after 0.7 s.
    offset = std::fmod(time * speed, 1.0f);
    if (line) {
        // The beam shoots out over the rise and then fades with the glow.
        const float rise = in.Keys().size() > 1 ? in.Keys()[1].time : 0;
        line->fillAmount = rise > 0 ? eng::math::Clamp01(time / rise) : 1;
        line->color = eng::Color(color.r, color.g, color.b, barColor);
    }
    if (spark) {
        spark->Rect().anchoredPosition = eng::Vec2::Lerp(startPoint, endPoint, offset);
        spark->color = eng::Color(1, 1, 1, barColor);
    }
    if (upgrade) upgrade->Glow(eng::Color(color.r, color.g, color.b, barColor));
}

eng::Routine UpgradeEvent::In(UpgradeEvent* self) {
    const float end = self->in.EndTime();
    for (float t = 0; t < end; t += self->GetScene().time.unscaledDeltaTime) {
        self->Apply(t);
        co_await eng::NextFrame();
    }
    // Cleared first, so that AnimEnd does not stop the coroutine that is calling it.
    self->routine_ = 0;
    self->AnimEnd();
}

void UpgradeEvent::AnimEnd() {
    StopRoutine(routine_);
    routine_ = 0;
    barColor = 0;
    if (line) line->color.a = 0;
    if (spark) spark->color.a = 0;
    if (upgrade) upgrade->Glow(eng::Color(color.r, color.g, color.b, 0));
    GetObject().SetActive(false);
}
