#pragma once
// The developer key of the desktop (F12) opens and closes the console from any screen, in play
// too; on a phone the hidden spot is the only way in.
#include "engine/core/Component.h"

namespace eng {
class Input;
class Object;
}  // namespace eng
class Dev;
class DevModeActive;

class DevConsoleKey : public eng::Component {
public:
    const eng::Input* input = nullptr;
    Dev* console = nullptr;
    DevModeActive* spot = nullptr;

    void Awake() override { WantUpdate(true); }
    void Update() override;
};
