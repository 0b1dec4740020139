#pragma once
// A window that opens with a short scale-and-fade each time it is shown, on unscaled time so it
// also runs over a paused game.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace eng {
class CanvasGroup;
}

class PopIn : public eng::Component {
public:
    static constexpr float Duration = 0.18f;
    static constexpr float FromScale = 0.85f;

    eng::CanvasGroup* group = nullptr;  // faded in; none: only the scale

    void OnEnable() override;

private:
    static eng::Routine Open(PopIn* self);
};
