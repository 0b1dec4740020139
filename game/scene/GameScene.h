#pragma once
// Builds the one scene of the game: camera, the loading screen, the main screen, the subsystems
// and the event wiring of the start. Building resets every class-wide instance and flag first,
// so each test builds its own scene from a clean start.
#include "game/scene/FlowScene.h"
#include "game/scene/GameEnvironment.h"

namespace eng {
class Button;
class Object;
class Slider;
class Text;
class Scene;
}  // namespace eng
class EffectPool;
class GameGPSLoader;
class Loader;
class Manager;
class BackdropCover;
class BossManager;
class CommandLineLevel;
class MainScreen;

// The pieces a test or the app may want to reach after building.
struct GameSceneParts {
    Loader* loader = nullptr;
    GameGPSLoader* gameGPSLoader = nullptr;
    Manager* manager = nullptr;
    EffectPool* effectPool = nullptr;
    BossManager* bossManager = nullptr;
    eng::Object* loadingScreen = nullptr;
    eng::Slider* progressBar = nullptr;
    eng::Text* barInfo = nullptr;
    eng::Button* startButton = nullptr;
    eng::Object* mainScreen = nullptr;
    MainScreen* mainMenu = nullptr;
    CommandLineLevel* level = nullptr;  // starts levels for PLAY and for `--level`
    BackdropCover* backdrop = nullptr;
    FlowSceneParts flow;
};

class GameScene {
public:
    static GameSceneParts Build(eng::Scene& scene, const GameEnvironment& environment);
    static void ResetClassState();
};
