/*
 * Keeps an offer's quantity within its limits, shows what it costs and hands a sale to the shop.
 * The arrows change count and pass through Setup, which redraws the texts and lets the shop
 * recheck its prices. Click tests money and room again before it calls BuyBoost.
 */
#include "game/progress/ShopCustom.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameParam.h"
#include "game/play/Boost.h"
#include "game/play/BoostComp.h"
#include "game/progress/Shop.h"
#include "game/progress/ShopTexts.h"
#include "game/ui/Alert.h"
#include "game/ui/GMEvent.h"

// Without a Boost or a stack of this type the room is 0, and Click then refuses whatever quantity
// is chosen, since count is at least 1.
int ShopCustom::Room() const {
    const BoostComp* stack = Boost::use ? Boost::use->Find(type) : nullptr;
    return stack ? BoostComp::MaxCount - stack->count : 0;
}

void ShopCustom::Init() {
    count = 1;
    if (next) next->interactable = true;
    if (prev) prev->interactable = false;
    if (buyText) buyText->SetText(std::to_string(Price()));
    if (counter) counter->SetText(std::to_string(count));
}

void ShopCustom::Next() {
    if (count >= MaxCount) return;
    ++count;
    if (next) next->interactable = count < MaxCount;
    if (prev) prev->interactable = true;
    Setup();
}

void ShopCustom::Prev() {
    if (count <= 1) return;
    --count;
    if (next) next->interactable = true;
    if (prev) prev->interactable = count > 1;
    Setup();
}

void ShopCustom::Setup() {
    if (buyText) buyText->SetText(std::to_string(Price()));
    if (counter) counter->SetText(std::to_string(count));
    if (shop) shop->CheckPrice();
}

void ShopCustom::Click() {
    // With price 30 and count 4, a sale needs Active, 120 crystals and room for 4 boosts.
    if (!Active || GameParam::Money < Price() || count > Room()) {
        Alert::Show(ShopTexts::Get("no.money"), ShopTexts::Get("ok"), false, nullptr, AlertType::blue);
        return;
    }
    if (shop) shop->BuyBoost(type, count, Price());
    GMEvent::Add(std::to_string(count), icon ? icon->sprite : nullptr, nullptr, false);
}

void ShopCustom::ShowOwned() {
    const BoostComp* stack = Boost::use ? Boost::use->Find(type) : nullptr;
    if (owned) owned->SetText(ShopTexts::Get("owned") + ": " + std::to_string(stack ? stack->count : 0));
}
