/*
 * Keeps keys sorted by time and blends between the two around a given time. The constructor and
 * AddKey maintain the order that Evaluate's binary search relies on. Tangents are stored in the
 * keys and worked out only when a preset is called, so a preset must be applied again after keys
 * are added.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {

namespace {
bool ByTime(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }
}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    std::stable_sort(keys_.begin(), keys_.end(), ByTime);
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve({{timeStart, value, 0, 0}, {timeEnd, value, 0, 0}});
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    AnimationCurve curve({{timeStart, valueStart, 0, 0}, {timeEnd, valueEnd, 0, 0}});
    curve.SetLinearTangents();
    return curve;
}

// With zero tangents the blend is slow near the ends: from 0 to 1 over one second, the value at
// 0.25 s is about 0.156.
AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    return AnimationCurve({{timeStart, valueStart, 0, 0}, {timeEnd, valueEnd, 0, 0}});
}

void AnimationCurve::AddKey(Keyframe key) {
    auto at = std::upper_bound(keys_.begin(), keys_.end(), key, ByTime);
    keys_.insert(at, key);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    // These two returns also serve the search below: time is now strictly between the end keys, so
    // both hi and hi - 1 exist.
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // First key later than time; the segment is [hi - 1, hi].
    auto hi = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& k0 = *(hi - 1);
    const Keyframe& k1 = *hi;
    const float span = k1.time - k0.time;
    if (span <= 0) return k1.value;
    // Tested before the blend, where an infinite slope would give infinities or NaN. One infinite
    // side is enough to make a step.
    if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;
    const float s = (time - k0.time) / span;
    const float s2 = s * s, s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    // Slopes are per second, so they are scaled by the span. Halfway from (0 s, 0) to (2 s, 10)
    // with slopes of 5 this is 0 + 1.25 + 5 - 1.25 = 5.
    return h00 * k0.value + h10 * span * k0.outTangent + h01 * k1.value + h11 * span * k1.inTangent;
}

void AnimationCurve::SetLinearTangents() {
    for (size_t i = 0; i < keys_.size(); ++i) {
        if (i > 0) {
            float span = keys_[i].time - keys_[i - 1].time;
            // Keys at the same time get slope 0 instead of a division by zero.
            keys_[i].inTangent = span > 0 ? (keys_[i].value - keys_[i - 1].value) / span : 0;
        }
        if (i + 1 < keys_.size()) {
            float span = keys_[i + 1].time - keys_[i].time;
            keys_[i].outTangent = span > 0 ? (keys_[i + 1].value - keys_[i].value) / span : 0;
        }
    }
}

void AnimationCurve::SetSmoothTangents() {
    for (size_t i = 0; i < keys_.size(); ++i) {
        float slope = 0;
        if (i > 0 && i + 1 < keys_.size()) {
            float span = keys_[i + 1].time - keys_[i - 1].time;
            // Keys at 0, 1 and 3 s with values 0, 4 and 6 give the middle one a slope of 6 / 3 =
            // 2.
            slope = span > 0 ? (keys_[i + 1].value - keys_[i - 1].value) / span : 0;
        }
        keys_[i].inTangent = keys_[i].outTangent = slope;
    }
}

void AnimationCurve::SetStepTangents() {
    for (auto& k : keys_) k.inTangent = k.outTangent = std::numeric_limits<float>::infinity();
}

}  // namespace eng
