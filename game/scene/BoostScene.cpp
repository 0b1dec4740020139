/*
 * Builds the boost menu on its own canvas and ties it to the rest of the game through the Manager.
 * Build makes the Boost component and the menu tree, then BuildButtons adds a button per table row
 * and collects one explanation page for each. Those pages move into BuildFAQ, whose panel hangs
 * beside the button body under the same menu object. BuildTimers instead puts its countdown slots
 * under the HUD's root, so the HUD has to exist first. The menu, the panel and the slots all start
 * inactive.
 */
#include "game/scene/BoostScene.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/io/Assets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/Manager.h"
#include "game/play/Boost.h"
#include "game/play/BoostComp.h"
#include "game/play/BoostFAQ.h"
#include "game/play/BoostTimer.h"
#include "game/play/Platform.h"
#include "game/play/TouchpadUI.h"
#include "game/scene/SceneSounds.h"
#include "game/scene/ScreenWidgets.h"
#include "game/ui/GameplayMenu.h"
#include "game/ui/Localization.h"
#include "game/ui/LocalizationComponent.h"
#include "game/ui/ToFade.h"

namespace {

// The buttons, in the menu's order: which boosts are instant is the scene's choice. The two
// shields run on a countdown; the laser times itself and the medkit heals at once.
struct ButtonRow {
    BoostType type;
    bool isOnce;
    const char* icon;
    // Title and header are localization keys, not finished text; they travel unchanged into the
    // explanation pages.
    const char* title;
    const char* header;
};
constexpr ButtonRow Buttons[] = {
    {BoostType::BallShild, false, "ui_boost_ballshild", Localization::Key("boost.ballshild.title"),
     Localization::Key("boost.ballshild.header")},
    {BoostType::PlayerShild, false, "ui_boost_playershild", Localization::Key("boost.playershild.title"),
     Localization::Key("boost.playershild.header")},
    {BoostType::Laser, true, "ui_boost_laser", Localization::Key("boost.laser.title"),
     Localization::Key("boost.laser.header")},
    {BoostType::Medkit, true, "ui_boost_medkit", Localization::Key("boost.medkit.title"),
     Localization::Key("boost.medkit.header")},
};

constexpr eng::Vec2 ButtonSize{132, 132};
// Centre to centre: 132 of button leaves a gap of 24, so four buttons span 4 * 132 + 3 * 24 = 600,
// the width of the panel.
constexpr float ButtonStep = 156;
constexpr float RowY = 120;  // over the middle of the screen, clear of the touch area below
constexpr eng::Vec2 PanelSize{600, 520};
constexpr eng::Vec2 SlotSize{200, 56};
constexpr float SlotTop = -200;  // under the HUD's top panel

eng::Image& Picture(eng::RectTransform& parent, const char* name, const eng::Sprite* sprite, eng::Vec2 anchor,
                    eng::Vec2 position, eng::Vec2 size) {
    return ScreenWidgets::Picture(parent, name, sprite, anchor, position, size);
}

// Fills two lists in step: entry k of boost.boosts and entry k of pages describe the same table
// row. Reordering the table moves both together.
void BuildButtons(eng::Scene& scene, eng::RectTransform& body, const eng::Font* font, Boost& boost,
                  std::vector<ListFAQ>& pages) {
    const eng::Sprite* round = ScreenWidgets::Find(scene, "ui_button_round");
    const int n = static_cast<int>(std::size(Buttons));
    for (int k = 0; k < n; ++k) {
        const ButtonRow& row = Buttons[k];
        // Centres the row on the screen for whatever number of rows the table has. With four, k -
        // 1.5 gives x = -234, -78, 78 and 234.
        const float x = (k - (n - 1) / 2.0f) * ButtonStep;
        // The enum value indexes the name table directly, so EnumNames must list the names in the
        // order of BoostType's values.
        eng::Image& face = eng::UiBuilder::CreateImage(
            body, EnumNames<BoostType>::names[static_cast<size_t>(row.type)].data());
        face.sprite = round;
        // Without the round sprite the face is a flat coloured square, so the button can still be
        // seen.
        if (!round) face.color = eng::Color::Hex(0x24335a);
        face.Rect().Place({0.5f, 0.5f}, {x, RowY}, ButtonSize);
        const eng::Sprite* iconSprite = ScreenWidgets::Find(scene, row.icon);
        eng::Image& icon = Picture(face.Rect(), "Icon", iconSprite, {0.5f, 0.5f}, {0, 6}, {96, 96});
        eng::Text& counter =
            ScreenWidgets::Label(face.Rect(), "Count", "0", font, 30, {1, 0}, {-16, 18}, {60, 36});
        counter.outline = true;
        auto* button = face.GetObject().AddComponent<eng::Button>();
        button->targetGraphic = &face;
        auto* comp = face.GetObject().AddComponent<BoostComp>();
        comp->type = row.type;
        comp->isOnce = row.isOnce;
        comp->counter = &counter;
        comp->button = button;
        comp->icon = &icon;
        // Both fields point at the same picture, so a change made through one shows through the
        // other.
        comp->des = &icon;
        // The handler keeps a bare pointer, but the component sits on the same object as the
        // button that calls it.
        button->onClick.Add([comp] { comp->Click(); });
        boost.boosts.push_back(comp);
        pages.push_back({iconSprite, row.title, row.header});
    }
}

// Takes the pages by value and moves them into the component, so later steps must read faq->lists;
// the parameter is left moved-from.
BoostFAQ* BuildFAQ(eng::Scene& scene, const GameEnvironment& env, eng::RectTransform& root,
                   const eng::Font* font, std::vector<ListFAQ> pages) {
    eng::Image& dim = eng::UiBuilder::CreateImage(root, "FAQ", eng::Color(0, 0, 0, 0.6f));
    dim.sprite = ScreenWidgets::Find(scene, "ui_dim");
    // The image was created black at 60% opacity for the case of no sprite. A found sprite needs
    // white, or that black would tint it.
    if (dim.sprite) dim.color = eng::Color::White();
    dim.Rect().Stretch();
    auto* faq = dim.GetObject().AddComponent<BoostFAQ>();
    faq->menu = &dim.GetObject();
    faq->lists = std::move(pages);
    const eng::Sprite* panelSprite = ScreenWidgets::Find(scene, "ui_panel");
    eng::Image& panel = Picture(dim.Rect(), "Panel", panelSprite, {0.5f, 0.5f}, {0, 40}, PanelSize);
    if (!panelSprite) panel.color = eng::Color(0.05f, 0.07f, 0.16f, 0.95f);
    faq->title = &ScreenWidgets::Label(panel.Rect(), "Title", "", font, 40, {0.5f, 1}, {0, -60}, {540, 60});
    faq->title->outline = true;
    eng::Image& sep = Picture(panel.Rect(), "Sep", ScreenWidgets::Find(scene, "ui_bar_fill"), {0.5f, 1},
                              {0, -100}, {480, 4});
    faq->sep = &sep.GetObject();
    // The intro shows the four boosts side by side; a page shows its own one.
    eng::RectTransform& intro = eng::UiBuilder::CreateRect(panel.Rect(), "IconStart");
    intro.Place({0.5f, 0.5f}, {0, 20}, {520, 120});
    // Spaces the icons 120 apart around the middle: four pages give x = -180, -60, 60 and 180.
    // With no pages the loop does not run, so the unsigned size - 1 is never evaluated.
    for (size_t k = 0; k < faq->lists.size(); ++k)
        Picture(intro, "Icon", faq->lists[k].icon, {0.5f, 0.5f},
                {(static_cast<float>(k) - (faq->lists.size() - 1) / 2.0f) * 120, 0}, {96, 96});
    faq->iconStart = &intro.GetObject();
    eng::Image& icon = Picture(panel.Rect(), "Icon", nullptr, {0.5f, 0.5f}, {0, 60}, {120, 120});
    // One picture, held twice: as the object, which can be switched on and off, and as the image,
    // whose sprite can change. It starts with no sprite.
    faq->icon = &icon.GetObject();
    faq->ico = &icon;
    faq->header =
        &ScreenWidgets::Label(panel.Rect(), "Header", "", font, 28, {0.5f, 0.5f}, {0, -70}, {520, 110});
    eng::Button& next = ScreenWidgets::PillButton(scene, panel.Rect(), "Next", "", font, {0.5f, 0}, {0, 80});
    // Despite its name, this field holds the text inside the pill, not the button itself. The pill
    // is created with an empty caption.
    faq->button = next.GetObject().GetComponentInChildren<eng::Text>();
    next.onClick.Add([faq] { faq->Click(); });
    faq->openClip = LoadSound(scene, env.assets, "menu_open");
    dim.GetObject().SetActive(false);
    return faq;
}

void BuildTimers(eng::Scene& scene, eng::RectTransform& root, const eng::Font* font, GameplayMenu& hud) {
    for (int k = 0; k < BoostScene::CountdownSlots; ++k) {
        eng::RectTransform& slot = eng::UiBuilder::CreateRect(root, "BoostTimer");
        // The slots stack downwards from the HUD's top left corner. With a height of 56 and a gap
        // of 12, slot 0 sits at y = -200 and slot 1 at -268.
        slot.Place({0, 1}, {24 + SlotSize.x / 2, SlotTop - k * (SlotSize.y + 12)}, SlotSize);
        auto* timer = slot.GetObject().AddComponent<BoostTimer>();
        timer->icon =
            &Picture(slot, "Icon", nullptr, {0, 0.5f}, {SlotSize.y / 2, 0}, {SlotSize.y, SlotSize.y});
        timer->des = timer->icon;
        // The bar starts after the icon's 56 and a gap of 8; adding half its width of 140 puts its
        // centre at 134.
        eng::Image& track = Picture(slot, "Bar", ScreenWidgets::Find(scene, "ui_bar_frame"), {0, 0.5f},
                                    {SlotSize.y + 8 + 70, -10}, {140, 16});
        if (!track.sprite) track.color = eng::Color(0, 0, 0, 0.5f);
        eng::Image& fill = Picture(track.Rect(), "Fill", ScreenWidgets::Find(scene, "ui_bar_fill"),
                                   {0.5f, 0.5f}, {0, 0}, {140, 16});
        // Replaces the fixed placement given just above: the fill now follows the track's size,
        // with a margin of 3.
        fill.Rect().Stretch(3);
        auto* slider = track.GetObject().AddComponent<eng::Slider>();
        slider->fillRect = &fill.Rect();
        slider->interactable = false;
        // The slider only displays the time left and takes no input, which puts it in the disabled
        // state. White keeps that state from dimming the bar.
        slider->disabledColor = eng::Color::White();
        timer->slider = slider;
        timer->time = &ScreenWidgets::Label(slot, "Time", "", font, 26, {0, 0.5f}, {SlotSize.y + 8 + 70, 14},
                                            {140, 30});
        timer->time->outline = true;
        slot.GetObject().SetActive(false);
        hud.timers.push_back(timer);
    }
}

}  // namespace

Boost* BoostScene::Build(eng::Scene& scene, const GameEnvironment& env, Manager& manager) {
    const eng::Font* font = ScreenWidgets::Font(scene, env, "bold");
    auto* boost = scene.CreateObject("Boost").AddComponent<Boost>();
    boost->preferences = env.preferences;

    eng::Canvas& canvas = eng::UiBuilder::CreateCanvas(scene, "Boosts");
    eng::RectTransform& menu = eng::UiBuilder::CreateRect(canvas.Rect(), "BoostMenu");
    menu.Stretch();
    boost->menu = &menu.GetObject();
    eng::RectTransform& body = eng::UiBuilder::CreateRect(menu, "Body");
    body.Stretch();
    boost->body = &body.GetObject();
    // At y = 240 the title's lower edge is at 210, which clears the buttons' upper edge at 186.
    eng::Text& title =
        ScreenWidgets::Label(body, "Title", "", font, 40, {0.5f, 0.5f}, {0, RowY + 120}, {500, 60});
    LocalizationComponent::Mark(title, "boosts.title");
    title.outline = true;
    std::vector<ListFAQ> pages;
    BuildButtons(scene, body, font, *boost, pages);
    boost->fAQ = BuildFAQ(scene, env, menu, font, std::move(pages));
    boost->toFade = menu.GetObject().AddComponent<ToFade>();
    // Speed is the reciprocal of the duration: a fade of half a second would give 2.
    boost->toFade->speed = 1 / Boost::FadeSeconds;
    boost->toFade->Get();
    menu.GetObject().SetActive(false);

    // The countdown slots are optional here: with no HUD, no HUD object or no RectTransform on it,
    // the menu is still built and hud->timers gets nothing.
    if (GameplayMenu* hud = manager.gameplayMenu; hud && hud->obj)
        if (auto* hudRoot = hud->obj->GetComponent<eng::RectTransform>())
            BuildTimers(scene, *hudRoot, font, *hud);
    if (manager.touchpad) manager.touchpad->boost = boost->menu;
    manager.boost = boost;
    return boost;
}
