#pragma once
// What animation clips can drive on a component besides the transform and the active flag.
// Renderers and widgets implement the ones they have, so the animation module needs no
// knowledge of them.
#include <string_view>

#include "engine/core/Math.h"

namespace eng {

class ColorTarget {
public:
    virtual ~ColorTarget() = default;
    virtual Color GetColor() const = 0;
    virtual void SetColor(Color color) = 0;
};

class SpriteTarget {
public:
    virtual ~SpriteTarget() = default;
    // Unknown names leave the current sprite and return false.
    virtual bool SetSpriteByName(std::string_view name) = 0;
};

class FillTarget {
public:
    virtual ~FillTarget() = default;
    virtual float GetFillAmount() const = 0;
    virtual void SetFillAmount(float amount) = 0;
};

}  // namespace eng
