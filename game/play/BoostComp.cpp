/*
 * Keeps one stack of boosts and its button in step: Init loads the count, and later changes go
 * through Adjust, which refreshes the text and the button.
 */
#include "game/play/BoostComp.h"

#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/BoostType.h"
#include "game/play/Boost.h"
#include "game/progress/AchievementManager.h"
#include "game/progress/GameGPS.h"
#include "game/progress/Journal.h"
#include "game/progress/LocationManager.h"

std::string BoostComp::Key(BoostType type) {
    return "Boost_" + std::string(EnumNames<BoostType>::names[static_cast<size_t>(type)]);
}

void BoostComp::Init() {
    count = GameGPS::GetInt(Key(type), DefaultCount);
    Adjust(0);
}

void BoostComp::Adjust(int j) {
    // Clamped at both ends: 98 + 5 gives 99, and 0 - 1 stays 0.
    count = eng::math::Clamp(count + j, 0, MaxCount);
    if (counter) counter->SetText(std::to_string(count));
    if (button) button->interactable = count > 0;
}

void BoostComp::Callback() {
    if (button) button->interactable = isOnce;
}

void BoostComp::Click() {
    if (type == BoostType::Medkit) AchievementManager::Advance(AchievementManager::MilitaryDoctor);
    LocationManager::Score += UseScore;
    if (Journal::use) Journal::use->Add(1);
    if (boost) boost->Click(*this);
    // Boost::Click defers the HUD call to the end of the frame, so the stack is already reduced
    // when the HUD gets this boost.
    Adjust(-1);
}
