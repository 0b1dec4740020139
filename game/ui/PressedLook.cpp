/*
 * Polls the button on each update and sets the label from `labelRest`, not from its current place,
 * so the drop never accumulates.
 */
#include "game/ui/PressedLook.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

void PressedLook::Update() {
    if (!button) return;
    const bool down = button->IsPressed();
    if (face && normal && pressed) face->sprite = down ? pressed : normal;
    if (label) label->anchoredPosition = labelRest + eng::Vec2{0, down ? -labelDrop : 0};
}
