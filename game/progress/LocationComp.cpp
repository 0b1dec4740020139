/*
 * Shows one level value on a grid button and passes its tap on to PreGameMenu. Init numbers the
 * button; Setup ties it to a location each time the grid opens, and until then Click does nothing.
 */
#include "game/progress/LocationComp.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Manager.h"
#include "game/progress/Location.h"
#include "game/progress/LocationManager.h"
#include "game/ui/PreGameMenu.h"

void LocationComp::Init(int j) {
    if (button) button->interactable = false;
    id = j;
}

void LocationComp::Setup(int j, Location& loc) {
    location = &loc;
    state = j;
    const bool current = id == Manager::lvlID && loc.ID == Manager::locID;
    // A level at 0 can be tapped only while the pointer is on it.
    const bool clickable = j > 0 || current;
    if (button) button->interactable = clickable;
    if (boss) {
        if (cross) cross->SetActive(state > 0);
        if (locked) locked->SetActive(!clickable);
        if (title) title->GetObject().SetActive(clickable);
    } else {
        // Levels are numbered on through the locations: level 7 of location 3 shows 207.
        const std::string n = std::to_string(id + (loc.ID - 1) * Location::LevelCount);
        const LocationManager* m = locationManager;
        if (title) title->SetText(j > 0 || current ? n : "");
        if (image && m) image->sprite = j > 0 || current ? m->activedLevel : m->lockedLevel;
    }
    Manager::Stars(stars, j);
}

void LocationComp::Click() {
    if (!location) return;
    if (PreGameMenu::use) PreGameMenu::use->Open(location->ID, id, true);
    if (locationManager) locationManager->Exit();
}
