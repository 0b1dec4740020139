/*
 * Forwards drag callbacks to the current Parallax together with the finger count read at that
 * moment. Parallax decides whether the count allows a move; without an input system it is 0, which
 * Parallax ignores.
 */
#include "game/ui/ParallaxTouch.h"

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "game/ui/Parallax.h"

int ParallaxTouch::Touches() const {
    const eng::Input* input = GetScene().GetSystem<eng::Input>();
    return input ? input->TouchCount() : 0;
}

void ParallaxTouch::OnBeginDrag(const eng::PointerEvent& e) {
    if (Parallax::use) Parallax::use->BeginDrag(e.position, Touches());
}

void ParallaxTouch::OnDrag(const eng::PointerEvent& e) {
    if (Parallax::use) Parallax::use->Drag(e.position, Touches());
}

void ParallaxTouch::OnEndDrag(const eng::PointerEvent&) {
    if (Parallax::use) Parallax::use->EndDrag(Touches());
}
