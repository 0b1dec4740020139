/*
 * Samples a colour at a given time from two independent key lists, one for red, green and blue and
 * one for alpha. SetKeys sorts both lists, and Evaluate depends on that order because Sample finds
 * the neighbouring keys by binary search. The two results are joined only at the end.
 */
#include "engine/anim/Gradient.h"

#include <algorithm>

namespace eng {

namespace {

// Index of the first key later than time, with keys sorted by time.
template <class Key>
size_t UpperKey(const std::vector<Key>& keys, float time) {
    // A key exactly at the time does not count as later: with keys at 0, 0.5 and 1, a time of 0.5
    // gives index 2.
    auto it =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    return static_cast<size_t>(it - keys.begin());
}

// Shared by colour and alpha: pick or blend the neighbours of time.
template <class Key, class Value, class Get, class Blend>
Value Sample(const std::vector<Key>& keys, float time, GradientMode mode, Value fallback, Get get,
             Blend blend) {
    if (keys.empty()) return fallback;
    if (time <= keys.front().time) return get(keys.front());
    if (time >= keys.back().time) return get(keys.back());
    // A time strictly between the first and last keys puts hi at 1 or above and below the key
    // count, so both neighbours exist.
    size_t hi = UpperKey(keys, time);
    const Key& k0 = keys[hi - 1];
    const Key& k1 = keys[hi];
    // With keys at 0, 0.5 and 1, a time of 0.2 takes the value of the key at 0.5, and so does 0.5
    // itself, where that key has become k0.
    if (mode == GradientMode::Fixed) return time == k0.time ? get(k0) : get(k1);
    float span = k1.time - k0.time;
    // For keys at 0.2 and 0.6, a time of 0.3 gives 0.1 / 0.4 = 0.25.
    float t = span > 0 ? (time - k0.time) / span : 1.0f;
    return blend(get(k0), get(k1), t);
}

}  // namespace

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys,
                   GradientMode m)
    : mode(m) {
    SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

// A single key holds at every time. The alpha needs a key of its own because Evaluate ignores the
// one inside the colour.
Gradient Gradient::Solid(Color color) { return Gradient({{color, 0}}, {{color.a, 0}}); }

Gradient Gradient::TwoColor(Color start, Color end) {
    return Gradient({{start, 0}, {end, 1}}, {{start.a, 0}, {end.a, 1}});
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    colorKeys_ = std::move(colorKeys);
    alphaKeys_ = std::move(alphaKeys);
    // Stable, so keys at equal times keep the order given. Two inner keys at one time make a hard
    // edge when blending: the colour runs up to the first and continues from the second.
    std::stable_sort(colorKeys_.begin(), colorKeys_.end(),
                     [](const GradientColorKey& a, const GradientColorKey& b) { return a.time < b.time; });
    std::stable_sort(alphaKeys_.begin(), alphaKeys_.end(),
                     [](const GradientAlphaKey& a, const GradientAlphaKey& b) { return a.time < b.time; });
}

Color Gradient::Evaluate(float time) const {
    Color rgb = Sample(
        colorKeys_, time, mode, Color::White(), [](const GradientColorKey& k) { return k.color; },
        [](Color a, Color b, float t) { return Color::Lerp(a, b, t); });
    float alpha = Sample(
        alphaKeys_, time, mode, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; },
        [](float a, float b, float t) { return a + (b - a) * t; });
    return {rgb.r, rgb.g, rgb.b, alpha};
}

}  // namespace eng
