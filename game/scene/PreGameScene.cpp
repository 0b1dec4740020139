/*
 * Builds the window shown before a level and wires it to its PreGameMenu component, which sits on
 * the window's own root. Build lays a tap blocker and a dimmer under a panel, then fills the panel
 * with the stars, a slot for each boost stack, the play buttons and the close button. Taps run
 * from the buttons to the menu, or to a slot's own component, which holds a pointer back to the
 * menu. The boosts must be in their list before the call, since its size sets the number of slots.
 */
#include "game/scene/PreGameScene.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/play/Boost.h"
#include "game/scene/ScreenWidgets.h"
#include "game/ui/LocalizationComponent.h"
#include "game/ui/PopIn.h"
#include "game/ui/PreGameMenu.h"
#include "game/ui/PreGameMenuComp.h"

namespace {

constexpr eng::Vec2 Centre{0.5f, 0.5f};
constexpr eng::Vec2 PanelSize{560, 640};
constexpr float StarStep = 130, StarRow = 100;
constexpr eng::Vec2 StarSize{104, 104};
constexpr float SlotStep = 112, SlotRow = -30;
constexpr eng::Vec2 SlotSize{92, 92}, SlotIcon{58, 58};

// A slot per boost stack between the stars and PLAY: the boost's picture and its count. A tap
// opens the shop.
void BuildSlots(eng::Scene& scene, const eng::Font* font, eng::RectTransform& panel, PreGameMenu& pre,
                int count) {
    const eng::Sprite* round = ScreenWidgets::Find(scene, "ui_button_round");
    for (int i = 0; i < count; ++i) {
        // Centres the row for odd and even counts alike: three slots stand at -112, 0 and 112,
        // four at -168, -56, 56 and 168. Dividing by 2.0f keeps the half step. Five reach 224 to
        // each side; a sixth would put the outer centres on the edges of the 560-wide panel.
        const eng::Vec2 at{(i - (count - 1) / 2.0f) * SlotStep, SlotRow};
        eng::Image& face = ScreenWidgets::Picture(panel, "BoostSlot", round, Centre, at, SlotSize);
        face.raycastTarget = true;
        auto* slot = face.GetObject().AddComponent<PreGameMenuComp>();
        slot->menu = &pre;
        // The icon starts without a sprite and the count at 0; the slot's component holds both so
        // they can be filled in later.
        slot->ico = &ScreenWidgets::Picture(face.Rect(), "Icon", nullptr, Centre, {-6, 8}, SlotIcon);
        slot->counter = &ScreenWidgets::Label(face.Rect(), "Count", "0", font, 28, {1, 0}, {-4, 6}, {56, 32});
        slot->counter->outline = true;
        slot->button = face.GetObject().AddComponent<eng::Button>();
        slot->button->targetGraphic = &face;
        slot->button->onClick.Add([slot] { slot->Click(); });
        // A slot stores no index here, so its place in comps, from left to right, is what ties it
        // to a boost stack.
        pre.comps.push_back(slot);
    }
}

}  // namespace

PreGameMenu& PreGameScene::Build(eng::Scene& scene, const GameEnvironment& env, eng::RectTransform& screens,
                                 Boost& boost) {
    eng::Font* font = ScreenWidgets::Font(scene, env, "bold");
    eng::RectTransform& root = eng::UiBuilder::CreateRect(screens, "PreGame");
    root.Stretch();
    auto* pre = root.GetObject().AddComponent<PreGameMenu>();
    pre->menu = &root.GetObject();
    // Takes every tap, dimmed or not: nothing under the window may be worked while it is open.
    eng::Image& blocker = eng::UiBuilder::CreateImage(root, "Blocker", eng::Color::Clear());
    blocker.Rect().Stretch();
    eng::Image& fon = ScreenWidgets::Picture(root, "Fon", ScreenWidgets::Find(scene, "ui_dim"), Centre,
                                             {0, 0}, {720, 1280});
    fon.Rect().Stretch();
    pre->fon = &fon.GetObject();

    eng::Image& panel = ScreenWidgets::Picture(root, "Panel", ScreenWidgets::Find(scene, "ui_panel"), Centre,
                                               {0, 20}, PanelSize);
    // The right side of the assignment is evaluated first, so the CanvasGroup is already on the
    // panel when PopIn is added.
    panel.GetObject().AddComponent<PopIn>()->group = panel.GetObject().AddComponent<eng::CanvasGroup>();
    pre->level = &ScreenWidgets::Label(panel.Rect(), "Level", "", font, 52, Centre, {0, 236}, {480, 70});
    const eng::Sprite* slot = ScreenWidgets::Find(scene, "ui_star_slot");
    const eng::Sprite* star = ScreenWidgets::Find(scene, "ui_star");
    for (int i = 0; i < 3; ++i) {
        // The stars form a low arch: (-130, 100), (0, 120) and (130, 100).
        const eng::Vec2 at{(i - 1) * StarStep, StarRow + (i == 1 ? 20.0f : 0.0f)};
        ScreenWidgets::Picture(panel.Rect(), "Slot", slot, Centre, at, StarSize);
        // The star goes exactly over its empty slot, so switching the star's object off uncovers
        // the slot. The list runs from left to right.
        pre->stars.push_back(
            &ScreenWidgets::Picture(panel.Rect(), "Star", star, Centre, at, StarSize).GetObject());
    }
    pre->boost = &boost;
    // The count is read once, so a stack added to the boosts later gets no slot.
    BuildSlots(scene, font, panel.Rect(), *pre, static_cast<int>(boost.boosts.size()));
    pre->play = &ScreenWidgets::PillButton(scene, panel.Rect(), "PlayButton", "", font, Centre, {0, -150});
    LocalizationComponent::Mark(ScreenWidgets::LabelOf(*pre->play), "pregame.play");
    pre->play->onClick.Add([pre] { pre->Play(); });
    pre->playADS =
        &ScreenWidgets::PillButton(scene, panel.Rect(), "PlayAdsButton", "", font, Centre, {0, -246});
    LocalizationComponent::Mark(ScreenWidgets::LabelOf(*pre->playADS), "pregame.ads");
    // Shrinks the button with its label, which leaves PLAY as the larger of the two.
    pre->playADS->GetObject().GetTransform().localScale = {0.72f, 0.72f};
    pre->playADS->onClick.Add([pre] { pre->PlayADS(); });
    pre->isOnline = ScreenWidgets::OnlineCheck(env);
    eng::Image& close = ScreenWidgets::Picture(panel.Rect(), "Close", ScreenWidgets::Find(scene, "ui_close"),
                                               {1, 1}, {-34, -34}, {72, 72});
    close.raycastTarget = true;
    pre->close = close.GetObject().AddComponent<eng::Button>();
    pre->close->onClick.Add([pre] { pre->Exit(); });
    // Hidden once everything is wired. The menu component is on this same object, so it goes
    // inactive together with the window.
    root.GetObject().SetActive(false);
    return *pre;
}
