#include "game/ui/CrystallAwards.h"

#include <string>

#include "engine/anim/AnimationEvents.h"
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

void CrystallAwards::Setup(int i, eng::Vec2 pos) {
    // Short enough for the string's own room: no allocation when a crystal is caught.
    text->SetText("+" + std::to_string(i));
    parent->anchoredPosition = pos;
    obj->SetActive(true);
    animator->Play("IN");
}

void CrystallAwards::End() { obj->SetActive(false); }

bool CrystallAwards::Free() const { return !obj->ActiveSelf(); }

void CrystallAwards::Bind(eng::AnimationEvents& events) {
    events.Add("End", [this] { End(); });
}
