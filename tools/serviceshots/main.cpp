// serviceshots: plays a first start of the real scene headless, with the desktop's adverts and
// their overlays as the app draws them, and saves:
//   OUTDIR/consent.png        the consent question of the very first start
//   OUTDIR/code_window.png    the access-code window after twelve taps on the hidden spot
//   OUTDIR/console.png        the developer console with the game's log
//   OUTDIR/advert.png         a rewarded test advert on screen
//
//   tessaron-serviceshots OUTDIR [--assets DIR]
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "BuildSettings.h"
#include "ServiceOverlayView.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/services/DesktopAdverts.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextField.h"
#include "engine/ui/UiSystem.h"
#include "game/progress/Daily.h"
#include "game/progress/DailyComp.h"
#include "game/scene/GameScene.h"
#include "game/services/ADSControl.h"
#include "game/services/Dev.h"
#include "game/services/DevModeActive.h"
#include "game/services/DevModeActivePass.h"
#include "game/ui/GameMessage.h"
#include "game/ui/GameMessageComp.h"
#include "tests/support/HeadlessGame.h"

namespace {

class Shots {
public:
    Shots(HeadlessGame& game, std::string out) : game_(game), out_(std::move(out)) {}

    bool Shot(const char* name) { return game_.Screenshot(out_ + "/" + name); }
    void Tap(const eng::Button& button) { game_.Tap(button); }
    bool Until(const std::function<bool()>& done, const char* what) {
        if (game_.RunUntilLoaded(done)) return true;
        std::fprintf(stderr, "serviceshots: %s never happened\n", what);
        return false;
    }

private:
    HeadlessGame& game_;
    std::string out_;
};

int Run(const std::string& out, const std::string& assetsDir) {
    std::filesystem::create_directories(out);
    std::filesystem::remove_all(out + "/data");  // a very first start
    HeadlessGame game({.assetsDir = assetsDir, .dataDir = out + "/data"});
    if (!game.display) return 1;
    game.test.gameServices->SignIn();
    // The desktop's test adverts, drawn by the app's overlay view, instead of the silent test ones.
    game.test.services.adverts =
        std::make_unique<eng::DesktopAdverts>(*game.test.services.overlays, eng::DesktopAdverts::Options{});
    game.test.adverts = nullptr;
    GameSceneParts& parts = game.Build(5, true);
    ServiceOverlayView::AddTo(*game.scene, *game.test.services.overlays,
                              *game.scene->GetSystem<eng::UiSystem>());
    Shots shots(game, out);

    game.Frames(20);
    bool ok = shots.Shot("consent.png");
    shots.Tap(*parts.services.consentAccept);
    if (!shots.Until([&] { return parts.startButton->GetObject().ActiveInHierarchy(); }, "the START button"))
        return 1;
    shots.Tap(*parts.startButton);
    if (!shots.Until([&] { return parts.mainScreen->ActiveInHierarchy(); }, "the main screen")) return 1;
    // A first start shows the welcome, then the reward calendar over the map: both are read and
    // day 1 claimed as a player would.
    GameMessageComp& welcome = *parts.alerts.message->comp;
    for (int page = 0; page < 10 && welcome.Showing(); ++page) shots.Tap(*welcome.button);
    Daily& daily = *parts.rewards.daily;
    if (!shots.Until([&] { return daily.Shown(); }, "the reward calendar")) return 1;
    shots.Tap(*daily.comps.front()->button);
    if (!shots.Until([&] { return !daily.Shown(); }, "the calendar closing")) return 1;

    DevModeActive& spot = *parts.services.devSpot;
    const eng::Button* hidden = spot.GetObject().GetComponent<eng::Button>();
    for (int i = 0; i < DevModeActive::TapsToAsk; ++i) shots.Tap(*hidden);
    if (!spot.Window()) {
        std::fprintf(stderr, "serviceshots: twelve taps opened no code window\n");
        return 1;
    }
    ok = shots.Shot("code_window.png") && ok;
    spot.Window()->field->SetText(settings::DevAccessCode);
    spot.Window()->OK();
    game.Frames(2);
    eng::Log::Info("Dev: a line the game wrote while the console was open");
    Dev::use->AddMoney();
    ok = shots.Shot("console.png") && ok;
    Dev::use->Close();

    ADSControl::ShowRewarded([] { eng::Log::Info("serviceshots: the advert was watched"); });
    game.Frames(30);
    ok = shots.Shot("advert.png") && ok;
    std::printf("serviceshots: %s/{consent,code_window,console,advert}.png\n", out.c_str());
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: tessaron-serviceshots OUTDIR [--assets DIR]\n");
        return 2;
    }
    std::string assetsDir = TESSARON_ASSETS_DIR;
    for (int i = 2; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--assets") assetsDir = argv[i + 1];
    eng::Log::SetQuiet(true);
    const int code = Run(argv[1], assetsDir);
    GameScene::ResetClassState();
    return code;
}
