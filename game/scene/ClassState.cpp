// Every class-wide instance and flag of the game, reset in one list when a scene is built and
// when it is torn down. A class-wide `use` or flag that is missing here survives into the next
// scene (the next test, the next run of a tool) and points at freed components, so a new one
// is added here in the same change that adds it.
#include "game/boss/BossManager.h"
#include "game/boss/SwarmManager.h"
#include "game/core/GameParam.h"
#include "game/core/GameTimer.h"
#include "game/core/Loader.h"
#include "game/core/Manager.h"
#include "game/play/BallManager.h"
#include "game/play/Bonus.h"
#include "game/play/Boost.h"
#include "game/play/Defence.h"
#include "game/play/EffectPool.h"
#include "game/play/Platform.h"
#include "game/play/PowerField.h"
#include "game/play/Simple2DAnimatorManager.h"
#include "game/progress/AchievementManager.h"
#include "game/progress/Daily.h"
#include "game/progress/GameGPS.h"
#include "game/progress/Journal.h"
#include "game/progress/LocationManager.h"
#include "game/progress/Roulette.h"
#include "game/progress/Shop.h"
#include "game/progress/UpgradeManager.h"
#include "game/scene/GameScene.h"
#include "game/services/ADSControl.h"
#include "game/services/Dev.h"
#include "game/services/NPAConsent.h"
#include "game/ui/Alert.h"
#include "game/ui/Background.h"
#include "game/ui/CrystallAwardsManager.h"
#include "game/ui/GMEvent.h"
#include "game/ui/GameMessage.h"
#include "game/ui/GameplayMenu.h"
#include "game/ui/Localization.h"
#include "game/ui/MainMenu.h"
#include "game/ui/MenuCat.h"
#include "game/ui/MenuManager.h"
#include "game/ui/MoveBackground.h"
#include "game/ui/Parallax.h"
#include "game/ui/PreGameMenu.h"
#include "game/ui/RateMenu.h"
#include "game/ui/Responsive2D.h"
#include "game/ui/Settings.h"
#include "game/ui/SoundManager.h"

void GameScene::ResetClassState() {
    // Flow and numbers.
    Manager::ResetClassState();
    Loader::ResetClassState();
    GameParam::ResetClassState();
    GameTimer::use = nullptr;
    // Progress.
    GameGPS::Reset();
    LocationManager::ResetClassState();
    Journal::use = nullptr;
    AchievementManager::use = nullptr;
    UpgradeManager::use = nullptr;
    Shop::use = nullptr;
    Daily::use = nullptr;
    Roulette::use = nullptr;
    // Play.
    Platform::use = nullptr;
    BallManager::use = nullptr;
    BallManager::ballCount = 0;
    Bonus::use = nullptr;
    Bonus::Counter = 0;
    EffectPool::use = nullptr;
    EffectPool::alpha = 1;
    Boost::use = nullptr;
    Boost::Active = false;
    Defence::use = nullptr;
    PowerField::use = nullptr;
    Simple2DAnimatorManager::_inst = nullptr;
    // Bosses.
    BossManager::ResetClassState();
    SwarmManager::use = nullptr;
    // Interface.
    GameplayMenu::use = nullptr;
    Localization::ResetClassState();
    Alert::use = nullptr;
    GameMessage::use = nullptr;
    GMEvent::use = nullptr;
    RateMenu::use = nullptr;
    Responsive2D::ResetClassState();
    MenuManager::use = nullptr;
    MenuCat::use = nullptr;
    MainMenu::use = nullptr;
    MainMenu::levelCounter = 0;
    PreGameMenu::use = nullptr;
    PreGameMenu::locID = PreGameMenu::lvlID = 1;
    PreGameMenu::toGame = false;
    PreGameMenu::ad_Couter = 0;
    PreGameMenu::levelName.clear();
    Background::use = nullptr;
    MoveBackground::speedOffset = 1;
    Parallax::use = nullptr;
    CrystallAwardsManager::use = nullptr;
    Settings::ResetClassState();
    SoundManager::inst = nullptr;
    // Services.
    ADSControl::_inst = nullptr;
    NPAConsent::use = nullptr;
    Dev::ResetClassState();
}
