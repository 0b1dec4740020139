/*
 * Builds the shop panel inside the category frame and the free-crystals window beside that frame,
 * then connects their buttons to the components that do the work. The shop comes first, with one
 * row per entry of the offers table; each row points to the shop and the shop lists its rows. The
 * plus button and the window follow under the frame's parent, because they belong to the main
 * screen and not to the frame. At the end the same shop and window are handed to the manager, and
 * the shop to the main menu as well.
 */
#include "game/scene/ShopScene.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/GameTimer.h"
#include "game/core/Manager.h"
#include "game/progress/CrystalsAdd.h"
#include "game/progress/Shop.h"
#include "game/progress/ShopCustom.h"
#include "game/progress/ShopTexts.h"
#include "game/scene/SceneSounds.h"
#include "game/scene/ScreenWidgets.h"
#include "game/ui/LocalizationComponent.h"
#include "game/ui/MainMenu.h"
#include "game/ui/MenuCat.h"
#include "game/ui/PopIn.h"

namespace {

constexpr eng::Vec2 Centre{0.5f, 0.5f};
constexpr eng::Vec2 Top{0.5f, 1};

// The offers, in the boost menu's order, with their prices in crystals a piece.
struct Offer {
    BoostType type;
    const char* icon;
    int price;
};
// The position in this table decides the row on the screen. The type's enum name also names the
// row's object and forms its text key, so a new entry needs a text under that name with ".shop"
// added.
constexpr Offer Offers[] = {
    {BoostType::BallShild, "ui_boost_ballshild", 20},
    {BoostType::PlayerShild, "ui_boost_playershild", 20},
    {BoostType::Laser, "ui_boost_laser", 25},
    {BoostType::Medkit, "ui_boost_medkit", 15},
};

constexpr float MoneyRow = -150;  // under the header
// A step of 236 less a row height of 216 leaves a gap of 20. The four rows land at -300, -536,
// -772 and -1008, so a fifth offer would continue at -1244.
constexpr float FirstRow = -300, RowStep = 236;
constexpr eng::Vec2 RowSize{680, 216};
constexpr float ChooserRow = -52;
constexpr eng::Vec2 StepSize{64, 64};
constexpr float ButtonScale = 0.5f;
constexpr eng::Vec2 WindowSize{580, 560};

eng::Button& RoundButton(eng::RectTransform& parent, const char* name, const eng::Sprite* sprite,
                         eng::Vec2 at, eng::Vec2 size) {
    eng::Image& face = ScreenWidgets::Picture(parent, name, sprite, Centre, at, size);
    // The button shares the picture's object and receives its taps through it, so the picture has
    // to take part in raycasts.
    face.raycastTarget = true;
    auto* button = face.GetObject().AddComponent<eng::Button>();
    button->targetGraphic = &face;
    return *button;
}

ShopCustom& BuildOffer(eng::Scene& scene, const eng::Font* bold, const eng::Font* regular,
                       eng::RectTransform& panel, Shop& shop, const Offer& offer, int i) {
    // The enum value is used directly as an index, so the names table must cover every offered
    // type in the order of the enum.
    const std::string name = std::string(EnumNames<BoostType>::names[static_cast<size_t>(offer.type)]);
    eng::Image& row = eng::UiBuilder::CreateImage(panel, name.c_str(), eng::Color::Hex(0x0E1A36, 0.82f));
    row.Rect().Place(Top, {0, FirstRow - i * RowStep}, RowSize);
    auto* custom = row.GetObject().AddComponent<ShopCustom>();
    custom->type = offer.type;
    custom->price = offer.price;
    // Set while the shop is still being filled: the row may keep the pointer but cannot count on
    // the shop's list of rows being complete yet.
    custom->shop = &shop;
    custom->icon = &ScreenWidgets::Picture(row.Rect(), "Icon", ScreenWidgets::Find(scene, offer.icon), Centre,
                                           {-262, 10}, {120, 120});
    eng::Text& title = ScreenWidgets::Label(row.Rect(), "Title", ShopTexts::Get(name + ".shop").c_str(), bold,
                                            32, Centre, {-50, 66}, {300, 44});
    title.alignment = eng::TextAnchor::MiddleLeft;
    LocalizationComponent::Mark(title, name + ".shop");
    custom->owned = &ScreenWidgets::Label(row.Rect(), "Owned", "", regular, 22, Centre, {-50, 26}, {300, 32});
    custom->owned->alignment = eng::TextAnchor::MiddleLeft;

    custom->prev = &RoundButton(row.Rect(), "Prev", ScreenWidgets::Find(scene, "ui_button_minus"),
                                {-150, ChooserRow}, StepSize);
    custom->counter =
        &ScreenWidgets::Label(row.Rect(), "Count", "1", bold, 36, Centre, {-78, ChooserRow}, {80, 56});
    custom->next = &RoundButton(row.Rect(), "Next", ScreenWidgets::Find(scene, "ui_button_plus"),
                                {-6, ChooserRow}, StepSize);
    // The handlers capture the row's component by raw pointer. The buttons are children of the row
    // that carries it, so they belong to the same branch of the scene.
    custom->prev->onClick.Add([custom] { custom->Prev(); });
    custom->next->onClick.Add([custom] { custom->Next(); });

    ScreenWidgets::Picture(row.Rect(), "Crystal", ScreenWidgets::Find(scene, "hud_crystal_icon"), Centre,
                           {180, 40}, {36, 36});
    custom->buyText = &ScreenWidgets::Label(row.Rect(), "Total", "0", bold, 34, Centre, {262, 40}, {120, 48});
    custom->buyText->alignment = eng::TextAnchor::MiddleLeft;
    custom->buy = &ScreenWidgets::PillButton(scene, row.Rect(), "Buy", ShopTexts::Get("buy").c_str(), bold,
                                             Centre, {228, ChooserRow});
    LocalizationComponent::Mark(ScreenWidgets::LabelOf(*custom->buy), "buy");
    // Scaling the object shrinks the pill together with its label, so neither needs a separate
    // size for this row.
    custom->buy->GetObject().GetTransform().localScale = {ButtonScale, ButtonScale};
    custom->buy->onClick.Add([custom] { custom->Click(); });
    return *custom;
}

CrystalsAdd& BuildFreeCrystals(eng::Scene& scene, const GameEnvironment& env, const eng::Font* bold,
                               const eng::Font* regular, eng::RectTransform& mainRoot) {
    eng::RectTransform& root = eng::UiBuilder::CreateRect(mainRoot, "CrystalsAdd");
    root.Stretch();
    auto* window = root.GetObject().AddComponent<CrystalsAdd>();
    // The component sits on the very object it is given as its window, so hiding the window also
    // deactivates the component.
    window->window = &root.GetObject();
    window->clip = LoadSound(scene, env.assets, "crystals_open");
    window->crystalIcon = ScreenWidgets::Find(scene, "hud_crystal_icon");
    window->isOnline = ScreenWidgets::OnlineCheck(env);
    // Takes every tap: nothing under the window may be worked while it is open.
    eng::Image& dim = ScreenWidgets::Picture(root, "Fon", ScreenWidgets::Find(scene, "ui_dim"), Centre,
                                             {0, 0}, {720, 1280});
    // Replaces the 720 by 1280 given above with the whole area of the root, so a screen of another
    // shape is covered to its edges too.
    dim.Rect().Stretch();
    dim.raycastTarget = true;
    eng::Image& panel = ScreenWidgets::Picture(root, "Panel", ScreenWidgets::Find(scene, "ui_panel"), Centre,
                                               {0, 20}, WindowSize);
    // The right side of an assignment is evaluated first, so the canvas group is already on the
    // panel when PopIn is added and receives it.
    panel.GetObject().AddComponent<PopIn>()->group = panel.GetObject().AddComponent<eng::CanvasGroup>();
    LocalizationComponent::Mark(
        ScreenWidgets::Label(panel.Rect(), "Title", "", bold, 40, Centre, {-24, 210}, {440, 60}),
        "crystals.title");
    ScreenWidgets::Picture(panel.Rect(), "Crystal", ScreenWidgets::Find(scene, "hud_crystal_icon"), Centre,
                           {0, 110}, {110, 110});
    LocalizationComponent::Mark(
        ScreenWidgets::Label(panel.Rect(), "Offer", "", regular, 28, Centre, {0, 20}, {500, 44}),
        "crystals.offer");
    window->left = &ScreenWidgets::Label(panel.Rect(), "Left", "", regular, 24, Centre, {0, -28}, {480, 64});
    window->playADS = &ScreenWidgets::PillButton(
        scene, panel.Rect(), "Watch", ShopTexts::Get("crystals.watch").c_str(), bold, Centre, {0, -110});
    LocalizationComponent::Mark(ScreenWidgets::LabelOf(*window->playADS), "crystals.watch");
    window->playADS->onClick.Add([window] { window->ADS(); });
    window->shop = &ScreenWidgets::PillButton(
        scene, panel.Rect(), "Shop", ShopTexts::Get("crystals.shop").c_str(), bold, Centre, {0, -208});
    LocalizationComponent::Mark(ScreenWidgets::LabelOf(*window->shop), "crystals.shop");
    window->shop->GetObject().GetTransform().localScale = {0.72f, 0.72f};
    window->shop->onClick.Add([window] { window->Shop(); });
    eng::Image& close = ScreenWidgets::Picture(panel.Rect(), "Close", ScreenWidgets::Find(scene, "ui_close"),
                                               {1, 1}, {-34, -34}, {72, 72});
    close.raycastTarget = true;
    window->close = close.GetObject().AddComponent<eng::Button>();
    window->close->onClick.Add([window] { window->Exit(); });
    // Hidden only after all children exist and are wired; the plus button made in Build is what
    // opens it.
    root.GetObject().SetActive(false);
    return *window;
}

}  // namespace

// Several things are used here without a check and must exist already: the frame's object with a
// rect transform and a parent that has one, the main menu with its crystal counter, and the
// manager's game timer.
ShopSceneParts ShopScene::Build(eng::Scene& scene, const GameEnvironment& env, MenuCat& cat,
                                Manager& manager) {
    ShopSceneParts parts;
    eng::Font* bold = ScreenWidgets::Font(scene, env, "bold");
    eng::Font* regular = ScreenWidgets::Font(scene, env, "regular");
    eng::RectTransform& frame = *cat.main_->GetComponent<eng::RectTransform>();
    eng::RectTransform& panel = eng::UiBuilder::CreateRect(frame, "Shop");
    panel.Stretch();
    auto* shop = panel.GetObject().AddComponent<Shop>();
    shop->menu = &panel.GetObject();
    shop->clip = LoadSound(scene, env.assets, "shop_buy");
    ScreenWidgets::Picture(panel, "Crystal", ScreenWidgets::Find(scene, "hud_crystal_icon"), Top,
                           {-40, MoneyRow}, {44, 44});
    shop->money = &ScreenWidgets::Label(panel, "Money", "0", bold, 36, Top, {50, MoneyRow}, {140, 56});
    shop->money->alignment = eng::TextAnchor::MiddleLeft;
    // The shop's list keeps the order of the offers table, so index 2 is the laser row in both.
    for (int i = 0; i < static_cast<int>(std::size(Offers)); ++i)
        shop->customs.push_back(&BuildOffer(scene, bold, regular, panel, *shop, Offers[i], i));
    // Panels are appended in the order their scenes are built, so calling the builders in another
    // order changes this panel's index in the menu.
    cat.menu.push_back(&panel.GetObject());
    panel.GetObject().SetActive(false);
    parts.shop = shop;

    // The free crystals: a plus beside the top bar's crystals opens the window over the map.
    MainMenu& main = *manager.mainMenu;
    eng::RectTransform& mainRoot =
        *cat.main_->GetTransform().Parent()->GetObject().GetComponent<eng::RectTransform>();
    // The plus is placed from the counter's own position, 68 to its right at the same height: a
    // counter at x = 200 puts it at 268. RoundButton anchors to the centre, so the two line up
    // only while the counter is anchored there as well.
    const eng::Vec2 money = main.moneyCouter->Rect().anchoredPosition;
    parts.crystalsButton =
        &RoundButton(mainRoot, "CrystalsButton", ScreenWidgets::Find(scene, "ui_button_plus"),
                     {money.x + 68, money.y}, {52, 52});
    cat.covered.push_back(&parts.crystalsButton->GetObject());  // under the frame while it is open
    CrystalsAdd* crystals = &BuildFreeCrystals(scene, env, bold, regular, mainRoot);
    parts.crystalsButton->onClick.Add([crystals] { crystals->Open(); });
    parts.crystalsAdd = crystals;
    // The timer reports the time away at start and at every return to the foreground.
    manager.gameTimer->inGame.Add([crystals](int seconds) { crystals->ReTimer(seconds); });

    main.store = shop;
    manager.shop = shop;
    manager.crystalsAdd = crystals;
    return parts;
}
