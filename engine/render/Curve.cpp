/*
 * Keeps keys sorted by time as they are added, which the binary searches in AddKey and Evaluate
 * depend on.
 */
#include "engine/render/Curve.h"

#include <algorithm>

namespace eng {

Curve::Curve(std::initializer_list<Key> keys) {
    for (const Key& k : keys) AddKey(k.time, k.value);
}

void Curve::AddKey(float time, float value) {
    auto it =
        std::lower_bound(keys_.begin(), keys_.end(), time, [](const Key& k, float t) { return k.time < t; });
    if (it != keys_.end() && it->time == time)
        it->value = value;
    else
        keys_.insert(it, {time, value});
}

float Curve::Evaluate(float time) const {
    if (keys_.empty()) return 1;
    // These two end checks guarantee that the search below finds a key on each side of time.
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    auto hi =
        std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Key& k) { return t < k.time; });
    auto lo = hi - 1;
    float span = hi->time - lo->time;
    float f = span > 0 ? (time - lo->time) / span : 0;
    // Keys (0, 2) and (1, 4) at time 0.25 give 2 + 2 * 0.25 = 2.5.
    return lo->value + (hi->value - lo->value) * f;
}

}  // namespace eng
