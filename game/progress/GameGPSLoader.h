#pragma once
// Starts the profile load once the wait for the game services is over and announces its end.
// `complete` is raised exactly once, whatever the load found.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace eng {
class GameServices;
}

class GameGPSLoader : public eng::Component {
public:
    bool googleSavedGames = true;  // also read the cloud copy at start
    eng::Event<> complete;
    bool isComplete = false;

    eng::GameServices* gameServices = nullptr;  // none: offline

    void Init();
    void OnLoaded();
};
