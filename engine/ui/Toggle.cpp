/*
 * Holds an on/off value that clicks flip, and sets the check mark from it again on each Update, so
 * a mark assigned or switched elsewhere falls back in step.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace eng {

void Toggle::Awake() {
    Selectable::Awake();
    ShowCheckmark();
}

void Toggle::Update() {
    Selectable::Update();
    ShowCheckmark();
}

void Toggle::ShowCheckmark() {
    if (checkmark) checkmark->SetEnabled(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowCheckmark();
}

// An unchanged value returns early, so listeners hear real changes only, after the mark is set.
void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    SetIsOnWithoutNotify(on);
    onValueChanged(on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (!IsInteractable()) return;
    clickSound();
    SetIsOn(!isOn_);
}

}  // namespace eng
