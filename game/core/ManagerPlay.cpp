// The game manager's steps for the paddle, the balls, the boosts and the two shields.
#include "game/core/Manager.h"
#include "game/play/BallManager.h"
#include "game/play/Boost.h"
#include "game/play/Defence.h"
#include "game/play/Laser.h"
#include "game/play/Platform.h"
#include "game/play/PowerField.h"
#include "game/ui/GameplayMenu.h"

void Manager::InitPlatform() {
    if (platform) platform->Init();
}

void Manager::InitBallManager() {
    if (ballManager) ballManager->Init();
}

void Manager::LockPaddle() {
    // Nothing steers the paddle before the player has touched the overlay of a level.
    if (platform) platform->lockControls = true;
}

void Manager::UpdatePlatform() {
    if (platform) platform->MyUpdate();
}

void Manager::UpdateBallManager() {
    if (ballManager) ballManager->MyUpdate();
}

// A manager built without them (a board of its own in the board tests) runs its other steps.
void Manager::InitPowerField() {
    if (powerField) powerField->Init();
}

void Manager::InitBoost() {
    if (boost) boost->Init();
}

void Manager::InitDefence() {
    if (defence) defence->Init();
}

void Manager::UpdateGameplayMenu() {
    if (gameplayMenu) gameplayMenu->MyUpdate();
}

void Manager::UpdateDefence() {
    if (defence) defence->MyUpdate();
}

void Manager::EndBoosts() {
    powerField->AnimEnd();
    gameplayMenu->ClearTimers();
    defence->Clear();
}
