/*
 * Builds the daily calendar and the prize wheel from one table of gifts, then registers both with
 * the manager. Build reads the table, and BuildDaily and BuildRoulette each make a hidden window,
 * add the component that runs it, and hand that component pointers to its pictures, labels and
 * buttons. Clicks return to the component through lambdas holding its pointer. Without the table
 * both windows are still built, with no days and no sectors, so the manager's pointers are set in
 * either case.
 */
#include "game/scene/RewardsScene.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/io/Assets.h"
#include "engine/io/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/Manager.h"
#include "game/play/Simple2DAnimatorLibrary.h"
#include "game/progress/Daily.h"
#include "game/progress/DailyComp.h"
#include "game/progress/RewardData.h"
#include "game/progress/Roulette.h"
#include "game/scene/SceneSounds.h"
#include "game/scene/ScreenWidgets.h"
#include "game/ui/LocalizationComponent.h"
#include "game/ui/PopIn.h"
#include "game/ui/WheelFlick.h"

namespace {

constexpr eng::Vec2 Centre{0.5f, 0.5f};
constexpr eng::Vec2 BoxSize{190, 236};
// Boxes of 190 by 236 on this pitch leave 16 units between neighbours both ways.
constexpr float BoxStepX = 206, BoxStepY = 252;
constexpr float WheelSize = 560;
constexpr float WheelY = 70;
// Distances from the wheel's centre: with the rim at 280, the picture lies at 178 and the amount
// farther out at 236.
constexpr float IconRadius = 178, ValueRadius = 236;
// The wheel's icon on the main screen: clear of the map's planets and of the developer console's
// corner.
constexpr eng::Vec2 MenuIcon{-282, 430};
// Indexed by sector number, so its order has to match the order of the sectors in the data file;
// the amount shown beside each picture comes from the file.
const char* const SectorIcons[Roulette::Sectors] = {
    "hud_crystal_icon", "ui_boost_medkit",    "hud_crystal_icon", "ui_boost_playershild",
    "hud_crystal_icon", "ui_boost_ballshild", "hud_crystal_icon", "ui_boost_laser"};

// The table of gifts; without it the calendar and the wheel have nothing to give, so the game
// says so and leaves their days and sectors empty.
RewardData ReadData(const GameEnvironment& env) {
    if (!env.assets || !env.resources || !env.assets->Exists(RewardData::File)) {
        eng::Log::Warning(std::string("Rewards: ") + RewardData::File +
                          " is missing; no daily rewards and no prize wheel");
        return {};
    }
    std::string error;
    std::optional<std::string> text = env.resources->LoadText(RewardData::Resource);
    // Read runs only when there is text, since dereferencing an empty optional is undefined. Text
    // that does not parse is logged as an error, while a file that is absent gets only the warning
    // above.
    std::optional<RewardData> data = text ? RewardData::Read(*text, error) : std::nullopt;
    if (!data) {
        if (text) eng::Log::Error("Rewards: " + error + "; no daily rewards and no prize wheel");
        return {};
    }
    return *data;
}

// A window over the main screen: a backdrop that takes every tap, dimmed, and a panel that pops in.
struct WindowParts {
    eng::Object& root;
    eng::RectTransform& panel;
};
// The parts are siblings under an empty root, in drawing order: the clear blocker that takes the
// taps, the dimming picture, then the panel. Picture switches raycasts off, so of the three only
// the blocker catches a pointer. The root is returned still active; the caller hides it when it
// has finished building.
WindowParts Window(eng::Scene& scene, eng::RectTransform& screens, const char* name, eng::Vec2 size) {
    eng::RectTransform& root = eng::UiBuilder::CreateRect(screens, name);
    root.Stretch();
    eng::Image& blocker = eng::UiBuilder::CreateImage(root, "Blocker", eng::Color::Clear());
    blocker.Rect().Stretch();
    eng::Image& fon = ScreenWidgets::Picture(root, "Fon", ScreenWidgets::Find(scene, "ui_dim"), Centre,
                                             {0, 0}, {720, 1280});
    fon.Rect().Stretch();
    eng::Image& panel =
        ScreenWidgets::Picture(root, "Panel", ScreenWidgets::Find(scene, "ui_panel"), Centre, {0, 0}, size);
    panel.GetObject().AddComponent<PopIn>()->group = panel.GetObject().AddComponent<eng::CanvasGroup>();
    return {root.GetObject(), panel.Rect()};
}

// Builds one day from the zero-based index i; the number label is marked with the key for day i +
// 1, so index 0 reads the key ending in 1. Offsets near the edges are derived from size, so the
// same code serves the wide last box.
DailyComp& DayBox(eng::Scene& scene, eng::RectTransform& panel, const eng::Font* font, Daily& daily, int i,
                  eng::Vec2 at, eng::Vec2 size, int count) {
    eng::RectTransform& box = eng::UiBuilder::CreateRect(panel, "Day");
    box.Place(Centre, at, size);
    auto* comp = box.GetObject().AddComponent<DailyComp>();
    comp->daily = &daily;
    comp->count = count;
    ScreenWidgets::Picture(box, "Box", ScreenWidgets::Find(scene, "ui_daily_box"), Centre, {0, 0}, size);
    // The glow is 24 larger than the box both ways, so 12 units of it reach past the box on each
    // side.
    comp->BG = &ScreenWidgets::Picture(box, "BG", ScreenWidgets::Find(scene, "ui_daily_box_glow"), Centre,
                                       {0, 0}, size + eng::Vec2{24, 24});
    comp->bordBG = &ScreenWidgets::Picture(box, "Border", ScreenWidgets::Find(scene, "ui_daily_box_border"),
                                           Centre, {0, 0}, size);
    comp->numb = &ScreenWidgets::Label(box, "Number", "", font, 26, Centre, {0, size.y / 2 - 26}, {170, 36});
    LocalizationComponent::Mark(*comp->numb, DailyTexts::Day + std::to_string(i + 1));
    comp->crystall = &ScreenWidgets::Picture(
        box, "Crystal", ScreenWidgets::Find(scene, "ui_daily_crystal_00"), Centre, {0, 14}, {84, 84});
    eng::Text& amount = ScreenWidgets::Label(box, "Count", ("+" + std::to_string(count)).c_str(), font, 30,
                                             Centre, {0, -44}, {170, 40});
    comp->toFade = {&amount};
    comp->locker = &ScreenWidgets::Picture(box, "Lock", ScreenWidgets::Find(scene, "ui_level_lock"), Centre,
                                           {size.x / 2 - 30, size.y / 2 - 30}, {44, 44});
    comp->button = &ScreenWidgets::PillButton(scene, box, "Take", "", font, Centre, {0, -size.y / 2 + 30});
    // Shrinks the full pill to fit a day box: the 360 by 96 fallback face becomes about 158 by 48
    // in a box 190 wide.
    comp->button->GetObject().GetTransform().localScale = {0.44f, 0.5f};
    comp->bText = comp->button->GetObject().GetComponentInChildren<eng::Text>();
    LocalizationComponent::Mark(*comp->bText, DailyTexts::Take);
    comp->button->onClick.Add([comp] { comp->Click(); });
    // Shares the position of the Take button, y -88 in a box 236 high, so the two would overlap if
    // both were shown.
    comp->compl_ =
        &ScreenWidgets::Label(box, "Taken", "", font, 28, Centre, {0, -size.y / 2 + 30}, {170, 40});
    LocalizationComponent::Mark(*comp->compl_, DailyTexts::Complete);
    comp->compl_->color = eng::Color::Hex(0x7CF29A);
    return *comp;
}

Daily& BuildDaily(eng::Scene& scene, const GameEnvironment& env, Manager& manager,
                  eng::RectTransform& screens, const RewardData& data) {
    eng::Font* font = ScreenWidgets::Font(scene, env, "bold");
    WindowParts window = Window(scene, screens, "Daily", {680, 1000});
    eng::RectTransform& panel = window.panel;
    eng::Object& root = window.root;
    auto* daily = root.AddComponent<Daily>();
    daily->obj = &root;
    // Stays null when the manager has no animation library or the library has no such clip.
    daily->controller = manager.animations ? manager.animations->Find("dailyCrystal") : nullptr;
    if (!daily->controller)
        eng::Log::Warning("Rewards: no \"dailyCrystal\" clip; the day's crystal stands still");
    daily->claimClip = LoadSound(scene, env.assets, "daily_claim");
    daily->crystalIcon = ScreenWidgets::Find(scene, "hud_crystal_icon");
    LocalizationComponent::Mark(
        ScreenWidgets::Label(panel, "Title", "", font, 50, Centre, {0, 430}, {600, 70}), DailyTexts::Title);
    for (int i = 0; i < static_cast<int>(data.daily.size()); ++i) {
        const bool last = i == Daily::Days - 1;
        // Three columns from the top left: index 4 has column 1 and row 1, which gives {0, -2}.
        // The last day leaves the grid and is centred on the third row, at y 250 - 504 = -254.
        const eng::Vec2 at = last ? eng::Vec2{0, 250 - 2 * BoxStepY}
                                  : eng::Vec2{(i % 3 - 1) * BoxStepX, 250 - (i / 3) * BoxStepY};
        // The last box spans two columns and the gap between them: 380 + 206 - 190 = 396.
        const eng::Vec2 size = last ? eng::Vec2{BoxSize.x * 2 + BoxStepX - BoxSize.x, BoxSize.y} : BoxSize;
        daily->comps.push_back(
            &DayBox(scene, panel, font, *daily, i, at, size, data.daily[static_cast<size_t>(i)]));
    }
    root.SetActive(false);
    return *daily;
}

// The wheel's prizes ride on it: the picture of each sector's prize and its amount, upright
// towards the rim.
void SectorPrizes(eng::Scene& scene, eng::RectTransform& wheel, const eng::Font* font, Roulette& roulette) {
    for (int i = 0; i < static_cast<int>(roulette.stores.size()); ++i) {
        // Sectors are spread evenly from the top. With eight of them, sector 2 is at 90 degrees,
        // where out is {-1, 0}: its picture lands at {-178, 0} and its amount at {-236, 0}.
        // Turning both by the same angle keeps their tops pointing at the rim.
        const float degrees = 360.0f * static_cast<float>(i) / Roulette::Sectors;
        const float radians = degrees * std::numbers::pi_v<float> / 180;
        const eng::Vec2 out{-std::sin(radians), std::cos(radians)};  // counter-clockwise from the top
        StoreRoulette& store = roulette.stores[static_cast<size_t>(i)];
        // The stores arrive with a null icon, and this fills it in for the Roulette as well as for
        // the picture below. SectorIcons has Roulette::Sectors entries, so there must be no more
        // stores than that.
        store.icon = ScreenWidgets::Find(scene, SectorIcons[i]);
        eng::Image& icon =
            ScreenWidgets::Picture(wheel, "Prize", store.icon, Centre, out * IconRadius, {74, 74});
        icon.GetObject().GetTransform().localRotation = degrees;
        eng::Text& value = ScreenWidgets::Label(wheel, "Value", std::to_string(store.value).c_str(), font, 34,
                                                Centre, out * ValueRadius, {90, 44});
        value.GetObject().GetTransform().localRotation = degrees;
    }
}

// Builds the wheel's window and its icon. The icon hangs under mainScreen and not under the
// window's root, so hiding the window leaves it in view. flickOut hands the WheelFlick back beside
// the returned Roulette.
Roulette& BuildRoulette(eng::Scene& scene, const GameEnvironment& env, eng::RectTransform& screens,
                        eng::RectTransform& mainScreen, const RewardData& data, WheelFlick*& flickOut) {
    eng::Font* font = ScreenWidgets::Font(scene, env, "bold");
    WindowParts window = Window(scene, screens, "Roulette", {680, 1060});
    eng::RectTransform& panel = window.panel;
    eng::Object& root = window.root;
    auto* roulette = root.AddComponent<Roulette>();
    roulette->obj = &root;
    roulette->isOnline = ScreenWidgets::OnlineCheck(env);
    roulette->rBody.inertia = 0.32f;  // the button's torque sets it turning at about two turns a second
    // Has to come before SectorPrizes, which walks this list and sets the icons left null here.
    for (const RewardData::Sector& s : data.roulette) roulette->stores.push_back({s.color, s.value, nullptr});
    for (const char* tick : {"roulette_tick_1", "roulette_tick_2", "roulette_tick_3"})
        roulette->clips.push_back(LoadSound(scene, env.assets, tick));
    roulette->prizeClip = LoadSound(scene, env.assets, "roulette_prize");
    roulette->crystalIcon = ScreenWidgets::Find(scene, "hud_crystal_icon");

    LocalizationComponent::Mark(
        ScreenWidgets::Label(panel, "Title", "", font, 50, Centre, {0, 460}, {600, 70}),
        RouletteTexts::Title);
    eng::Image& wheel = ScreenWidgets::Picture(panel, "Wheel", ScreenWidgets::Find(scene, "ui_wheel"), Centre,
                                               {0, WheelY}, {WheelSize, WheelSize});
    wheel.raycastTarget = true;  // the finger turns it
    // The Roulette turns this transform, and the prizes follow as its children. The hub and the
    // pointer are made under the panel instead, so they stay still.
    roulette->ring = &wheel.GetObject().GetTransform();
    SectorPrizes(scene, wheel.Rect(), font, *roulette);
    auto* flick = wheel.GetObject().AddComponent<WheelFlick>();
    flick->roulette = roulette;
    flick->wheel = &wheel.Rect();
    flickOut = flick;
    ScreenWidgets::Picture(panel, "Hub", ScreenWidgets::Find(scene, "ui_wheel_hub"), Centre, {0, WheelY},
                           {110, 110});
    // Half the wheel above its centre plus 6: 70 + 280 + 6 = 356, which puts the pointer at the
    // rim over sector 0 while the wheel is unturned.
    roulette->point =
        &ScreenWidgets::Picture(panel, "Pointer", ScreenWidgets::Find(scene, "ui_wheel_pointer"), Centre,
                                {0, WheelY + WheelSize / 2 + 6}, {64, 84})
             .GetObject()
             .GetTransform();

    // Created without a sprite, and the label beside it without text, as there is no prize to show
    // yet.
    roulette->prizeIcon = &ScreenWidgets::Picture(panel, "PrizeIcon", nullptr, Centre, {-60, -256}, {72, 72});
    roulette->prize = &ScreenWidgets::Label(panel, "Prize", "", font, 48, Centre, {40, -256}, {160, 64});
    roulette->button = &ScreenWidgets::PillButton(scene, panel, "SpinButton", "", font, Centre, {0, -366});
    roulette->btTime = roulette->button->GetObject().GetComponentInChildren<eng::Text>();
    LocalizationComponent::Mark(*roulette->btTime, RouletteTexts::Spin);
    roulette->button->onClick.Add([roulette] { roulette->ClickButton(); });
    eng::Button& ads = ScreenWidgets::PillButton(scene, panel, "AdsButton", "", font, Centre, {0, -462});
    LocalizationComponent::Mark(ScreenWidgets::LabelOf(ads), RouletteTexts::Advert);
    ads.GetObject().GetTransform().localScale = {0.72f, 0.72f};
    ads.onClick.Add([roulette] { roulette->ADS(); });
    roulette->adsButton = &ads;
    roulette->ads = &ads.GetObject();
    // Anchored to the panel's top right corner and set 34 units in from it both ways. Picture
    // makes images that ignore taps, so raycastTarget is switched on below for the Button to get
    // its clicks.
    eng::Image& close = ScreenWidgets::Picture(panel, "Close", ScreenWidgets::Find(scene, "ui_close"), {1, 1},
                                               {-34, -34}, {72, 72});
    close.raycastTarget = true;
    roulette->close = close.GetObject().AddComponent<eng::Button>();
    roulette->close->onClick.Add([roulette] { roulette->Exit(); });
    root.SetActive(false);

    // The icon on the main screen: it glows and reads START while a spin waits.
    eng::RectTransform& icon = eng::UiBuilder::CreateRect(mainScreen, "RouletteIcon");
    icon.Place(Centre, MenuIcon, {120, 150});
    eng::Image& glow = ScreenWidgets::Picture(icon, "Glow", ScreenWidgets::Find(scene, "ui_roulette_glow"),
                                              Centre, {0, 14}, {150, 150});
    roulette->txtBG = &glow.GetObject();
    roulette->txtIMG = &glow;
    eng::Image& face = ScreenWidgets::Picture(icon, "Icon", ScreenWidgets::Find(scene, "ui_roulette_icon"),
                                              Centre, {0, 14}, {104, 104});
    face.raycastTarget = true;
    roulette->ico = face.GetObject().AddComponent<eng::Button>();
    roulette->ico->onClick.Add([roulette] { roulette->Open(); });
    // Starts out refusing clicks, and the glow below starts out hidden; the Roulette holds
    // pointers to both.
    roulette->ico->interactable = false;
    roulette->timeUI = &ScreenWidgets::Label(icon, "Time", "", font, 24, Centre, {0, -56}, {150, 32});
    glow.GetObject().SetActive(false);
    return *roulette;
}

}  // namespace

RewardsSceneParts RewardsScene::Build(eng::Scene& scene, const GameEnvironment& env, Manager& manager,
                                      eng::RectTransform& screens, eng::RectTransform& mainScreen) {
    const RewardData data = ReadData(env);
    RewardsSceneParts parts;
    parts.daily = &BuildDaily(scene, env, manager, screens, data);
    // parts.flick is filled through the out parameter during this call.
    parts.roulette = &BuildRoulette(scene, env, screens, mainScreen, data, parts.flick);
    manager.daily = parts.daily;
    manager.roulette = parts.roulette;
    return parts;
}
