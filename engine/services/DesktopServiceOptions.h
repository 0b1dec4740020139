#pragma once
// How the desktop stands in for a phone's services. The app fills this from its command line
// (ServiceFlags) and hands it to ServiceFactory::MakeDesktop.
#include <filesystem>
#include <string>

#include "engine/services/ServiceClock.h"

namespace eng {

struct DesktopServiceOptions {
    // The app's private storage; every service file lives under it.
    std::filesystem::path storageDir;
    // Stands for the player's cloud account; two installs pointed at one folder share saves.
    // Empty: "<storageDir>/cloud".
    std::filesystem::path cloudDir;
    // No game services (never signed in), so no achievements and no cloud.
    bool offline = false;
    // Seconds of Tick before sign-in completes; 0 signs in on the first Tick.
    float signInSeconds = 0;
    std::string playerName = "Player";

    // No advert is ever ready.
    bool adsUnavailable = false;
    // Only the default network has nothing, so the fallback network is used.
    bool adsDefaultUnavailable = false;
    // Seconds an advert needs to load, at start and after every show.
    float adsSlowSeconds = 0;
    // How long a test advert stays on screen.
    float advertSeconds = 5;

    // Language override ("ru" or "Russian"); empty: the system's preferred language.
    std::string language;

    ServiceClock clock = SystemServiceClock();
};

}  // namespace eng
