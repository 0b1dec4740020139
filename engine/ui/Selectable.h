#pragma once
// Base of the widgets the player works: interactable (its own flag and every canvas group
// above it), and the tint of its target graphic for the normal, pressed and disabled looks.
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandler.h"

namespace eng {

class Graphic;
class UiSystem;

class Selectable : public PointerHandler {
public:
    bool interactable = true;
    Graphic* targetGraphic = nullptr;  // tinted; the graphic on this object when not set
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    // Its own flag and every group above it.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed_; }

    void Awake() override;
    void OnDisable() override;
    void Update() override;
    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;

protected:
    UiSystem* System() const { return system_; }
    void ApplyTint();

private:
    UiSystem* system_ = nullptr;
    bool pressed_ = false;
};

}  // namespace eng
