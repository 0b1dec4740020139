#pragma once
// What the app hands the game when it builds the scene: the platform's facilities, each owned
// by the app for the whole run. Game code keeps these pointers; it never makes its own.
#include "engine/core/Event.h"

namespace eng {

class Assets;
class Display;
class Input;
class Preferences;
class Reachability;
class Resources;
class Storage;
class WebClient;
struct Services;

struct Platform {
    Storage* storage = nullptr;          // the private storage folder
    Assets* assets = nullptr;            // the packaged read-only assets
    Resources* resources = nullptr;      // resource folders and text resources of the assets
    Preferences* preferences = nullptr;  // the key/value preference store
    WebClient* web = nullptr;            // GET requests, also of packaged assets
    Reachability* reachability = nullptr;
    Services* services = nullptr;        // adverts, game services, cloud saves, ...
    Display* display = nullptr;          // null only in logic-only tests
    Input* input = nullptr;
    // The app goes to the background (true) or comes back (false). Raised by the app between
    // frames; the game listens, it never reads the platform's events itself.
    Event<bool> applicationPause;
};

}  // namespace eng
