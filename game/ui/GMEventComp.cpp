/*
 * Plays the panel from opening to closing. Open fills and shows it and starts Run, which waits,
 * calls Shake to start the effects, calls Step once a frame until both have finished, and ends in
 * AnimEnd. The shake and the sparks each have a clock, `elapsed` and `sparkTime_`; a clock at its
 * limit means that its effect is idle.
 */
#include "game/ui/GMEventComp.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Manager.h"

namespace {
// Canvas units between the middle and a spark at the end of its flight.
constexpr float SparkDistance = 260;
}  // namespace

void GMEventComp::Open(std::string_view str, const eng::Sprite* ico, std::function<void()> callback,
                       bool isBoss) {
    (isBoss ? boss : icon)->sprite = ico;
    if (title) title->GetObject().SetActive(!isBoss);
    if (icon) icon->GetObject().SetActive(!isBoss);
    if (boss) boss->GetObject().SetActive(isBoss);
    if (cross) cross->SetActive(isBoss);
    action = std::move(callback);
    if (title) title->SetText(str);
    // Stays raised while the panel plays; AnimEnd lowers it.
    Manager::IsAdvisor = true;
    elapsed = duration;  // no shake yet
    sparkTime_ = SparkTime;
    for (eng::RectTransform* s : particle) s->GetObject().SetActive(false);
    if (panel) panel->SetActive(true);
    StartRoutine(Run(this));
}

// With the default duration the panel closes about 0.25 + 1 + 0.7 = 1.95 s after opening, as the
// shake outlasts the 0.8 s of sparks.
eng::Routine GMEventComp::Run(GMEventComp* self) {
    co_await eng::WaitRealtime(ShakeAt);
    self->Shake();
    while (self->elapsed < self->duration || self->sparkTime_ < SparkTime) {
        co_await eng::NextFrame();
        self->Step(self->GetScene().time.unscaledDeltaTime);
    }
    co_await eng::WaitRealtime(HoldAfter);
    self->AnimEnd();
}

void GMEventComp::Shake() {
    // The resting place is read before the first offset is applied, since Step measures every
    // offset from it.
    if (tr) originalPos = tr->anchoredPosition;
    elapsed = 0;
    sparkTime_ = 0;
    eng::Random& random = GetScene().random;
    // One angle for each spark, matched by index with `particle`.
    sparkAngles_.resize(particle.size());
    for (std::size_t i = 0; i < particle.size(); ++i) {
        particle[i]->GetObject().SetActive(true);
        particle[i]->anchoredPosition = {};
        sparkAngles_[i] = random.Range(0.0f, 6.2831853f);
    }
}

void GMEventComp::Step(float dt) {
    if (elapsed < duration && tr) {
        elapsed += dt;
        percentComplete = std::clamp(elapsed / duration, 0.0f, 1.0f);
        // A random point in the unit disc, smaller as the shake dies down.
        eng::Random& random = GetScene().random;
        // The square root spreads the points evenly over the disc; a plain random radius would
        // crowd them at the centre.
        const float a = random.Range(0.0f, 6.2831853f), r = std::sqrt(random.Range(0.0f, 1.0f));
        // Halfway through, the offset is at most 14 * (1 - 0.5) = 7 units at the default power.
        tr->anchoredPosition =
            originalPos + eng::Vec2{std::cos(a) * r, std::sin(a) * r} * (power * (1 - percentComplete));
        if (percentComplete >= 1) tr->anchoredPosition = originalPos;
    }
    if (sparkTime_ < SparkTime) {
        sparkTime_ += dt;
        const float k = std::clamp(sparkTime_ / SparkTime, 0.0f, 1.0f);
        // Fast at first, then slowing: at k = 0.5 a spark is already 260 * 0.75 = 195 units out.
        const float out = SparkDistance * (1 - (1 - k) * (1 - k));
        for (std::size_t i = 0; i < particle.size() && i < sparkAngles_.size(); ++i) {
            particle[i]->anchoredPosition = {std::cos(sparkAngles_[i]) * out,
                                             std::sin(sparkAngles_[i]) * out};
            if (auto* img = particle[i]->GetObject().GetComponent<eng::Image>()) img->color.a = 1 - k;
        }
        if (k >= 1)
            for (eng::RectTransform* s : particle) s->GetObject().SetActive(false);
    }
}

void GMEventComp::AnimEnd() {
    Manager::IsAdvisor = false;
    if (panel) panel->SetActive(false);
    // The action is taken out and the member emptied before the call, so an action that opens this
    // panel again can store its own without losing it.
    std::function<void()> run = std::move(action);
    action = nullptr;
    if (run) run();
}

bool GMEventComp::Showing() const { return panel && panel->ActiveSelf(); }
