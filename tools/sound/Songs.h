#pragma once

#include <string>
#include <vector>

#include "tools/sound/Dsp.h"

namespace snd {

struct Song {
    std::string name;
    Buffer (*render)();
};

// The music loops, 16 to 28 seconds each, seamless at the loop point.
const std::vector<Song>& Songs();

Buffer MenuLoop();
Buffer GameplayLoop();
Buffer BossLoop();

}  // namespace snd
