#pragma once
// One offer of the crystal shop: a boost, its price per piece and a quantity from 1 to 10 chosen
// with the arrows; the buy button shows the total and pays it. A quantity that would take the
// stack past its limit is not sold (the crystals would buy nothing).
#include "engine/core/Component.h"
#include "game/core/BoostType.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng
class Shop;

class ShopCustom : public eng::Component {
public:
    static constexpr int MaxCount = 10;

    BoostType type = BoostType::None;
    eng::Image* icon = nullptr;
    eng::Text* counter = nullptr;  // the chosen quantity
    eng::Text* buyText = nullptr;  // the total price
    eng::Text* owned = nullptr;    // how many the player has; none: not shown
    eng::Button* next = nullptr;
    eng::Button* prev = nullptr;
    eng::Button* buy = nullptr;
    int price = 0;  // crystals a boost
    int count = 1;
    bool Active = false;  // the player can pay Price and the stack has room
    Shop* shop = nullptr;

    int Price() const { return price * count; }
    // Boosts the stack can still take.
    int Room() const;

    void Init();
    void Next();
    void Prev();
    void Setup();
    // The buy button.
    void Click();
    // The owned count (after a purchase or a change of the stacks).
    void ShowOwned();
};
