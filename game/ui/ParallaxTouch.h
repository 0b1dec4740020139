#pragma once
// The parallax's own interface element: a clear full-screen picture at the bottom of the HUD that
// hands one-finger drags to the backdrop's parallax. It draws nothing and sits under every other
// widget, so buttons keep their taps; the paddle reads its finger on its own and is not affected.
#include "engine/ui/PointerHandler.h"

class ParallaxTouch : public eng::PointerHandler {
public:
    unsigned PointerKinds() const override { return eng::PointerDrag; }
    void OnBeginDrag(const eng::PointerEvent& e) override;
    void OnDrag(const eng::PointerEvent& e) override;
    void OnEndDrag(const eng::PointerEvent& e) override;

private:
    int Touches() const;
};
