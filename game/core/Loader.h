#pragma once
// The entry of the one scene: prepares the loading screen, runs the level-pack phase and the
// wait for the game services side by side, and offers the start button that leads to the main
// screen. The rest of the start is a chain of events wired by the scene:
//   start -> GameGPSLoader.Init -> (complete) Manager.Init -> (IsInitialized) ManagerComplete,
//   start button -> Click -> click.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace eng {
class Scene;
class CrashReports;
class GameServices;
class Object;
class Slider;
class Text;
}  // namespace eng
class MenuManager;
class Responsive2D;

class Loader : public eng::Component {
public:
    static constexpr float GameServicesWait = 10;  // seconds before `start` is raised anyway

    // The level-pack phase is over; gameplay frames run only from then on.
    static inline bool complete = false;
    // The crash-report service, once its dependency check has succeeded.
    static inline eng::CrashReports* crashApp = nullptr;
    static void ResetClassState();

    // What the scene hands over before the loader wakes.
    struct Setup {
        eng::Object* menu = nullptr;         // the loading screen
        eng::Object* bar = nullptr;          // the progress bar
        eng::Slider* slider = nullptr;       // its value
        eng::Text* barInfo = nullptr;        // the line under the bar
        eng::Object* button = nullptr;       // the start button
        eng::Object* mainScreen = nullptr;   // shown by Click
        MenuManager* menus = nullptr;        // the screens, set up as the loader wakes
        Responsive2D* responsive = nullptr;  // screen fitting
        std::string ppath;                   // the app's private storage folder
        eng::GameServices* gameServices = nullptr;
        eng::CrashReports* crashReports = nullptr;
        // The text the player reads for a key of the loader; none: the key itself.
        std::function<std::string(const std::string&)> infoText;
        // Runs the level-pack phase, which ends by calling GetWorker; none: it ends at once.
        std::function<void(Loader&)> checkLevels;
        // The developer console's Init, as the loader wakes; the consent question's Init, as the
        // start sequence begins. None: not in this scene.
        std::function<void()> initConsole;
        std::function<void()> initConsent;
        // The texts of the player's language, right after the console. None: not in this scene.
        std::function<void()> initLocalization;
    };
    explicit Loader(Setup setup);

    eng::Event<> start;
    eng::Event<> click;
    bool loaded = false;
    std::string ppath;

    eng::Object* menu;
    eng::Object* bar;
    eng::Slider* slider;
    eng::Text* barInfo;
    eng::Object* button;
    eng::Object* mainScreen;
    MenuManager* menus;
    Responsive2D* responsive;
    eng::GameServices* gameServices;
    eng::CrashReports* crashReports;
    std::function<void(Loader&)> checkLevels;
    std::function<std::string(const std::string&)> infoText;
    std::function<void()> initConsole;
    std::function<void()> initConsent;
    std::function<void()> initLocalization;

    // Shows the text of `key` under the progress bar.
    void ShowInfo(const std::string& key);

    void Awake() override;
    void Load();
    void CheckLevels();
    void GetWorker();
    eng::Routine WaitGameServices();
    void ManagerComplete();
    // START has been shown (the start sequence is over).
    bool StartShown() const { return startShown; }
    void Click();
    // Un-pauses all audio at full volume, as START does (the command-line level skips START).
    static void ResumeAudio(eng::Scene& scene);

private:
    bool startShown = false;
    void Start();
    eng::Routine StartNextFrame();
};
