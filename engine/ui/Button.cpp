/*
 * Pointer clicks go through Click, which notifies clickSound, onClick and then the UI system, or
 * nothing when disabled.
 */
#include "engine/ui/Button.h"

#include "engine/ui/UiSystem.h"

namespace eng {

void Button::Click() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    clickSound();
    onClick();
    if (System()) System()->buttonClicked(*this);
}

void Button::OnPointerClick(const PointerEvent&) { Click(); }

}  // namespace eng
