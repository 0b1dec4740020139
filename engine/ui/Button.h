#pragma once
// A button: a click on it (down and up on the same button, no drag taken elsewhere) raises
// clickSound and then onClick, while it is interactable.
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace eng {

class Button : public Selectable {
public:
    Event<> onClick;
    Event<> clickSound;  // hook for the audio layer, raised just before onClick

    // Raises the click as a tap would (scene wiring, tests, the developer console).
    void Click();

    unsigned PointerKinds() const override { return PointerDown | PointerUp | PointerClick; }
    void OnPointerClick(const PointerEvent& e) override;
};

}  // namespace eng
