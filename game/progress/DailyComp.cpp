/*
 * Shows a box in one of three looks by switching its parts on and off, and passes its click to
 * Daily, which decides on the payment. Daily::Setup calls Complete on each box before Active or
 * Next changes some of them, and its routine then calls MyUpdate every frame for the offered box.
 */
#include "game/progress/DailyComp.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/play/Simple2DAnimatorController.h"
#include "game/progress/Daily.h"
#include "game/ui/Localization.h"

namespace {

// Switches the component's whole object; a part left null is skipped.
void Show(eng::Component* c, bool on) {
    if (c) c->GetObject().SetActive(on);
}

}  // namespace

void DailyComp::Complete() {
    for (eng::Text* text : toFade) text->color = eng::Color(1, 1, 1, 0.5f);
    if (bText) bText->SetText(Localization::Get(DailyTexts::Take));
    if (compl_) compl_->SetText(Localization::Get(DailyTexts::Complete));
    // The casts give the list one element type, which could not be deduced from the mixed pointer
    // types.
    for (eng::Component* c : {static_cast<eng::Component*>(BG), static_cast<eng::Component*>(bordBG),
                              static_cast<eng::Component*>(locker), static_cast<eng::Component*>(button),
                              static_cast<eng::Component*>(crystall), static_cast<eng::Component*>(numb)})
        Show(c, false);
    Show(compl_, true);
}

// Leaves the button's caption alone: Complete, which Setup calls first, has already set it.
void DailyComp::Active() {
    for (eng::Text* text : toFade) text->color = eng::Color::White();
    for (eng::Component* c : {static_cast<eng::Component*>(BG), static_cast<eng::Component*>(bordBG),
                              static_cast<eng::Component*>(button), static_cast<eng::Component*>(crystall),
                              static_cast<eng::Component*>(numb)})
        Show(c, true);
    Show(locker, false);
    Show(compl_, false);
}

void DailyComp::Next() {
    for (eng::Text* text : toFade) text->color = eng::Color::White();
    Show(locker, true);
    Show(crystall, true);
    Show(numb, true);
    for (eng::Component* c : {static_cast<eng::Component*>(BG), static_cast<eng::Component*>(bordBG),
                              static_cast<eng::Component*>(button), static_cast<eng::Component*>(compl_)})
        Show(c, false);
}

void DailyComp::MyUpdate() {
    const eng::Time& time = GetScene().time;
    const Simple2DAnimatorDataList* clip = daily && daily->controller ? daily->controller->First() : nullptr;
    if (clip && !clip->sprites.empty() && crystall) {
        // The index wraps to 0 before it is used to pick a sprite.
        if (clip->Tick(t, i, time.unscaledDeltaTime) && i > clip->LastFrame()) i = 0;
        crystall->sprite = clip->sprites[static_cast<size_t>(i)];
    }
    if (BG) {
        // A triangle wave of two seconds: 0.5 gives alpha 0.5, 1 gives 1, and 1.5 gives 2 - 1.5 =
        // 0.5.
        const double x = std::fmod(time.unscaledTime, 2.0);
        BG->color.a = static_cast<float>(x > 1 ? 2 - x : x);
    }
}

void DailyComp::Click() {
    if (daily) daily->Click(*this);
}
