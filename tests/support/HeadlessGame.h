#pragma once
// The real game, headless, assembled exactly as the app assembles it: the same facilities in a
// GameEnvironment, the same systems in the same order, the same scene builder. Only the
// platform's pieces differ where a machine without a player needs them to: a private folder of
// its own, test phone services whose answers a test sets, a 720 x 1280 headless target (or none
// at all), and no audio device unless asked. Tests, benchmarks and tools build the game through
// this and through nothing else, so what they see is what the app runs.
//
//   HeadlessGame game({.assetsDir = TESSARON_ASSETS_DIR});
//   game.choices.tapStart = true;              // the run's choices, as the app's flags set them
//   game.Build(seed);
//   game.RunUntil([] { return Manager::use != nullptr; }, 1200);
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/services/ServiceFactory.h"
#include "game/scene/GameEnvironment.h"
#include "game/scene/GameScene.h"
#include "tests/support/TempFolder.h"

namespace eng {
class Assets;
class Button;
class Display;
class Input;
class Preferences;
class Reachability;
class RenderSystem;
class Resources;
class Scene;
class Storage;
class WebClient;
}  // namespace eng

struct HeadlessGameSetup {
    std::string assetsDir;  // the packaged assets, or a folder a test wrote
    std::string dataDir;    // the private folder; empty: a temporary one, removed at the end
    bool display = true;    // a headless target and the sprite atlas; false: nothing to draw on
    int width = 720, height = 1280;
};

class HeadlessGame {
public:
    static constexpr float Step = 1.0f / 60.0f;  // the headless app's fixed frame step

    explicit HeadlessGame(HeadlessGameSetup setup);
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    // Builds a new scene (dropping the last one and the class-wide state it left) with the
    // facilities below and `choices`' run choices. Frames are not drawn unless `drawing`.
    GameSceneParts& Build(unsigned seed = 1, bool drawing = false);
    // Drops the scene and its class-wide state, as the end of the app's run does.
    void Drop();

    void Frames(int count);
    // Frames until `done` holds (checked before each frame); false after `limit` frames.
    bool RunUntil(const std::function<bool()>& done, int limit);
    // Frames until `done` holds while the level pack may be unpacking on its worker thread: each
    // frame gives the worker a millisecond of real time (a device's frame takes sixteen; an
    // undrawn headless frame almost none), up to `seconds` of real time.
    bool RunUntilLoaded(const std::function<bool()>& done, double seconds = 30);
    // A finger's tap at the centre of a button, then the two frames that deliver it.
    void Tap(const eng::Button& button);
    // Draws one frame into a PNG at `path`; false (with a line on stderr) when it was not written.
    bool Screenshot(const std::string& path);

    // The run's choices (tap START, autoplay, a level to go to): the flags of the app. Only those
    // fields are read; the facilities' pointers are the harness's own.
    GameEnvironment choices;
    // Open the audio device (the dummy one in tests); false: the bookkeeping without a device,
    // as the headless app runs.
    bool soundDevice = false;

    // The facilities, owned here for as long as the game; a test may replace the preference
    // store (a new launch reads it from disk again) before the next Build.
    TempFolder tempData;
    std::unique_ptr<eng::Storage> storage;
    std::unique_ptr<eng::Preferences> prefs;
    std::unique_ptr<eng::Assets> assets;
    std::unique_ptr<eng::Resources> resources;
    std::unique_ptr<eng::WebClient> web;
    std::unique_ptr<eng::Reachability> reachability;
    eng::TestServices test;
    std::unique_ptr<eng::Display> display;
    eng::Event<bool> applicationPause;

    // The scene and what a test or tool reaches in it.
    std::unique_ptr<eng::Scene> scene;
    eng::Input* input = nullptr;
    eng::RenderSystem* render = nullptr;
    GameSceneParts parts;

private:
    HeadlessGameSetup setup_;
};
