#pragma once
// Authoring of the crystal shop and the free-crystals window. The shop is the "Shop" panel of
// the category frame: the crystals owned under the header and one offer row per boost (its
// icon, name and stack, the quantity chooser, the total and BUY). The free-crystals window lies
// over the main screen and opens from the plus beside the top bar's crystals; its advert button
// pays through the advertising door, its shop button leads to the shop. The offers and their
// prices are set here.
#include "game/scene/GameEnvironment.h"

namespace eng {
class Button;
class Scene;
}  // namespace eng
class CrystalsAdd;
class Manager;
class MenuCat;
class Shop;

struct ShopSceneParts {
    Shop* shop = nullptr;
    CrystalsAdd* crystalsAdd = nullptr;
    eng::Button* crystalsButton = nullptr;  // the plus on the main screen
};

class ShopScene {
public:
    static ShopSceneParts Build(eng::Scene& scene, const GameEnvironment& env, MenuCat& cat,
                                Manager& manager);
};
