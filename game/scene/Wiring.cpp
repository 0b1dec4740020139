#include "game/scene/Wiring.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"

void Wiring::Missing(std::string_view what) {
    const std::string line = "scene wiring: " + std::string(what) + " is not set";
    eng::Log::Error(line);
    // A test may hold the log; the line must reach the terminal before the program stops.
    std::fprintf(stderr, "%s\n", line.c_str());
    std::abort();
}
