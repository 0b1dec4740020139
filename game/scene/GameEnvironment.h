#pragma once
// What the app hands the scene builder: the platform's facilities, each owned by the app (or the
// headless harness of tests, tools and benchmarks) for the whole run, longer than the scene, and
// the run's choices. Game code keeps these pointers; it never makes its own.
#include <ctime>
#include <functional>
#include <string>

namespace eng {
template <class... Args>
class Event;
class Assets;
class Display;
class Preferences;
class Reachability;
class Resources;
class Storage;
class WebClient;
struct Services;
}  // namespace eng

// The storage, preferences, assets and resources are always there (the build asks for them);
// the pieces marked "none:" may be absent.
struct GameEnvironment {
    const eng::Storage* storage = nullptr;
    eng::Preferences* preferences = nullptr;  // the plain preference store, the profile's home
    const eng::Assets* assets = nullptr;
    const eng::Resources* resources = nullptr;
    eng::Services* services = nullptr;                // none: no phone services at all
    const eng::WebClient* web = nullptr;              // none: a client of its own, no extra trust
    const eng::Reachability* reachability = nullptr;  // none: asks the system
    eng::Display* display = nullptr;  // the window or the headless target; none: nothing is drawn
    bool silent = false;              // the sound bookkeeping runs without opening a device
    // A run without a finger (headless) plays the tap on the start button itself.
    bool tapStart = false;
    // `--autoplay`: the paddle plays itself through the touches a player makes.
    bool autoplay = false;
    // The app's background/foreground callback (true: going to the background); none in tests
    // that raise it themselves.
    eng::Event<bool>* applicationPause = nullptr;
    // The wall clock the game's timer reads (rewards and refills count on it); none: the
    // system's. Tests set their own before the build, so the start already reads it.
    std::function<std::time_t()> wallClock;
    // Leaves the app as the platform's own close does (the desktop: as closing the window); none:
    // the exit button only saves (tests, tools).
    std::function<void()> quit;
    // `--level LOC LVL`: play that level as soon as the game is up (location 0: none).
    int levelLoc = 0, levelLvl = 0;
    // `--lang`: the language file to use for this run ("Russian"), before the saved choice.
    std::string language;
};
