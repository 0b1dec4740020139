#pragma once
// A colour over normalised time: colour keys and alpha keys, each joined with straight lines
// and flat beyond their ends (the two sets are independent, as artists expect). No keys
// means opaque white.
#include <initializer_list>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class Gradient {
public:
    struct ColorKey {
        float time;
        Color color;  // alpha ignored
    };
    struct AlphaKey {
        float time;
        float alpha;
    };

    Gradient() = default;
    Gradient(std::initializer_list<ColorKey> colors, std::initializer_list<AlphaKey> alphas);
    static Gradient Constant(Color c) { return Gradient({{0, c}}, {{0, c.a}}); }
    static Gradient TwoColors(Color from, Color to) {
        return Gradient({{0, from}, {1, to}}, {{0, from.a}, {1, to.a}});
    }

    Color Evaluate(float time) const;
    const std::vector<ColorKey>& ColorKeys() const { return colors_; }
    const std::vector<AlphaKey>& AlphaKeys() const { return alphas_; }

private:
    std::vector<ColorKey> colors_;
    std::vector<AlphaKey> alphas_;
};

}  // namespace eng
