#pragma once
// The app's private storage folder: profiles, preferences, the unpacked level pack. The app
// builds one from its --data-dir flag (tests and side-by-side profiles point it at their own
// folder); without the flag it is the platform's preference path for "Tessaron".
#include <string>

namespace eng {

class Storage {
public:
    // An empty `dataDir` means the platform folder. The folder is created when missing; if that
    // fails, IsReady() is false and the reason was logged.
    explicit Storage(std::string dataDir = {});

    bool IsReady() const { return ready; }
    // Absolute or as given, without a trailing slash.
    const std::string& PrivateFolder() const { return folder; }
    std::string PathOf(std::string_view relative) const;
    // Where the key/value preference store lives.
    std::string PreferencesFile() const { return PathOf("prefs.json"); }

    static std::string PlatformFolder();

private:
    std::string folder;
    bool ready = false;
};

}  // namespace eng
