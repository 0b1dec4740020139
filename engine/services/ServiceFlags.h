#pragma once
// The desktop services' command-line flags, so the app's parser can hand them over:
//   --cloud-dir PATH          folder that stands for the player's cloud account
//   --offline                 no game services, no cloud
//   --sign-in-seconds S       sign-in takes S seconds
//   --ads-unavailable         no advert is ever ready
//   --ads-default-unavailable only the fallback network has adverts
//   --ads-slow S              adverts take S seconds to load
//   --advert-seconds S        how long a test advert stays on screen
//   --lang L                  language instead of the system's ("ru", "Russian")
// Values may also be joined with '=' ("--ads-slow=3").
#include <string>

#include "engine/services/DesktopServiceOptions.h"

namespace eng {

class ServiceFlags {
public:
    // Looks at argv[i]. Returns how many arguments it used (1 or 2), 0 when the argument is
    // not a services flag, -1 (with `error` set) when it is one with a bad or missing value.
    static int Consume(int argc, const char* const* argv, int i, DesktopServiceOptions& options,
                       std::string& error);
    static const char* Usage();
};

}  // namespace eng
