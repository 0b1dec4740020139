/*
 * Formats Manager's current location and level for the label, and refreshes that label before
 * passing the same pair to whoever listens on `play`.
 */
#include "game/ui/MainScreen.h"

#include "engine/ui/Text.h"
#include "game/core/Manager.h"

std::string MainScreen::LevelText(int loc, int lvl) {
    return "Location " + std::to_string(loc) + " - Level " + std::to_string(lvl);
}

void MainScreen::Refresh() {
    if (levelLabel) levelLabel->SetText(LevelText(Manager::locID, Manager::lvlID));
}

void MainScreen::Play() {
    Refresh();
    play.Invoke(Manager::locID, Manager::lvlID);
}
