/*
 * Turns the words of the command line into an AppOptions. Parse makes one pass from left to right:
 * a branch stores its flag and moves the index past any values it read, and a word with no branch
 * goes to ServiceFlags. Rules that join several flags are checked after the pass, so the flags may
 * come in any order. On failure the fields already read stay set, and `error` should come in
 * empty, since some branches keep a message already there.
 */
#include "AppOptions.h"

#include <charconv>

#include "engine/services/ServiceFlags.h"

namespace {

// Succeeds only when the whole text is one number: "12" passes, while "12x", "+5", " 5" and ""
// fail, as does a number too large for int. `out` may be written even on failure, as 12 is for
// "12x".
bool ToInt(const std::string& text, int& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

const char* AppOptions::Usage() {
    // Static because the returned pointer must stay valid after the call.
    static const std::string usage =
        std::string(
            "usage: tessaron [--headless] [--frames N] [--screenshot FILE.png] [--screen WxH]\n"
            "                [--assets DIR] [--data-dir DIR] [--ca-file PEM] [--seed N]\n"
            "                [--level LOCATION LEVEL] [--autoplay] [--fps N] [--renderer NAME]\n"
            "                [--no-draw] [--until-end [--max-seconds N]]\n"
            "--until-end plays the --level with the autoplay, headless, as fast as the machine\n"
            "goes, and prints its result as one line of JSON; --no-draw draws no frame at all.\n"
            "                [service flags]\n"
            "--fps and --renderer may also stand in display.json in the data folder,\n"
            "for example {\"fps\": 30, \"renderer\": \"software\"}; the flags win.\n"
            "service flags:\n") +
        eng::ServiceFlags::Usage();
    return usage.c_str();
}

bool AppOptions::Parse(const std::vector<std::string>& args, AppOptions& out, std::string& error) {
    auto need = [&](size_t& i, int count) {
        // `i` is the flag's own index: with three words and the flag at 1, one value fits (2 < 3)
        // but two do not (3 < 3).
        if (i + count < args.size()) return true;
        error = args[i] + " needs " + (count == 1 ? "a value" : "two values");
        return false;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            out.help = true;
        } else if (a == "--headless") {
            out.headless = true;
        } else if (a == "--autoplay") {
            out.autoplay = true;
        } else if (a == "--no-draw") {
            out.noDraw = true;
        } else if (a == "--until-end") {
            out.untilEnd = true;
        } else if (a == "--max-seconds") {
            // need runs first: when it fails, || stops before args[++i] reads past the end.
            if (!need(i, 1) || !ToInt(args[++i], out.maxSeconds) || out.maxSeconds < 1) {
                error = "--max-seconds takes a whole number of game seconds";
                return false;
            }
        } else if (a == "--offline") {
            // Two readers: Runner gives the first to Reachability, and the second travels with the
            // service options.
            out.offline = true;
            out.services.offline = true;
        } else if (a == "--frames") {
            if (!need(i, 1) || !ToInt(args[++i], out.frames) || out.frames < 0) {
                if (error.empty()) error = "--frames takes a whole number of frames";
                return false;
            }
        } else if (a == "--fps") {
            // Zero is refused because fps == 0 means not given, which lets DisplaySettings fill it
            // in.
            if (!need(i, 1) || !ToInt(args[++i], out.fps) || out.fps < 1 || out.fps > 1000) {
                error = "--fps takes frames per second, 1 to 1000";
                return false;
            }
        } else if (a == "--renderer") {
            if (!need(i, 1)) return false;
            out.renderer = args[++i];
        } else if (a == "--seed") {
            int seed = 0;
            if (!need(i, 1) || !ToInt(args[++i], seed)) {
                if (error.empty()) error = "--seed takes a number";
                return false;
            }
            out.seed = static_cast<unsigned>(seed);
        } else if (a == "--screen") {
            if (!need(i, 1)) return false;
            const std::string& v = args[++i];
            auto x = v.find('x');
            // For "1080x2400" the x is at 4, giving "1080" and "2400"; a second x fails in ToInt.
            if (x == std::string::npos || !ToInt(v.substr(0, x), out.screenWidth) ||
                !ToInt(v.substr(x + 1), out.screenHeight) || out.screenWidth < 64 || out.screenHeight < 64) {
                error = "--screen takes WIDTHxHEIGHT, for example 1080x2400";
                return false;
            }
        } else if (a == "--level") {
            int loc = 0, lvl = 0;
            if (!need(i, 2) || !ToInt(args[i + 1], loc) || !ToInt(args[i + 2], lvl)) {
                if (error.empty()) error = "--level takes a location and a level number";
                return false;
            }
            // The values were read without moving i, so it steps over both here.
            i += 2;
            out.level = std::make_pair(loc, lvl);
        } else if (a == "--screenshot" || a == "--assets" || a == "--data-dir" || a == "--ca-file") {
            if (!need(i, 1)) return false;
            std::string& target = a == "--screenshot" ? out.screenshot
                                  : a == "--assets"   ? out.assetsDir
                                  : a == "--data-dir" ? out.dataDir
                                                      : out.caFile;
            target = args[++i];
        } else {
            // The phone services' own flags.
            std::vector<const char*> argv;
            for (const std::string& arg : args) argv.push_back(arg.c_str());
            int used = eng::ServiceFlags::Consume(static_cast<int>(argv.size()), argv.data(),
                                                  static_cast<int>(i), out.services, error);
            if (used < 0) return false;
            if (used == 0) {
                error = "unknown option " + a;
                return false;
            }
            // used counts the flag itself, and the loop adds one more: for used == 2, i moves by 1
            // here and by 1 in ++i.
            i += static_cast<size_t>(used) - 1;
        }
    }
    // A run to the end has no finger and no window: the autoplay plays the level asked for.
    if (out.untilEnd) {
        // Runner::UntilEnd reads level without testing it, so it relies on this refusal.
        if (!out.level) {
            error = "--until-end needs --level LOCATION LEVEL";
            return false;
        }
        // Set before the next check, so --until-end --no-draw passes without --headless.
        out.headless = out.autoplay = true;
    }
    if (out.noDraw && !out.headless) {
        error = "--no-draw runs headless only (add --headless)";
        return false;
    }
    if (out.noDraw && !out.screenshot.empty()) {
        error = "--no-draw draws nothing, so there is no --screenshot";
        return false;
    }
    return true;
}
