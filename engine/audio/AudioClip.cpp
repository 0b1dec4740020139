#include "engine/audio/AudioClip.h"

#include <SDL_mixer.h>

namespace eng {

AudioClip::~AudioClip() {
    if (chunk_) Mix_FreeChunk(chunk_);
}

}  // namespace eng
