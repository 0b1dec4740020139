#pragma once
// The player's display settings on the desktop: "display.json" in the private storage folder,
// for example {"fps": 30, "renderer": "software"}. A flag on the command line wins over the
// file; a missing file changes nothing; a bad file or value is refused with a log line and the
// defaults stay.
#include <string>

struct AppOptions;

class DisplaySettings {
public:
    static void Apply(const std::string& path, AppOptions& options);
};
