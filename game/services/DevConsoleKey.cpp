/*
 * On the developer key, closes a console that is switched on, or else passes the press to
 * DevModeActive::KeyHit.
 */
#include "game/services/DevConsoleKey.h"

#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "game/services/Dev.h"
#include "game/services/DevModeActive.h"

void DevConsoleKey::Update() {
    if (!input || !input->DeveloperKeyPressed() || !console || !spot) return;
    if (console->GetObject().ActiveSelf())
        console->Close();
    else
        spot->KeyHit();
}
