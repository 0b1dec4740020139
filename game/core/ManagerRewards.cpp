// The game manager's part of the timed gifts: the prize wheel and the reward calendar start with
// the game, and the wheel steps last in the frame.
#include "game/core/Manager.h"
#include "game/progress/Daily.h"
#include "game/progress/Roulette.h"

void Manager::InitRoulette() {
    if (roulette) roulette->Init();
}

void Manager::InitDaily() {
    if (daily) daily->Init();
}

void Manager::UpdateRoulette() {
    if (roulette) roulette->MyUpdate();
}
