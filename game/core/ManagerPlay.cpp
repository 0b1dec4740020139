// The game manager's steps for the paddle and the balls.
#include "game/core/Manager.h"
#include "game/play/BallManager.h"
#include "game/play/Platform.h"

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
