// The gameplay music loop of the manager.
#include "engine/core/Scene.h"
#include "game/core/Manager.h"
#include "game/core/MusicFade.h"

void Manager::GetLoopPlay() {
    if (!loop) return;
    // The fade still running is stopped first, because In and Out both set the loop's volume and
    // would pull it opposite ways.
    StopRoutine(loopRoutine_);
    loopRoutine_ = StartRoutine(MusicFade::In(loop, &GetScene(), loopPlay));
}

void Manager::GetLoopStop() {
    if (!loop) return;
    StopRoutine(loopRoutine_);
    loopRoutine_ = StartRoutine(MusicFade::Out(loop, &GetScene(), loopStop));
}
