/*
 * Passes a tap to the owning dropdown, if set, with its index.
 */
#include "engine/ui/DropdownItem.h"

#include "engine/ui/Dropdown.h"

namespace eng {

void DropdownItem::OnPointerClick(const PointerEvent&) {
    if (owner) owner->Choose(index);
}

}  // namespace eng
