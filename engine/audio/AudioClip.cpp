/*
 * Collects the worker's result once, since get() empties the future; destruction also waits for
 * the decoder, so its chunk gets freed.
 */
#include "engine/audio/AudioClip.h"

#include <SDL_mixer.h>

namespace eng {

AudioClip::~AudioClip() {
    if (Mix_Chunk* chunk = Chunk()) Mix_FreeChunk(chunk);
}

Mix_Chunk* AudioClip::Chunk() const {
    if (decoding_.valid()) chunk_ = decoding_.get();
    return chunk_;
}

}  // namespace eng
