#pragma once
// `--level LOC LVL`: once the game is up (the level pack phase over, the manager initialised
// and the start tapped), plays that level straight away, for tools, tests and screenshots.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace eng {
class Object;
}
class Manager;

class CommandLineLevel : public eng::Component {
public:
    Manager* manager = nullptr;
    eng::Object* hide[2] = {nullptr, nullptr};  // screens in front of the board (loading, main)
    int loc = 1, lvl = 1;

    void Play();

private:
    static eng::Routine PlayWhenReady(CommandLineLevel* self);
};
