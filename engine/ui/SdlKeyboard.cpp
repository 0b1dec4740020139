/*
 * Starts and stops SDL text input and remembers which came last.
 */
#include "engine/ui/SdlKeyboard.h"

#include <SDL.h>

namespace eng {

void SdlKeyboard::Show() {
    SDL_StartTextInput();
    shown_ = true;
}

void SdlKeyboard::Hide() {
    SDL_StopTextInput();
    shown_ = false;
}

}  // namespace eng
