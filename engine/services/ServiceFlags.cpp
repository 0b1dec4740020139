/*
 * Recognises one command-line argument at a time and writes its setting into the desktop options.
 * Consume splits the argument at '=', handles the plain switches first, then finds the value of
 * the others, either joined or in the next argument. Numeric values go through ParseSeconds; a bad
 * one leaves its option as it was and puts a message in the error text.
 */
#include "engine/services/ServiceFlags.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace eng {
namespace {

// Accepts the text only when the number fills all of it: "3" passes, while "3s" fails because
// parsing stops at the 's'. The finite check is needed because from_chars also reads "inf" and
// "nan". The output is written only on success.
bool ParseSeconds(std::string_view text, float& out) {
    float value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value < 0)
        return false;
    out = value;
    return true;
}

}  // namespace

int ServiceFlags::Consume(int argc, const char* const* argv, int i, DesktopServiceOptions& options,
                          std::string& error) {
    if (i < 0 || i >= argc || argv[i] == nullptr) return 0;
    std::string_view arg = argv[i];
    // Without '=', find gives npos and substr cuts at the end, so the name is the whole argument.
    std::string_view name = arg.substr(0, arg.find('='));

    if (name == "--offline") return (options.offline = true), 1;
    if (name == "--ads-unavailable") return (options.adsUnavailable = true), 1;
    if (name == "--ads-default-unavailable") return (options.adsDefaultUnavailable = true), 1;

    const bool takesValue = name == "--cloud-dir" || name == "--sign-in-seconds" || name == "--ads-slow" ||
                            name == "--advert-seconds" || name == "--lang";
    if (!takesValue) return 0;
    int used = 1;
    std::string_view value;
    // The name is shorter than the argument only when there was an '='. "--lang=ru" has a
    // 6-character name, so the value starts at 7 and one argument is used; "--lang ru" uses two.
    if (name.size() < arg.size()) {
        value = arg.substr(name.size() + 1);
    } else if (i + 1 < argc && argv[i + 1] != nullptr) {
        value = argv[i + 1];
        used = 2;
    }
    // Catches a flag at the end of the line, a null or empty next argument, and "--lang=" with
    // nothing after it.
    if (value.empty()) {
        error = std::string(name) + " needs a value";
        return -1;
    }
    if (name == "--cloud-dir") {
        options.cloudDir = std::string(value);
    } else if (name == "--lang") {
        options.language = std::string(value);
    } else {
        // Only the three seconds flags get this far, so the last case is --advert-seconds.
        float& target = name == "--sign-in-seconds" ? options.signInSeconds
                        : name == "--ads-slow"      ? options.adsSlowSeconds
                                                    : options.advertSeconds;
        if (!ParseSeconds(value, target)) {
            error = std::string(name) + " needs seconds (a number of 0 or more), not " + std::string(value);
            return -1;
        }
    }
    return used;
}

const char* ServiceFlags::Usage() {
    return "  --cloud-dir PATH           folder standing for the player's cloud account\n"
           "  --offline                  no game services and no cloud\n"
           "  --sign-in-seconds S        game-services sign-in takes S seconds\n"
           "  --ads-unavailable          no advert is ever ready\n"
           "  --ads-default-unavailable  only the fallback advert network has adverts\n"
           "  --ads-slow S               adverts take S seconds to load\n"
           "  --advert-seconds S         how long a test advert stays on screen\n"
           "  --lang L                   language instead of the system's (\"ru\", \"Russian\")\n";
}

}  // namespace eng
