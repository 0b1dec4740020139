/*
 * Decides whether the widget can be used and colours its target graphic to match. Pointer events
 * and disabling change pressed_, and ApplyTint picks the colour from the current state, again on
 * each Update.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"

namespace eng {

void Selectable::Awake() {
    system_ = GetScene().GetSystem<UiSystem>();
    if (!targetGraphic) targetGraphic = GetObject().GetComponent<Graphic>();
    WantUpdate(true);  // the look follows groups that turn interactable off at any time
}

// Walks from this object up to the root. Disabled groups are skipped. A group's own interactable
// flag is checked before ignoreParentGroups, which only cuts off the groups above it.
bool Selectable::IsInteractable() const {
    if (!interactable) return false;
    for (const Transform* t = &GetTransform(); t; t = t->Parent()) {
        CanvasGroup* g = t->GetObject().GetComponent<CanvasGroup>();
        if (!g || !g->Enabled()) continue;
        if (!g->interactable) return false;
        if (g->ignoreParentGroups) break;
    }
    return true;
}

void Selectable::ApplyTint() {
    if (!targetGraphic) return;
    targetGraphic->tint = !IsInteractable() ? disabledColor : pressed_ ? pressedColor : normalColor;
}

void Selectable::Update() { ApplyTint(); }

void Selectable::OnDisable() {
    pressed_ = false;
    ApplyTint();
}

void Selectable::OnPointerDown(const PointerEvent&) {
    pressed_ = IsInteractable();
    ApplyTint();
}

void Selectable::OnPointerUp(const PointerEvent&) {
    pressed_ = false;
    ApplyTint();
}

}  // namespace eng
