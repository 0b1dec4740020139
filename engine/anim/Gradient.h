#pragma once
// A colour over 0..1 from separate colour and alpha keys, as trails, lines and particles use
// it. Outside the keys the end colours hold; with no keys the gradient is opaque white.
#include <vector>

#include "engine/core/Math.h"

namespace eng {

struct GradientColorKey {
    Color color;  // alpha ignored; alpha comes from the alpha keys
    float time = 0;
};

struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;
};

enum class GradientMode {
    Blend,  // linear between keys
    Fixed,  // each key's value holds back to the previous key (no blending)
};

class Gradient {
public:
    Gradient() = default;
    Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys,
             GradientMode mode = GradientMode::Blend);

    static Gradient Solid(Color color);
    static Gradient TwoColor(Color start, Color end);

    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    Color Evaluate(float time) const;

    const std::vector<GradientColorKey>& ColorKeys() const { return colorKeys_; }
    const std::vector<GradientAlphaKey>& AlphaKeys() const { return alphaKeys_; }
    GradientMode mode = GradientMode::Blend;

private:
    std::vector<GradientColorKey> colorKeys_;
    std::vector<GradientAlphaKey> alphaKeys_;
};

}  // namespace eng
