// The HUD's side of the boosts: starting and ending their effects and the countdown slots of
// the timed ones. A timed boost whose slot cannot be found (all busy) still starts, but it
// never gets an end call and its button stays blocked until the stacks are next refreshed.
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/GameParam.h"
#include "game/play/BoostComp.h"
#include "game/play/BoostTimer.h"
#include "game/play/Defence.h"
#include "game/play/Laser.h"
#include "game/play/Platform.h"
#include "game/play/PowerField.h"
#include "game/ui/GameplayMenu.h"

void GameplayMenu::ClickBoost(BoostComp& comp) {
    ActiveBoost(comp, 1);
    if (comp.isOnce) return;
    comp.Callback();
    for (BoostTimer* slot : timers) {
        if (slot->comp) continue;
        slot->timer = GameParam::BoostValue(comp.type);
        slot->timeout = slot->timer;
        slot->shownSeconds = -1;
        if (slot->time) slot->time->SetText("");
        if (slot->slider) slot->slider->SetValueWithoutNotify(slot->slider->MaxValue());
        if (slot->icon && comp.icon) slot->icon->sprite = comp.icon->sprite;
        if (slot->des && comp.des) slot->des->sprite = comp.des->sprite;
        slot->comp = &comp;
        slot->GetObject().SetActive(true);
        return;
    }
}

void GameplayMenu::ActiveBoost(BoostComp& comp, int value) {
    switch (comp.type) {
        case BoostType::BallShild:
            if (PowerField::use) PowerField::use->Active(value);
            break;
        case BoostType::PlayerShild:
            if (Defence::use) Defence::use->Active(value);
            break;
        case BoostType::Laser:
            // Started on every call, whatever the value: a timed laser button fires again at its end.
            if (Platform::use && Platform::use->laser) Platform::use->laser->Active(GameParam::laser_player);
            break;
        case BoostType::Medkit:
            if (Platform::use) Platform::use->Medkit();
            break;
        case BoostType::None:
            break;
    }
}

void GameplayMenu::ClearTimers() {
    for (BoostTimer* slot : timers) {
        slot->GetObject().SetActive(false);
        if (slot->comp) slot->comp->Adjust(0);
        slot->comp = nullptr;
    }
}

void GameplayMenu::StepBoostTimers() {
    const float dt = GetScene().time.deltaTime;
    for (BoostTimer* slot : timers) {
        if (!slot->comp) continue;
        slot->timeout -= dt;
        if (slot->slider) {
            const float k = slot->timer > 0 ? slot->timeout / slot->timer : 0;
            slot->slider->SetValueWithoutNotify(slot->slider->MinValue() +
                                                k * (slot->slider->MaxValue() - slot->slider->MinValue()));
        }
        const int seconds = static_cast<int>(slot->timeout);
        if (slot->time && seconds != slot->shownSeconds && slot->timeout >= 0) {
            slot->shownSeconds = seconds;
            slot->time->SetText(std::to_string(seconds));
        }
        if (slot->timeout >= 0) continue;
        slot->GetObject().SetActive(false);
        BoostComp& comp = *slot->comp;
        slot->comp = nullptr;
        ActiveBoost(comp, 0);
        comp.Adjust(0);
    }
}
