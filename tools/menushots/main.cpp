// menushots: builds the real scene headless, taps its way through the screens as a player would
// and saves a picture of each:
//   map.png  daily.png (day 3 open)  daily_taken.png  wheel.png  wheel_spin.png (mid-spin)
//   wheel_prize.png  settings.png  about.png  settings_language.png  journal.png  grid.png
//   grid_boss.png (its end)  pregame.png  hud.png  crystal_popup.png  pause.png  win.png (three stars)
//   lose.png  hud_boss.png  upgrade.png (mid-purchase)  shop.png  crystals.png
//   message.png (a tutorial page)  reward.png  alert.png
//
//   tessaron-menushots OUTDIR [--assets DIR] [--lang English|Russian]

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/services/TestAdverts.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/core/Crystall.h"
#include "game/core/GameParam.h"
#include "game/core/Manager.h"
#include "game/core/StartTimer.h"
#include "game/play/Platform.h"
#include "game/progress/CrystalsAdd.h"
#include "game/progress/Daily.h"
#include "game/progress/DailyComp.h"
#include "game/progress/GameGPS.h"
#include "game/progress/Journal.h"
#include "game/progress/LocationComp.h"
#include "game/progress/LocationManager.h"
#include "game/progress/Roulette.h"
#include "game/progress/Shop.h"
#include "game/progress/ShopCustom.h"
#include "game/progress/UpgradeBlock.h"
#include "game/progress/UpgradeManager.h"
#include "game/scene/GameScene.h"
#include "game/scene/HeadlessStartTap.h"
#include "game/scene/ScreenWidgets.h"
#include "game/ui/Alert.h"
#include "game/ui/GMEvent.h"
#include "game/ui/GMEventComp.h"
#include "game/ui/GameMessage.h"
#include "game/ui/GameMessageComp.h"
#include "game/ui/GameplayMenu.h"
#include "game/ui/Localization.h"
#include "game/ui/LoseMenu.h"
#include "game/ui/MainMenu.h"
#include "game/ui/MenuCat.h"
#include "game/ui/MenuHeader.h"
#include "game/ui/PreGameMenu.h"
#include "game/ui/Settings.h"
#include "game/ui/WinMenu.h"
#include "tests/support/HeadlessGame.h"

namespace {

struct Shots {
    HeadlessGame& game;
    eng::Scene& scene;
    std::string out;
    bool ok = true;

    void Frames(int n) { game.Frames(n); }
    bool RunUntil(const std::function<bool()>& done, int limit) { return game.RunUntil(done, limit); }
    void Tap(const eng::Button& button) { game.Tap(button); }
    void Shot(const char* name) { ok = game.Screenshot(out + "/" + name) && ok; }
    bool Fail(const char* what) {
        std::fprintf(stderr, "menushots: %s\n", what);
        return false;
    }
};

bool Run(Shots& s, GameSceneParts& parts) {
    if (!s.game.RunUntilLoaded([&] { return parts.mainScreen->ActiveInHierarchy(); }))
        return s.Fail("no main screen");
    Manager& manager = *Manager::use;
    LocationManager& lm = *parts.locations;
    // A player some way in: location 1 done with a few stars, location 2 current at its level 14.
    for (int i = 0; i < 100; ++i)
        lm.locations[0].levels[static_cast<size_t>(i)] = 1 + (i * 7) % 12;  // 0 is not passed
    lm.locations[0].levels[99] = 20;
    for (int i = 0; i < 13; ++i) lm.locations[1].levels[static_cast<size_t>(i)] = 1 + (i * 5) % 11;
    Manager::locID = 2;
    Manager::lvlID = 14;
    GameParam::Money = 245;
    for (Location& l : lm.locations) l.Setup();
    parts.mainMenu->SwitchLocale();
    s.Frames(200);  // the current location blinks
    s.Shot("map.png");

    // The reward calendar of a player on day 3, claimed; then the prize wheel, spun.
    GameGPS::SetInt(Daily::DayKey, 2);
    parts.rewards.daily->Setup();
    s.Frames(30);
    s.Shot("daily.png");
    s.Tap(*parts.rewards.daily->comps[2]->button);
    s.Frames(10);
    s.Shot("daily_taken.png");
    if (!s.RunUntil([&] { return !parts.rewards.daily->Shown(); }, 600))
        return s.Fail("the calendar stayed open");
    Roulette& wheel = *parts.rewards.roulette;
    if (!s.RunUntil([&] { return wheel.active; }, 120)) return s.Fail("no spin on the wheel");
    s.Tap(*wheel.ico);
    s.Frames(20);
    s.Shot("wheel.png");
    s.Tap(*wheel.button);
    s.Frames(45);
    s.Shot("wheel_spin.png");
    if (!s.RunUntil([&] { return wheel.spin; }, 60 * 30)) return s.Fail("the wheel never stopped");
    s.Frames(5);
    s.Shot("wheel_prize.png");  // the reward event over the wheel
    if (!s.RunUntil([&] { return !GMEvent::use->comp->Showing(); }, 600))
        return s.Fail("the reward event stayed");
    s.Tap(*wheel.close);

    // The overlays over the map: a tutorial page, a reward event mid-shake, an alert. The
    // stand-in finger reads messages on; for the picture it leaves this one up.
    if (auto* tap = s.scene.FindComponent<HeadlessStartTap>()) tap->messages.clear();
    GameMessage::Send(
        std::vector<std::string>{"tutorial.aim", "tutorial.launch"}, [] {}, false);
    s.Frames(20);
    s.Shot("message.png");
    parts.alerts.message->comp->Clear();
    GMEvent::Add("+20", ScreenWidgets::Find(s.scene, "hud_crystal_icon"), nullptr, false);
    s.Frames(22);
    s.Shot("reward.png");
    s.RunUntil([&] { return !parts.alerts.event->comp->Showing(); }, 300);
    Alert::Show(Localization::Get("new.levels"), Localization::Get("ok"), false, nullptr, AlertType::blue);
    s.Frames(20);
    s.Shot("alert.png");
    parts.alerts.alert->Click();
    s.Frames(2);

    s.Tap(*parts.settings.open);
    s.Frames(20);
    s.Shot("settings.png");
    s.Tap(*parts.settings.about);
    s.Frames(20);
    s.Shot("about.png");
    parts.settings.settings->menuAbout->SetActive(false);
    s.Tap(*parts.settings.langButton);
    s.Frames(20);
    s.Shot("settings_language.png");
    parts.settings.settings->lang->SetActive(false);
    parts.settings.settings->Exit();
    s.Frames(2);
    // The upgrade screen a moment after a purchase, the shop with a quantity chosen, the free
    // crystals.
    s.Tap(*parts.mainMenu->upgrade);
    s.Frames(20);
    // The first visit's explanation, read to its end.
    for (int i = 0; i < 10 && GameMessage::use->comp->Showing(); ++i) {
        GameMessage::use->comp->Click();
        s.Frames(30);
    }
    s.Tap(*parts.upgrades->blocks[0]->buy);
    s.Frames(8);
    s.Shot("upgrade.png");
    s.Tap(*parts.menuCat->header->exit_);
    s.Tap(*parts.mainMenu->shop);
    s.Tap(*parts.shop.shop->customs[2]->next);
    s.Tap(*parts.shop.shop->customs[2]->next);
    s.Frames(20);
    s.Shot("shop.png");
    s.Tap(*parts.menuCat->header->exit_);
    s.Tap(*parts.shop.crystalsButton);
    s.Frames(20);
    s.Shot("crystals.png");
    s.Tap(*parts.shop.crystalsAdd->close);

    // The journal with tasks under way and the very first win ready to take.
    Journal& journal = *parts.journal.journal;
    for (int i = 0; i < 140; ++i) journal.Add(22);
    for (int i = 0; i < 12; ++i) journal.Add(9);
    journal.Add(10);
    s.Tap(*parts.journal.journalButton);
    s.Frames(20);
    s.Shot("journal.png");
    s.Tap(*parts.journal.close);

    s.Tap(*lm.locations[1].coll);
    s.Frames(20);
    s.Shot("grid.png");
    // Scrolled to its end: the boss button and the boss panel under it.
    eng::ScrollView* scroll = lm.menu->GetComponentInChildren<eng::ScrollView>();
    if (scroll) {
        scroll->SetVerticalNormalizedPosition(0);
        s.Frames(2);
        s.Shot("grid_boss.png");
        scroll->SetVerticalNormalizedPosition(1);
        s.Frames(2);
    }
    s.Tap(*lm.comps[13]->button);
    s.Frames(20);
    s.Shot("pregame.png");

    // Into the level.
    s.Tap(*parts.preGame->play);
    if (!s.RunUntil([&] { return manager._load && !manager.startTimer->Showing(); }, 900))
        return s.Fail("the level did not start");
    s.Frames(10);
    s.Shot("hud.png");
    // A crystal caught on the paddle: its "+n" where it was caught.
    Crystall& crystal = *manager.crystalls.front();
    crystal.Setup(Platform::use->parent->Position() + eng::Vec2{0.6f, 0.8f});
    s.RunUntil([&] { return !crystal.Falling(); }, 120);
    s.Frames(6);
    s.Shot("crystal_popup.png");
    s.Tap(*parts.flow.gameplayMenu->pauseButton);
    s.Frames(20);
    s.Shot("pause.png");
    s.Tap(*parts.flow.gameplayMenu->resume);
    s.RunUntil([&] { return !manager.startTimer->Showing() && !Manager::Pause; }, 600);

    // A win with every star: ten crystals caught.
    LocationManager::Money = 10;
    manager.ToWin();
    if (!s.RunUntil([&] { return parts.win->Shown() && !parts.win->Opening(); }, 600))
        return s.Fail("the win screen did not open");
    s.Frames(10);
    s.Shot("win.png");
    s.Tap(*parts.win->buttons[1]);  // REPLAY: the pre-level window over the board
    s.Tap(*parts.preGame->play);
    if (!s.RunUntil([&] { return manager._load && !manager.startTimer->Showing(); }, 900))
        return s.Fail("the replay did not start");
    manager.OpenLose(true);
    s.Frames(20);
    s.Shot("lose.png");
    s.Tap(*parts.lose->giveUp);

    // The boss level of location 1, caught on its first frame: the boss fights are not in the game
    // yet, so its board without a boss is won on the next one.
    parts.preGame->Open(1, 100, true);
    parts.preGame->Play();
    s.Shot("hud_boss.png");
    return s.ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: tessaron-menushots OUTDIR [--assets DIR] [--lang English|Russian]\n");
        return 2;
    }
    std::string assetsDir = TESSARON_ASSETS_DIR;
    std::string language;
    for (int i = 2; i + 1 < argc; ++i) {
        if (std::string(argv[i]) == "--assets") assetsDir = argv[i + 1];
        if (std::string(argv[i]) == "--lang") language = argv[i + 1];
    }
    eng::Log::SetQuiet(true);
    const std::string out = argv[1];
    std::filesystem::create_directories(out);
    std::filesystem::remove_all(out + "/data");
    HeadlessGame game({.assetsDir = assetsDir, .dataDir = out + "/data"});
    if (!game.display) return 1;
    game.test.gameServices->initialized = true;
    game.choices.tapStart = true;
    game.choices.language = language;
    game.Build(3, true);
    if (game.render->Atlas().Count() == 0) return 1;
    // A rewarded advert ready and the device online: the advert buttons are in the pictures.
    game.test.adverts->rewardedReady = {true, false};
    game.parts.lose->isOnline = game.parts.preGame->isOnline = [] { return true; };
    Shots shots{game, *game.scene, out};
    const int code = Run(shots, game.parts) ? 0 : 1;
    if (code == 0) std::printf("menushots: pictures in %s\n", out.c_str());
    game.Drop();
    return code;
}
