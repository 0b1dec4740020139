/*
 * Builds the win and lose menus as hidden object trees and wires them up. Window makes the dimmed
 * root and the panel, ScreenWidgets fills the panel, and the menu component on the root receives
 * raw pointers to the parts it drives. Button clicks go back to that component through lambdas
 * that capture its pointer. Button labels are created empty and take their text from the
 * localization keys marked on them.
 */
#include "game/scene/ResultScene.h"

#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/io/Assets.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/scene/SceneSounds.h"
#include "game/scene/ScreenWidgets.h"
#include "game/ui/LocalizationComponent.h"
#include "game/ui/LoseMenu.h"
#include "game/ui/PopIn.h"
#include "game/ui/WinMenu.h"

namespace {

constexpr eng::Vec2 Centre{0.5f, 0.5f};
constexpr float StarStep = 150;
constexpr eng::Vec2 StarSize{124, 124};

// A dimmed screen that keeps taps off the field, and the panel on it.
eng::Image& Window(eng::Scene& scene, eng::RectTransform& hud, const char* name, eng::Vec2 size,
                   eng::Object*& menu) {
    eng::Image& dim = eng::UiBuilder::CreateImage(hud, name, eng::Color(0, 0, 0, 0.6f));
    dim.sprite = ScreenWidgets::Find(scene, "ui_dim");
    // White leaves the sprite's own colours and transparency as drawn; the 60 percent black stays
    // only when there is no ui_dim sprite to show.
    if (dim.sprite) dim.color = eng::Color::White();
    dim.Rect().Stretch();
    // The menu is the dim image's own object, so switching it off hides the panel and everything
    // on it as well.
    menu = &dim.GetObject();
    eng::Image& panel = ScreenWidgets::Picture(dim.Rect(), "Panel", ScreenWidgets::Find(scene, "ui_panel"),
                                               Centre, {0, 30}, size);
    if (!panel.sprite) panel.color = eng::Color(0.05f, 0.07f, 0.16f, 0.95f);
    return panel;
}

eng::Button& Small(eng::Scene& scene, eng::RectTransform& parent, const char* name, eng::Font* font,
                   eng::Vec2 at) {
    // A pill at 0.72 of its size: the 360 by 96 fallback face comes out about 259 by 69, so two of
    // them at x -135 and 135 stand side by side with some 11 units between.
    eng::Button& b = ScreenWidgets::PillButton(scene, parent, name, "", font, Centre, at);
    b.GetObject().GetTransform().localScale = {0.72f, 0.72f};
    return b;
}

}  // namespace

WinMenu& ResultScene::BuildWin(eng::Scene& scene, const GameEnvironment& env, eng::RectTransform& hud) {
    eng::Font* font = ScreenWidgets::Font(scene, env, "bold");
    eng::Object* menuObject = nullptr;
    eng::Image& panel = Window(scene, hud, "Win", {600, 700}, menuObject);
    auto* win = menuObject->AddComponent<WinMenu>();
    win->menu = menuObject;
    win->body = &panel.GetObject();
    win->clip = LoadSound(scene, env.assets, "level_win");
    // Clips go in by star number, star_1 at index 0 to star_3 at index 2. A sound that cannot be
    // loaded is pushed as null, so the later ones keep their index.
    for (int i = 1; i <= 3; ++i)
        win->comboClips.push_back(LoadSound(scene, env.assets, "star_" + std::to_string(i)));
    win->title = &ScreenWidgets::Label(panel.Rect(), "Title", "", font, 46, Centre, {0, 270}, {520, 64});
    eng::Text& caption =
        ScreenWidgets::Label(panel.Rect(), "Caption", "", font, 30, Centre, {0, 214}, {520, 44});
    caption.color = eng::Color::Hex(0x7FE0FF);
    LocalizationComponent::Mark(caption, "win.caption");
    const eng::Sprite* slot = ScreenWidgets::Find(scene, "ui_star_slot");
    const eng::Sprite* star = ScreenWidgets::Find(scene, "ui_star");
    for (int i = 0; i < 3; ++i) {
        // The stars stand at x -150, 0 and 150, the middle one 26 units higher (110 against 84).
        // At 124 wide they leave a gap of 26.
        const eng::Vec2 at{(i - 1) * StarStep, i == 1 ? 110.0f : 84.0f};
        ScreenWidgets::Picture(panel.Rect(), "Slot", slot, Centre, at, StarSize);
        win->stars.push_back(
            &ScreenWidgets::Picture(panel.Rect(), "Star", star, Centre, at, StarSize).GetObject());
    }
    win->icon =
        &ScreenWidgets::Picture(panel.Rect(), "Crystal", ScreenWidgets::Find(scene, "hud_crystal_icon"),
                                Centre, {-50, -10}, {60, 60});
    win->money = &ScreenWidgets::Label(panel.Rect(), "Money", "0", font, 44, Centre, {30, -10}, {120, 60});
    win->money->alignment = eng::TextAnchor::MiddleLeft;
    // The box is 120 wide and the text starts at its left edge, so centred on x 70 it begins at x
    // 10, clear of the crystal, which ends at x -20. This placement replaces the one given to
    // Label.
    win->money->Rect().Place(Centre, {70, -10}, {120, 60});

    eng::Button& next =
        ScreenWidgets::PillButton(scene, panel.Rect(), "NextButton", "", font, Centre, {0, -120});
    LocalizationComponent::Mark(ScreenWidgets::LabelOf(next), "win.next");
    eng::Button& replay = Small(scene, panel.Rect(), "ReplayButton", font, {-135, -235});
    LocalizationComponent::Mark(ScreenWidgets::LabelOf(replay), "win.replay");
    eng::Button& quit = Small(scene, panel.Rect(), "QuitButton", font, {135, -235});
    LocalizationComponent::Mark(ScreenWidgets::LabelOf(quit), "win.quit");
    win->next = &next.GetObject();
    win->replay = &replay.GetObject();
    win->exit_ = &quit.GetObject();
    win->buttons = {&next, &replay, &quit};
    // The component sits on the menu's root and the buttons are below it in the same tree, which
    // is what lets the lambdas hold a bare pointer.
    next.onClick.Add([win] { win->Next(); });
    replay.onClick.Add([win] { win->Replay(); });
    quit.onClick.Add([win] { win->Quit(); });
    menuObject->SetActive(false);
    return *win;
}

LoseMenu& ResultScene::BuildLose(eng::Scene& scene, const GameEnvironment& env, eng::RectTransform& hud) {
    eng::Font* font = ScreenWidgets::Font(scene, env, "bold");
    eng::Font* regular = ScreenWidgets::Font(scene, env, "regular");
    eng::Object* menuObject = nullptr;
    eng::Image& panel = Window(scene, hud, "Lose", {600, 560}, menuObject);
    // The right side of an assignment is evaluated first, so the CanvasGroup is on the panel
    // before PopIn is added and given it.
    panel.GetObject().AddComponent<PopIn>()->group = panel.GetObject().AddComponent<eng::CanvasGroup>();
    auto* lose = menuObject->AddComponent<LoseMenu>();
    lose->menu = menuObject;
    lose->clip = LoadSound(scene, env.assets, "level_lose");
    lose->title = &ScreenWidgets::Label(panel.Rect(), "Title", "", font, 46, Centre, {0, 200}, {520, 64});
    lose->title->color = eng::Color::Hex(0xFF7A7A);
    // The reason text uses the bold font when the regular one is not available.
    lose->content = &ScreenWidgets::Label(panel.Rect(), "Content", "", regular ? regular : font, 30, Centre,
                                          {0, 120}, {500, 90});
    // The price over the button: a crystal and the count, red while the player cannot pay it.
    ScreenWidgets::Picture(panel.Rect(), "Crystal", ScreenWidgets::Find(scene, "hud_crystal_icon"), Centre,
                           {-36, 42}, {44, 44});
    lose->buyTitle = &ScreenWidgets::Label(panel.Rect(), "Price", "5", font, 38, Centre, {30, 42}, {90, 50});
    lose->buyTitle->alignment = eng::TextAnchor::MiddleLeft;
    // Same arrangement as the win screen's money: a 90 wide box centred on x 50 starts its text at
    // x 5, beyond the crystal's right edge at x -14.
    lose->buyTitle->Rect().Place(Centre, {50, 42}, {90, 50});
    eng::Button& buy =
        ScreenWidgets::PillButton(scene, panel.Rect(), "BuyButton", "", font, Centre, {0, -30});
    LocalizationComponent::Mark(ScreenWidgets::LabelOf(buy), "lose.continue");
    lose->buy = &buy;
    eng::Button& giveUp = Small(scene, panel.Rect(), "GiveUpButton", font, {0, -205});
    LocalizationComponent::Mark(ScreenWidgets::LabelOf(giveUp), "lose.giveup");
    lose->giveUp = &giveUp;
    eng::Button& ads = Small(scene, panel.Rect(), "AdsButton", font, {0, -120});
    LocalizationComponent::Mark(ScreenWidgets::LabelOf(ads), "lose.ads");
    lose->ads = &ads;
    // Stored as a function and not as a result, so the menu gets the current state whenever it
    // calls it.
    lose->isOnline = ScreenWidgets::OnlineCheck(env);
    ads.onClick.Add([lose] { lose->ADS(); });
    buy.onClick.Add([lose] { lose->Buy(); });
    giveUp.onClick.Add([lose] { lose->GiveUp(); });
    menuObject->SetActive(false);
    return *lose;
}
