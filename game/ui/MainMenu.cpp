/*
 * Keeps the count of first wins, shows it beside the crystals, and sends the buttons on to their
 * windows. Init reads the count from GameGPS and draws the texts; AddLevel changes it in memory
 * and redraws, and Save writes it back under the same key. The two music fades share one routine
 * id, so starting one replaces the other.
 */
#include "game/ui/MainMenu.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "game/core/GameParam.h"
#include "game/core/Manager.h"
#include "game/core/MusicFade.h"
#include "game/progress/GameGPS.h"
#include "game/progress/Journal.h"
#include "game/progress/Shop.h"
#include "game/progress/UpgradeManager.h"
#include "game/ui/Alert.h"
#include "game/ui/Localization.h"
#include "game/ui/MenuCat.h"
#include "game/ui/PreGameMenu.h"
#include "game/ui/SoundManager.h"

void MainMenu::Init() {
    use = this;
    levelCounter = GameGPS::GetInt("levelCounter", 0);
    // Adding 0 skips the journal and leaves the count alone, but draws the texts.
    AddLevel(0);
}

void MainMenu::AddLevel(int j) {
    if (j > 0 && Journal::use) {
        Journal::use->Add(8);
        Journal::use->Add(21);
    }
    levelCounter += j;
    SwitchLocale();
}

void MainMenu::SwitchLocale() {
    // The screen counts from 1: with 0 first wins it shows 1.
    if (level) level->SetText(Localization::Get("level") + " " + std::to_string(levelCounter + 1));
    if (moneyCouter) moneyCouter->SetText(std::to_string(GameParam::Money));
}

void MainMenu::ClickPlay() {
    // Asks for level 1 of the location, so one without levels gets a message and no pre-level
    // window.
    if (!Manager::use || !Manager::use->IsLevel(1, Manager::locID)) {
        eng::Log::Warning("Main menu: no levels of location " + std::to_string(Manager::locID) + " yet");
        Alert::Show(Localization::Get("new.levels"), Localization::Get("ok"), false, nullptr,
                    AlertType::blue);
        return;
    }
    if (PreGameMenu::use) PreGameMenu::use->Open(Manager::locID, Manager::lvlID, true);
}

void MainMenu::ClickShop() {
    if (store) store->Open();
}

void MainMenu::ClickUpgrade() {
    if (upgradeManager) upgradeManager->Open();
}

void MainMenu::Save() { GameGPS::SetInt("levelCounter", levelCounter); }

void MainMenu::PlayMenuOpen() { SoundManager::Play(menuOpen); }

void MainMenu::PlayAccessDenied() { SoundManager::Play(accessDenied); }

void MainMenu::GetLoopPlay() {
    if (!loop) return;
    // An earlier fade, in or out, would go on changing the same music, so it is stopped first.
    StopRoutine(loopRoutine_);
    loopRoutine_ = StartRoutine(MusicFade::In(loop, &GetScene(), loopPlay));
}

void MainMenu::GetLoopStop() {
    if (!loop) return;
    StopRoutine(loopRoutine_);
    loopRoutine_ = StartRoutine(MusicFade::Out(loop, &GetScene(), loopStop));
}

void MainMenu::ExitGame() {
    Alert::Show(
        Localization::Get("game.exit"), Localization::Get("ok"), true, [this] { GetExitGame(); },
        AlertType::red);
    // Does not depend on the player's answer, so GetExitGame can quit without saving.
    if (Manager::use) Manager::use->Save();
}

void MainMenu::GetExitGame() {
    eng::Log::Info("MainMenu: leaving the game");
    // With no `quit` set, confirming only writes the log line here.
    if (quit) quit();
}
