#pragma once
// The crystal shop: boosts for crystals, one offer row per boost. Opened from the main menu, from
// a boost slot of the pre-level window and from the free-crystals window. A purchase adds the
// boosts to their stacks and saves the game at once.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/core/BoostType.h"

namespace eng {
class AudioClip;
class Object;
class Text;
}  // namespace eng
class ShopCustom;

class Shop : public eng::Component {
public:
    static inline Shop* use = nullptr;

    eng::Color normal = eng::Color::White();           // an offer the player can pay
    eng::Color cancel = eng::Color(1, 0.3f, 0.3f, 1);  // one they cannot
    std::vector<ShopCustom*> customs;
    eng::Object* menu = nullptr;                 // the shop's panel
    eng::Text* money = nullptr;                  // the crystals owned, shown on the panel
    std::shared_ptr<const eng::AudioClip> clip;  // a purchase

    void Init();
    void Open();
    // Opens over a window that `back` shows again when the shop closes.
    void OpenFrom(std::function<void()> back);
    // The header's close.
    void Exit();
    void CheckPrice();
    void BuyBoost(BoostType type, int count, int price);
    bool Shown() const;

private:
    std::function<void()> back_;
};
