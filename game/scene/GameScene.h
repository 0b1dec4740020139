#pragma once
// Builds the one scene of the game: the engine systems, camera, the loading screen, the main
// screen, the subsystems and the event wiring of the start. Building resets every class-wide
// instance and flag first, so each test builds its own scene from a clean start, and ends by
// checking every reference it had to set.
#include "game/scene/AlertScene.h"
#include "game/scene/FlowScene.h"
#include "game/scene/GameEnvironment.h"
#include "game/scene/JournalScene.h"
#include "game/scene/RewardsScene.h"
#include "game/scene/ServicesScene.h"
#include "game/scene/SettingsScene.h"
#include "game/scene/ShopScene.h"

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
class Localization;
class LocationManager;
class LoseMenu;
class MainMenu;
class MenuCat;
class MenuManager;
class PreGameMenu;
class UpgradeManager;
class WinMenu;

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
    eng::Object* mainScreen = nullptr;  // "Main": the map and the main menu
    MainMenu* mainMenu = nullptr;
    MenuManager* menus = nullptr;
    MenuCat* menuCat = nullptr;  // the category frame: the level grid, the shop, the upgrades
    LocationManager* locations = nullptr;
    PreGameMenu* preGame = nullptr;
    WinMenu* win = nullptr;
    LoseMenu* lose = nullptr;
    CommandLineLevel* level = nullptr;  // starts the level of `--level`
    BackdropCover* backdrop = nullptr;
    UpgradeManager* upgrades = nullptr;
    ShopSceneParts shop;  // the shop and the free crystals
    Localization* localization = nullptr;
    AlertSceneParts alerts;
    FlowSceneParts flow;
    ServicesSceneParts services;
    SettingsSceneParts settings;  // the sound manager, the settings and their windows
    JournalSceneParts journal;
    RewardsSceneParts rewards;  // the reward calendar and the prize wheel
};

class GameScene {
public:
    // Adds the systems, loads the sprites and fonts, builds every subsystem in its step and
    // checks the wiring; the class-wide state is reset first.
    static GameSceneParts Build(eng::Scene& scene, const GameEnvironment& environment);
    // The one list of class-wide state (ClassState.cpp).
    static void ResetClassState();
    // Stops the program naming the first reference the builders left unset (WiringCheck.cpp).
    static void CheckWiring(const GameSceneParts& parts);
};
