/*
 * Turns a time into a colour by finding the keys on either side of it and blending linearly
 * between them. The constructor sorts both key lists by time, and Evaluate runs the same search
 * once over each list, so colour and alpha may have keys at different times.
 */
#include "engine/render/Gradient.h"

#include <algorithm>

namespace eng {

Gradient::Gradient(std::initializer_list<ColorKey> colors, std::initializer_list<AlphaKey> alphas)
    : colors_(colors), alphas_(alphas) {
    // Locate relies on ascending times. Being stable, the sort keeps keys of equal time in the
    // order given, which makes a hard step possible between two of them.
    std::stable_sort(colors_.begin(), colors_.end(),
                     [](const ColorKey& a, const ColorKey& b) { return a.time < b.time; });
    std::stable_sort(alphas_.begin(), alphas_.end(),
                     [](const AlphaKey& a, const AlphaKey& b) { return a.time < b.time; });
}

namespace {

// Index of the key at or before t and the blend toward the next one.
template <class Key>
void Locate(const std::vector<Key>& keys, float t, size_t& index, float& blend) {
    index = 0;
    blend = 0;
    if (t <= keys.front().time) return;
    if (t >= keys.back().time) {
        index = keys.size() - 1;
        return;
    }
    while (index + 1 < keys.size() && keys[index + 1].time <= t) ++index;
    // The early returns leave t before the last key, so index + 1 exists here. With keys at 0.2
    // and 0.6, t = 0.3 gives a blend of 0.25.
    float span = keys[index + 1].time - keys[index].time;
    blend = span > 0 ? (t - keys[index].time) / span : 0;
}

}  // namespace

Color Gradient::Evaluate(float time) const {
    Color out = Color::White();
    size_t i;
    float f;
    if (!colors_.empty()) {
        Locate(colors_, time, i, f);
        Color a = colors_[i].color;
        Color b = i + 1 < colors_.size() ? colors_[i + 1].color : a;
        out = Color::Lerp(a, b, f);
    }
    // Drops whatever alpha the colour keys carried.
    out.a = 1;
    if (!alphas_.empty()) {
        Locate(alphas_, time, i, f);
        float a = alphas_[i].alpha;
        float b = i + 1 < alphas_.size() ? alphas_[i + 1].alpha : a;
        out.a = a + (b - a) * f;
    }
    return out;
}

}  // namespace eng
