#include "game/progress/GameGPSLoader.h"

#include "engine/core/Log.h"
#include "engine/services/GameServices.h"
#include "game/progress/GameGPS.h"

void GameGPSLoader::Init() {
    GameGPS::Initialize(googleSavedGames, [this] { OnLoaded(); });
}

void GameGPSLoader::OnLoaded() {
    if (isComplete) return;
    // Set first: a listener of `complete` that ends up here again must not raise it twice.
    isComplete = true;
    if (gameServices && gameServices->IsInitialized())
        eng::Log::Info("GameServices: " + gameServices->LocalUserName());
    complete.Invoke();
}
