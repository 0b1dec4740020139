// The manager's interface fades: windows register their fade group once, and a single routine
// steps the active ones every frame until none is left running.
#include <algorithm>

#include "engine/core/Scene.h"
#include "game/core/Manager.h"
#include "game/ui/ToFade.h"

void Manager::AnimToFade(ToFade& toFade) {
    if (std::find(fades.begin(), fades.end(), &toFade) == fades.end()) fades.push_back(&toFade);
    if (fadesRunning_) return;
    fadesRunning_ = true;
    StartRoutine(FadeRoutine());
}

eng::Routine Manager::FadeRoutine() {
    // Nothing moves in the frame the first fade was asked for.
    co_await eng::NextFrame{};
    for (;;) {
        bool any = false;
        const float dt = GetScene().time.unscaledDeltaTime;
        // A callback may register a new group: walk by index.
        for (size_t i = 0; i < fades.size(); ++i) {
            ToFade* f = fades[i];
            if (!f->Active) continue;
            any = true;
            f->Step(dt);
        }
        if (!any) break;
        co_await eng::NextFrame{};
    }
    fadesRunning_ = false;
}
