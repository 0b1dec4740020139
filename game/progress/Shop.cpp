/*
 * Opens and closes the shop and books the purchases made in it. Prices are judged afresh on
 * opening and after each purchase, because money and stock both change the answer. A window that
 * opened the shop can leave a callback that runs when it closes.
 */
#include "game/progress/Shop.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "game/core/GameParam.h"
#include "game/core/Manager.h"
#include "game/play/Boost.h"
#include "game/progress/Journal.h"
#include "game/progress/ShopCustom.h"
#include "game/progress/ShopTexts.h"
#include "game/ui/MainMenu.h"
#include "game/ui/MenuCat.h"
#include "game/ui/SoundManager.h"

void Shop::Init() {
    use = this;
    for (ShopCustom* c : customs) {
        c->shop = this;
        c->Init();
    }
    if (menu) menu->SetActive(false);
}

void Shop::Open() { OpenFrom(nullptr); }

void Shop::OpenFrom(std::function<void()> back) {
    back_ = std::move(back);
    Manager::IsAdvisor = true;
    if (MenuCat::use) MenuCat::use->SetActiveMenu("Shop", ShopTexts::Get("menu.shop"), [this] { Exit(); });
    CheckPrice();
}

void Shop::Exit() {
    Manager::IsAdvisor = false;
    if (menu) menu->SetActive(false);
    if (MainMenu::use) MainMenu::use->SwitchLocale();
    // Opened from a window that waits under the shop: it comes back.
    std::function<void()> back = std::move(back_);
    // Emptied before the call, so a callback that opens the shop again can store its own way back.
    back_ = nullptr;
    if (back) back();
}

void Shop::CheckPrice() {
    for (ShopCustom* c : customs) {
        // Money equal to the price is enough, but the whole pack must fit in the room left.
        c->Active = GameParam::Money >= c->Price() && c->count <= c->Room();
        if (c->buyText) c->buyText->color = c->Active ? normal : cancel;
        c->ShowOwned();
    }
    if (money) money->SetText(std::to_string(GameParam::Money));
}

// Checks neither money nor room itself, so the caller must have done so.
void Shop::BuyBoost(BoostType type, int count, int price) {
    GameParam::AdjustMoney(-price);
    if (Boost::use) Boost::use->Add(count, type);
    if (Journal::use) Journal::use->Add(14);  // boosts bought
    SoundManager::Play(clip, true);
    CheckPrice();
    if (Manager::use) Manager::use->Save();
}

bool Shop::Shown() const { return menu && menu->ActiveInHierarchy(); }
