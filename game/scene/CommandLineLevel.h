#pragma once
// Starts a level once the game is up (the level pack phase over, the manager initialised):
// hides the screens in front of the board and loads it. `--level LOC LVL` uses it right after
// the start tap; the main screen's PLAY uses it for the level the progress pointer is on.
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

    void Play(int location, int level);
    // A level is on its way in: a second tap meanwhile changes nothing.
    bool Starting() const { return starting_; }

private:
    static eng::Routine PlayWhenReady(CommandLineLevel* self);
    bool starting_ = false;
};
