#include "game/ui/MainMenu.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "game/core/GameParam.h"
#include "game/core/Manager.h"
#include "game/core/MusicFade.h"
#include "game/progress/GameGPS.h"
#include "game/ui/MenuCat.h"
#include "game/ui/PreGameMenu.h"
#include "game/ui/SoundManager.h"

void MainMenu::Init() {
    use = this;
    levelCounter = GameGPS::GetInt("levelCounter", 0);
    AddLevel(0);
}

void MainMenu::AddLevel(int j) {
    // Journal tasks 8 and 21 are added here for j > 0 once the journal exists.
    levelCounter += j;
    SwitchLocale();
}

void MainMenu::SwitchLocale() {
    if (level) level->SetText("Level " + std::to_string(levelCounter + 1));
    if (moneyCouter) moneyCouter->SetText(std::to_string(GameParam::Money));
}

void MainMenu::ClickPlay() {
    if (!Manager::use || !Manager::use->IsLevel(1, Manager::locID)) {
        // The "new.levels" alert shows here once alerts exist.
        eng::Log::Warning("Main menu: no levels of location " + std::to_string(Manager::locID) + " yet");
        PlayAccessDenied();
        return;
    }
    if (PreGameMenu::use) PreGameMenu::use->Open(Manager::locID, Manager::lvlID, true);
}

void MainMenu::Save() { GameGPS::SetInt("levelCounter", levelCounter); }

void MainMenu::PlayMenuOpen() { SoundManager::Play(menuOpen); }

void MainMenu::PlayAccessDenied() { SoundManager::Play(accessDenied); }

void MainMenu::GetLoopPlay() {
    if (!loop) return;
    StopRoutine(loopRoutine_);
    loopRoutine_ = StartRoutine(MusicFade::In(loop, &GetScene(), loopPlay));
}

void MainMenu::GetLoopStop() {
    if (!loop) return;
    StopRoutine(loopRoutine_);
    loopRoutine_ = StartRoutine(MusicFade::Out(loop, &GetScene(), loopStop));
}
