#pragma once
// The level files' character transform, in one place for the tools.
#include <string>

namespace levels {

class LevelScramble {
public:
    // Its own inverse; a key of 0 or less leaves the text as it is.
    static std::string Apply(const std::string& text, int key);
};

}  // namespace levels
