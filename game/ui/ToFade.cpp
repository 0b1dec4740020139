/*
 * Drives the alphas of a list of graphics from one progress value. Get has to run before a fade,
 * since Apply multiplies the alphas recorded there and changes nothing while the lists are empty.
 * Anim sets up a run and hands it to the manager, and Step advances it until Callback ends it.
 */
#include "game/ui/ToFade.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "game/core/Manager.h"

namespace {

void Collect(eng::Transform& at, std::vector<eng::Graphic*>& out) {
    if (auto* g = at.GetObject().GetComponent<eng::Graphic>()) out.push_back(g);
    for (eng::Transform* child : at.Children()) Collect(*child, out);
}

}  // namespace

void ToFade::Anim(bool fadeOut, std::function<void()> callback) {
    if (!fadeOut && !Active)
        for (eng::Graphic* g : graphics) g->color.a = 0;
    action = std::move(callback);
    Active = true;
    isOut = fadeOut;
    value = fadeOut ? 1.0f : 0.0f;
    if (Manager::use) Manager::use->AnimToFade(*this);
}

void ToFade::Step(float unscaledDelta) {
    // At speed 2 a step of 0.1 seconds moves the value by 0.2. The clamp lands it on exactly 0 or
    // 1, which the equality tests below rely on.
    value = std::clamp(value + (isOut ? -unscaledDelta : unscaledDelta) * speed, 0.0f, 1.0f);
    Apply();
    if ((isOut && value == 0) || (!isOut && value == 1)) Callback();
}

void ToFade::Callback() {
    // The action may start another fade on this group: take it out first.
    std::function<void()> run = std::move(action);
    action = nullptr;
    Active = false;
    if (run) run();
}

// Call it while the parts are fully shown: during a fade it would record the faded alphas as the
// full ones.
void ToFade::Get() {
    graphics.clear();
    Collect(GetObject().GetTransform(), graphics);
    graphicsColor.clear();
    for (const eng::Graphic* g : graphics) graphicsColor.push_back(g->color.a);
}

void ToFade::ToReset() {
    value = 1;
    Apply();
}

void ToFade::Apply() {
    const size_t n = std::min(graphics.size(), graphicsColor.size());
    for (size_t i = 0; i < n; ++i) graphics[i]->color.a = graphicsColor[i] * value;
}
