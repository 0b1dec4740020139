#include "game/progress/ShopCustom.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameParam.h"
#include "game/play/Boost.h"
#include "game/play/BoostComp.h"
#include "game/progress/Shop.h"
#include "game/progress/ShopTexts.h"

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
    if (!Active || GameParam::Money < Price() || count > Room()) {
        // The "no.money" alert shows here once alerts are in the game; until then the refusal is
        // heard.
        if (shop) shop->Refuse();
        return;
    }
    if (shop) shop->BuyBoost(type, count, Price());
    // The reward event (the count over the boost's picture) shows here once reward events are in
    // the game.
}

void ShopCustom::ShowOwned() {
    const BoostComp* stack = Boost::use ? Boost::use->Find(type) : nullptr;
    if (owned) owned->SetText(ShopTexts::Get("owned") + ": " + std::to_string(stack ? stack->count : 0));
}
