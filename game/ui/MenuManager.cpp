/*
 * The static calls act on the instance Init stored in `use` and do nothing before that. Each
 * change of screens ends in FollowCamera, which works out the camera's state afresh from the
 * screens' own active flags.
 */
#include "game/ui/MenuManager.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/render/Camera.h"

void MenuManager::Init() {
    // Must precede ActiveMenu, which has no effect without `use`.
    use = this;
    ActiveMenu(startMenu);
}

void MenuManager::ActiveMenu(std::string_view value) {
    ClearMenu();
    ActiveMenuAdd(value);
}

void MenuManager::ActiveMenuAdd(std::string_view value) {
    if (!use) return;
    for (eng::Object* screen : use->menu)
        if (screen->name == value) screen->SetActive(true);
    FollowCamera();
}

void MenuManager::RemoveMenu(std::string_view value) {
    if (!use) return;
    for (eng::Object* screen : use->menu)
        if (screen->name == value) screen->SetActive(false);
    FollowCamera();
}

void MenuManager::ClearMenu() {
    if (!use) return;
    for (eng::Object* screen : use->menu) screen->SetActive(false);
    FollowCamera();
}

// One match is enough: with "Main" and "Gameplay" both on the camera draws, and removing
// "Gameplay" stops it.
void MenuManager::FollowCamera() {
    if (!use->camera) return;
    const auto& world = use->worldScreens;
    const bool shown = std::any_of(use->menu.begin(), use->menu.end(), [&](const eng::Object* screen) {
        return screen->ActiveSelf() && std::find(world.begin(), world.end(), screen->name) != world.end();
    });
    use->camera->SetEnabled(shown);
}
