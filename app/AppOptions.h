#pragma once
// Command-line flags of the game executable.
#include <optional>
#include <string>
#include <vector>

#include "engine/services/DesktopServiceOptions.h"

struct AppOptions {
    bool help = false;  // print the usage and stop
    bool headless = false;
    int frames = -1;         // stop after this many frames (-1: run until closed)
    std::string screenshot;  // PNG written after the last frame
    std::string assetsDir;   // packaged assets; empty: next to the executable
    std::string dataDir;     // private storage; empty: the platform's folder
    std::string caFile;      // extra trusted certificates (tests of a local server)
    bool offline = false;    // no network at all (also no game services)
    int screenWidth = 720, screenHeight = 1280;
    unsigned seed = 0;  // 0: from the clock
    bool autoplay = false;
    bool noDraw = false;                       // headless frames run without drawing anything
    bool untilEnd = false;                     // play the --level to its result, print it as JSON, quit
    int maxSeconds = 1200;                     // --until-end: game seconds after the start before giving up
    int fps = 0;                               // window frame rate; 0: the display's refresh, else 60
    std::string renderer;                      // SDL renderer name; empty: chosen by what the machine has
    std::optional<std::pair<int, int>> level;  // location, level
    eng::DesktopServiceOptions services;       // --cloud-dir, --lang, advert flags, ...

    // False with a message in `error` on a bad command line.
    static bool Parse(const std::vector<std::string>& args, AppOptions& out, std::string& error);
    static const char* Usage();
};
