#pragma once
// The finger on the prize wheel: a drag around its centre is followed, and letting go while it
// still sweeps round hands the wheel the finger's turning speed (a flick). A finger that stopped
// before it let go flicks nothing.
#include "engine/ui/PointerHandler.h"

namespace eng {
class RectTransform;
}
class Roulette;

class WheelFlick : public eng::PointerHandler {
public:
    static constexpr float Smoothing = 0.5f;   // weight of the newest sample of the speed
    static constexpr float StillAfter = 0.1f;  // seconds without a move: the finger stopped

    Roulette* roulette = nullptr;
    eng::RectTransform* wheel = nullptr;  // its centre is the axis

    unsigned PointerKinds() const override { return eng::PointerDrag; }
    void OnBeginDrag(const eng::PointerEvent& e) override;
    void OnDrag(const eng::PointerEvent& e) override;
    void OnEndDrag(const eng::PointerEvent& e) override;

    float Speed() const { return speed_; }  // degrees per second, counter-clockwise positive

private:
    float AngleOf(eng::Vec2 screen) const;

    float angle_ = 0;
    double at_ = 0;
    float speed_ = 0;
};
