#include "game/core/Loader.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/services/CrashReports.h"
#include "engine/services/GameServices.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ui/MenuManager.h"
#include "game/ui/Responsive2D.h"

void Loader::ResetClassState() {
    complete = false;
    crashApp = nullptr;
}

Loader::Loader(Setup scene)
    : ppath(std::move(scene.ppath)),
      menu(scene.menu),
      bar(scene.bar),
      slider(scene.slider),
      barInfo(scene.barInfo),
      button(scene.button),
      mainScreen(scene.mainScreen),
      menus(scene.menus),
      responsive(scene.responsive),
      gameServices(scene.gameServices),
      crashReports(scene.crashReports),
      checkLevels(std::move(scene.checkLevels)),
      infoText(std::move(scene.infoText)),
      initConsole(std::move(scene.initConsole)),
      initConsent(std::move(scene.initConsent)),
      initLocalization(std::move(scene.initLocalization)) {}

void Loader::Awake() {
    // The menus first; the background, console and localization are set up next, in that order,
    // as they join the game; the screen fitting comes last and builds the board at the end of
    // the frame.
    menus->Init();
    if (initConsole) initConsole();
    if (initLocalization) initLocalization();
    responsive->Init();
    menu->SetActive(true);
    mainScreen->SetActive(false);
    button->SetActive(false);
    bar->SetActive(false);
    slider->SetRange(0, 1);
    slider->SetValueWithoutNotify(0);
    barInfo->SetText("");
    // Nothing sounds until the player presses START.
    if (auto* audio = GetScene().GetSystem<eng::AudioSystem>()) audio->SetPaused(true);
    eng::Log::Info("Loader: awake, private storage " + ppath);
    // Without a splash screen the start sequence begins at once.
    Load();
    StartRoutine(StartNextFrame());
}

eng::Routine Loader::StartNextFrame() {
    co_await eng::NextFrame();
    Start();
}

void Loader::Start() {
    if (!crashReports) return;
    // Nothing waits for the answer; the services outlive the scene.
    crashReports->CheckAndFixDependenciesAsync([service = crashReports](eng::DependencyStatus status) {
        if (status == eng::DependencyStatus::Available)
            crashApp = service;
        else
            eng::Log::Error("Crash reports: could not resolve all dependencies: " +
                            std::string(eng::DependencyStatusName(status)));
    });
}

void Loader::Load() {
    if (loaded) return;
    loaded = true;
    eng::Log::Info("Loader: start sequence");
    if (initConsent) initConsent();
    CheckLevels();
    StartRoutine(WaitGameServices());
}

void Loader::CheckLevels() {
    // The level-pack phase (version check, download or restore, unpacking) ends in GetWorker.
    if (checkLevels) {
        checkLevels(*this);
        return;
    }
    GetWorker();
}

void Loader::GetWorker() {
    if (complete) return;
    complete = true;
    ShowInfo("Load User ID");
    eng::Log::Info("Loader: level pack ready");
}

eng::Routine Loader::WaitGameServices() {
    float elapsed = 0;
    while (true) {
        co_await eng::NextFrame();
        elapsed += GetScene().time.deltaTime;
        const bool ready = gameServices && gameServices->IsInitialized();
        if (elapsed > GameServicesWait || ready) {
            eng::Log::Info(ready ? "Loader: game services ready"
                                 : "Loader: game services not ready, starting without them");
            start.Invoke();
            co_return;
        }
    }
}

void Loader::ManagerComplete() {
    button->SetActive(true);
    bar->SetActive(false);
    // The profile is in: its "loading" line must not stay beside START.
    barInfo->SetText("");
    startShown = true;
    eng::Log::Info("Loader: start button shown");
}

void Loader::Click() {
    ResumeAudio(GetScene());
    // The background switches here once the backgrounds switch; the main menu's music starts
    // on `click`.
    MenuManager::ActiveMenu("Main");
    eng::Log::Info("Loader: main screen");
    click.Invoke();
}

void Loader::ResumeAudio(eng::Scene& scene) {
    if (auto* audio = scene.GetSystem<eng::AudioSystem>()) {
        audio->SetPaused(false);
        audio->SetVolume(1);
    }
}

void Loader::ShowInfo(const std::string& key) { barInfo->SetText(infoText ? infoText(key) : key); }
