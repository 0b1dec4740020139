/*
 * Turns a row's saved level into its segments, price, description and the player's number. Init
 * loads the level, and Setup repaints the row, asks the manager for price and value together, then
 * applies the value. A click pays, raises the level and has the manager recheck the rows, since
 * less money may put others out of reach. Active is set by UpgradeManager::CheckPrice, so that has
 * to run after the crystals change.
 */
#include "game/progress/UpgradeBlock.h"

#include <cstdio>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameParam.h"
#include "game/play/Platform.h"
#include "game/progress/GameGPS.h"
#include "game/progress/Journal.h"
#include "game/progress/UpgradeData.h"
#include "game/progress/UpgradeEvent.h"
#include "game/progress/UpgradeManager.h"
#include "game/progress/UpgradeTexts.h"
#include "game/ui/Alert.h"

void UpgradeBlock::Init(const UpgradeDataPart& data, UpgradeManager& upgradeManager,
                        const eng::Sprite* iconSprite) {
    if (upgradeEvent) upgradeEvent->Init();
    // manager and ID have to be set before Setup, because GetPrice looks the row up in the
    // manager's table by ID.
    manager = &upgradeManager;
    ID = data.ID;
    if (icon) icon->sprite = iconSprite;
    if (iconHover) iconHover->sprite = iconSprite;
    // A level the table no longer has (a shorter table in a newer version) is its top level.
    Level = eng::math::Clamp(GameGPS::GetInt(ID, 0), 0, MaxLevel());
    Setup(0);
    CheckButton();
}

void UpgradeBlock::Setup(int j) {
    Level += j;
    for (size_t i = 0; i < segments.size(); ++i) {
        // At Level 3, segments 0, 1 and 2 are lit.
        const bool bought = static_cast<int>(i) < Level;
        segments[i]->sprite = bought ? normal : disabled;
        if (i < segmentsAdditive.size()) segmentsAdditive[i]->sprite = bought ? normal : clear;
    }
    // GetPrice fills param, which Apply then writes out, so it goes first.
    GetPrice();
    Apply();
}

void UpgradeBlock::Apply() {
    if (ID == "health_player") {
        GameParam::health_player = param;
        if (Platform::use) Platform::use->Skin();
    } else if (ID == "laser_player") {
        GameParam::laser_player = param;
    } else if (ID == "medkit_player") {
        GameParam::medkit_player = param;
    } else if (ID == "shield_player") {
        GameParam::shield_player = param;
    } else if (ID == "shield_ball") {
        GameParam::shield_ball = param;
    }
}

void UpgradeBlock::CheckButton() {
    const bool top = AtMax();
    if (buy) buy->interactable = !top;
    if (cristall) cristall->GetObject().SetActive(!top);
    if (price) {
        price->Rect().anchoredPosition = top ? eng::Vec2{0, 0} : pricePosition;
        price->alignment = top ? eng::TextAnchor::MiddleCenter : eng::TextAnchor::MiddleLeft;
        if (top) price->SetText(UpgradeTexts::Get("max.upgrade"));
    }
}

void UpgradeBlock::Click() {
    if (AtMax()) return;  // the button no longer answers there; nothing beyond the top level
    if (!Active) {
        Alert::Show(UpgradeTexts::Get("no.money"), UpgradeTexts::Get("ok"), false, nullptr, AlertType::blue);
        return;
    }
    if (manager) manager->PlayClip();
    if (Journal::use) Journal::use->Add(6);  // an upgrade bought
    // Paid before Setup(1), which replaces Price with that of the following level.
    GameParam::AdjustMoney(-Price);
    Setup(1);
    if (manager) manager->CheckPrice();
    if (upgradeEvent) upgradeEvent->Open();
    SwitchLocale();
}

void UpgradeBlock::Clear() {
    // Done here too, so that a row without an upgradeEvent also loses its glow.
    Glow(eng::Color(color.r, color.g, color.b, 0));
    if (upgradeEvent) upgradeEvent->AnimEnd();
    GetPrice();
}

void UpgradeBlock::GetPrice() {
    Price = manager ? manager->GetPrice(*this, param) : 0;
    // At the top the label is left alone, so the max text set by CheckButton stays.
    if (price && !AtMax()) price->SetText(std::to_string(Price));
}

void UpgradeBlock::SwitchLocale() {
    if (title) title->SetText(UpgradeTexts::Get(ID + ".title"));
    if (!description) return;
    const std::string second = ID == "health_player"
                                   ? UpgradeTexts::Get("rocket.description")
                                   : UpgradeTexts::Get(isHP ? "hp.description" : "time.description");
    char value[32];
    // %g drops trailing zeros: 12.0 shows as 12, and 7.5 as 7.5.
    std::snprintf(value, sizeof value, "%g", param);
    description->SetText(UpgradeTexts::Get(ID + ".description") + "\n" + second + " " + value + " " +
                         UpgradeTexts::Get(isHP ? "hp" : "sec.short"));
}

// Stores the level under the same ID that Init reads it from; the value is not saved but taken
// from the table again.
void UpgradeBlock::Save() { GameGPS::SetInt(ID, Level); }

void UpgradeBlock::Glow(eng::Color c) {
    for (eng::Image* g : segmentsAdditive) g->color = c;
    if (iconHover) iconHover->color = c;
}
