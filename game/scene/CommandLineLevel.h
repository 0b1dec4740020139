#pragma once
// `--level LOC LVL`: once the game is up (the level pack phase over, the manager initialised
// and the start tapped), plays that level straight away, for tools, tests and screenshots. A
// private storage without level files gets the pack that ships with the app first.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace eng {
class Object;
}
class Manager;

class CommandLineLevel : public eng::Component {
public:
    Manager* manager = nullptr;
    std::string packPath;                       // the packaged levels.zip
    eng::Object* hide[2] = {nullptr, nullptr};  // screens in front of the board (loading, main)
    int loc = 1, lvl = 1;

    void Play();

private:
    static eng::Routine PlayWhenReady(CommandLineLevel* self);
    bool RestorePack();
};
