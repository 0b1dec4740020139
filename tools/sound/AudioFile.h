#pragma once

#include <string>

#include "tools/sound/Dsp.h"

namespace snd {

// 16-bit PCM, mono, 44100 Hz.
bool WriteWav(const std::string& path, const Buffer& samples, std::string& error);
// Ogg Vorbis, mono, 44100 Hz, quality-based VBR; `serial` fixes the stream id so builds repeat.
bool WriteOgg(const std::string& path, const Buffer& samples, int serial, std::string& error);

}  // namespace snd
