#pragma once
// A check box: a click flips isOn; the check mark graphic shows while on.
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace eng {

class Toggle : public Selectable {
public:
    Graphic* checkmark = nullptr;
    Event<bool> onValueChanged;
    Event<> clickSound;

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void Awake() override;
    void Update() override;
    unsigned PointerKinds() const override { return PointerDown | PointerUp | PointerClick; }
    void OnPointerClick(const PointerEvent& e) override;

private:
    void ShowCheckmark();
    bool isOn_ = false;
};

}  // namespace eng
