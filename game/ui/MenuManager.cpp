#include "game/ui/MenuManager.h"

#include "engine/core/Object.h"

void MenuManager::Init() {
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
}

void MenuManager::RemoveMenu(std::string_view value) {
    if (!use) return;
    for (eng::Object* screen : use->menu)
        if (screen->name == value) screen->SetActive(false);
}

void MenuManager::ClearMenu() {
    if (!use) return;
    for (eng::Object* screen : use->menu) screen->SetActive(false);
}
