#pragma once
// Whole screens switched by name: the loading screen, "Main" (the map with the main menu) and
// "Gameplay" (the HUD). A screen is found by its object's name, so a name no screen has leaves
// every screen hidden.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace eng {
class Camera;
class Object;
}  // namespace eng

class MenuManager : public eng::Component {
public:
    static inline MenuManager* use = nullptr;

    std::string startMenu;           // the screen shown when the loader wakes
    std::vector<eng::Object*> menu;  // every screen
    // The world's camera draws only while a screen that shows the world is on ("Gameplay"): the
    // others cover the whole screen, and drawing the board under them would be wasted.
    eng::Camera* camera = nullptr;
    std::vector<std::string> worldScreens{"Gameplay"};

    void Init();
    // Every screen off, then every screen named `value` on.
    static void ActiveMenu(std::string_view value);
    static void ActiveMenuAdd(std::string_view value);
    static void RemoveMenu(std::string_view value);
    static void ClearMenu();

private:
    static void FollowCamera();
};
