#pragma once
// The scene builder's check of its own wiring. A reference the builder must set is not an
// optional part: a guard that skips the work when it is missing turns a subsystem off in
// silence while every test stays green. So the builder asks for each one once, at the end of the
// build or where it first needs it, and a missing one stops the program with a line naming it.
// A null left alone in game code means "absent is a real state" (no phone services, no
// display, a ball with no magnet yet), never "someone forgot to set it".
#include <string_view>

class Wiring {
public:
    // Logs "scene wiring: <what> is not set" and stops the program.
    [[noreturn]] static void Missing(std::string_view what);

    template <class T>
    static T& Require(T* reference, std::string_view what) {
        if (!reference) Missing(what);
        return *reference;
    }
};
