#pragma once
// One option of an open drop-down list (or, with index -1, the blocker behind it).
#include "engine/ui/PointerHandler.h"

namespace eng {

class Dropdown;

class DropdownItem : public PointerHandler {
public:
    Dropdown* owner = nullptr;
    int index = -1;

    unsigned PointerKinds() const override { return PointerDown | PointerUp | PointerClick; }
    void OnPointerClick(const PointerEvent& e) override;
};

}  // namespace eng
