/*
 * Builds the location map screen under the screens' canvas and the main menu that drives it. Build
 * first stores the state sprites in the LocationManager, then BuildMarkers lays out the route dots
 * and fills in each Location already in the manager's list with its icon, ratings, images and
 * button. The MainMenu component goes on a separate scene object, and the labels and buttons made
 * on the screen are handed to it, so taps run from a button to a Location or to the menu. The
 * screen is switched off at the end, and the caller gets it back in MapSceneParts.
 */
#include "game/scene/MapScene.h"

#include <cstdio>
#include <iterator>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/io/Assets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/progress/LocationManager.h"
#include "game/scene/SceneSounds.h"
#include "game/scene/ScreenWidgets.h"
#include "game/ui/Localization.h"
#include "game/ui/LocalizationComponent.h"
#include "game/ui/MainMenu.h"

namespace {

// The boss panel's ratings of each location's boss, out of five: its health, its fire, its
// tricks (phases that change the fight).
constexpr int BossRatings[][3] = {{1, 2, 1}, {1, 1, 2}, {2, 3, 2}, {2, 2, 3}, {3, 2, 3},
                                  {3, 4, 3}, {4, 3, 4}, {4, 4, 3}, {5, 3, 5}, {5, 5, 5}};

constexpr eng::Vec2 Centre{0.5f, 0.5f};
// Canvas units from the screen's centre, first location at the bottom. The route winds up the
// screen between the top bar and the buttons.
constexpr eng::Vec2 Markers[LocationManager::MaxLocations] = {
    {-170, -290}, {160, -215}, {-130, -125}, {190, -35},  {-170, 50},
    {120, 135},   {-160, 215}, {170, 290},   {-110, 370}, {150, 445},
};
// The locations' names, by their keys in the language files.
const char* const Names[LocationManager::MaxLocations] = {
    Localization::Key("location.1"),  Localization::Key("location.2"), Localization::Key("location.3"),
    Localization::Key("location.4"),  Localization::Key("location.5"), Localization::Key("location.6"),
    Localization::Key("location.7"),  Localization::Key("location.8"), Localization::Key("location.9"),
    Localization::Key("location.10"),
};
// The planet sits inside its ring: 112 across within 150. The blink picture is 1.25 times the
// ring, 187.5, so it reaches past the ring's edge.
constexpr eng::Vec2 PlanetSize{112, 112};
constexpr eng::Vec2 RingSize{150, 150};
constexpr int RouteDots = 5;
// These rows frame the route: its markers run from y -290 to 445, between PlayRow at -462 and
// TopRow at 586. A marker moved closer to either row needs checking against the bar and the
// buttons.
constexpr float TopRow = 586;
constexpr float PlayRow = -462, SmallRow = -572;
constexpr eng::Vec2 ExitAt{-290, 300};
constexpr float SmallButton = 0.9f;

// Reads lm.locked and lm.blink while making the pictures, so both must be set before the call. The
// locations themselves must be in lm.locations by then, because this function fills entries in and
// adds none.
void BuildMarkers(eng::Scene& scene, const GameEnvironment& env, eng::RectTransform& map,
                  LocationManager& lm) {
    eng::Font* font = ScreenWidgets::Font(scene, env, "bold");
    const eng::Sprite* dot = ScreenWidgets::Find(scene, "map_route_dot");
    // One list per gap between neighbouring markers: route[i] holds the dots from location i to
    // location i + 1. Assigning afresh also drops lists left from before.
    lm.route.assign(LocationManager::MaxLocations - 1, {});
    for (int i = 0; i + 1 < LocationManager::MaxLocations; ++i)
        for (int d = 0; d < RouteDots; ++d) {
            // Spreads the dots over the middle half of the gap, so they keep clear of the planets
            // at both ends: t is 0.25, 0.375, 0.5, 0.625 and 0.75. In the first gap, from (-170,
            // -290) to (160, -215), the third dot lands at (-5, -252.5). The division needs
            // RouteDots to be at least 2.
            const float t = 0.25f + 0.5f * d / (RouteDots - 1);
            const eng::Vec2 at = Markers[i] + (Markers[i + 1] - Markers[i]) * t;
            lm.route[static_cast<size_t>(i)].push_back(
                &ScreenWidgets::Picture(map, "Route", dot, Centre, at, {12, 12}).GetObject());
        }
    // Stops at the shorter of the marker table and the manager's list, so a short list gives fewer
    // planets while the route dots are still laid in full.
    for (int i = 0; i < LocationManager::MaxLocations && i < static_cast<int>(lm.locations.size()); ++i) {
        Location& location = lm.locations[static_cast<size_t>(i)];
        location.locationName = Names[i];
        char boss[32];
        std::snprintf(boss, sizeof boss, "boss_%02d_hull", i + 1);  // location i + 1 fights boss i + 1
        location.bossIcon = ScreenWidgets::Find(scene, boss);
        location.bossParams.assign(std::begin(BossRatings[i]), std::end(BossRatings[i]));
        eng::RectTransform& parent = eng::UiBuilder::CreateRect(map, "Location");
        parent.Place(Centre, Markers[i], RingSize);
        location.parent = &parent.GetObject();
        char planet[32];
        // Planet pictures count from 0 and boss pictures from 1: the first location uses
        // map_planet_00 with boss_01_hull, the tenth map_planet_09 with boss_10_hull.
        std::snprintf(planet, sizeof planet, "map_planet_%02d", i);  // location i + 1
        location.blink = &ScreenWidgets::Picture(parent, "Blink", lm.blink, Centre, {0, 0}, RingSize * 1.25f);
        ScreenWidgets::Picture(parent, "Planet", ScreenWidgets::Find(scene, planet), Centre, {0, 0},
                               PlanetSize);
        // Starts with the locked look; the Location keeps the image so that its state can be shown
        // by swapping the sprite.
        location.body = &ScreenWidgets::Picture(parent, "Body", lm.locked, Centre, {0, 0}, RingSize);
        eng::Text& name = ScreenWidgets::Label(parent, "Name", "", font, 20, Centre, {0, -84}, {220, 28});
        LocalizationComponent::Mark(name, Names[i]);
        // The tap: the whole ring, on a see-through image that takes the pointer.
        eng::Image& hit = eng::UiBuilder::CreateImage(parent, "Tap", eng::Color::Clear());
        hit.Rect().Stretch();
        location.coll = hit.GetObject().AddComponent<eng::Button>();
        // The handler keeps a pointer to this element of lm.locations, so the list must not grow,
        // shrink or be reordered once the buttons exist.
        Location* target = &location;
        location.coll->onClick.Add([target] { target->Click(); });
    }
}

}  // namespace

MapSceneParts MapScene::Build(eng::Scene& scene, const GameEnvironment& env, eng::RectTransform& screens,
                              LocationManager& lm) {
    MapSceneParts parts;
    eng::RectTransform& root = eng::UiBuilder::CreateRect(screens, "Main");
    root.Stretch();
    parts.root = &root;
    parts.screen = &root.GetObject();
    ScreenWidgets::Backdrop(root, ScreenWidgets::Find(scene, "backdrop_map"));

    // These come before BuildMarkers because the markers take their first sprites from them.
    lm.locked = ScreenWidgets::Find(scene, "map_location_locked");
    lm.actived = ScreenWidgets::Find(scene, "map_location_actived");
    lm.complited = ScreenWidgets::Find(scene, "map_location_complited");
    lm.blink = ScreenWidgets::Find(scene, "map_location_blink");
    eng::RectTransform& map = eng::UiBuilder::CreateRect(root, "Map");
    map.Stretch();
    lm.map = &map.GetObject();
    BuildMarkers(scene, env, map, lm);

    // The menu's component stays on while its screen comes and goes: its music fades outlive it.
    eng::Object& holder = scene.CreateObject("MainMenu");
    // The handlers below capture this pointer, so the component has to live as long as the
    // screen's buttons do.
    auto* menu = holder.AddComponent<MainMenu>();
    parts.mainMenu = menu;
    menu->menuOpen = LoadSound(scene, env.assets, "menu_open");
    menu->accessDenied = LoadSound(scene, env.assets, "access_denied");
    // The loop is made when there is both an audio system and a set of assets; otherwise this code
    // leaves menu->loop as it was, and users of it must allow for that.
    if (auto* audio = scene.GetSystem<eng::AudioSystem>(); audio && env.assets) {
        menu->loop = scene.CreateObject("MenuLoop", &holder.GetTransform()).AddComponent<eng::AudioSource>();
        menu->loop->clip = LoadSoundFile(scene, env.assets, "music/menu.ogg");
        menu->loop->SetLoop(true);
    }

    eng::Font* bold = ScreenWidgets::Font(scene, env, "bold");
    const eng::Sprite* bar = ScreenWidgets::Find(scene, "ui_header");
    ScreenWidgets::Picture(root, "Top", bar, Centre, {0, TopRow}, {700, 88});
    menu->level = &ScreenWidgets::Label(root, "Level", "", bold, 34, Centre, {-150, TopRow}, {320, 56});
    const eng::Sprite* gem = ScreenWidgets::Find(scene, "hud_crystal_icon");
    ScreenWidgets::Picture(root, "Crystal", gem, Centre, {150, TopRow}, {44, 44});
    menu->moneyCouter = &ScreenWidgets::Label(root, "Money", "0", bold, 34, Centre, {240, TopRow}, {140, 56});
    // With left alignment the number starts at a fixed place beside the crystal and grows to the
    // right. The Place call below replaces the position given to Label, so x is 250.
    menu->moneyCouter->alignment = eng::TextAnchor::MiddleLeft;
    menu->moneyCouter->Rect().Place(Centre, {250, TopRow}, {140, 56});

    menu->play = &ScreenWidgets::PillButton(scene, root, "PlayButton", "", bold, Centre, {0, PlayRow});
    LocalizationComponent::Mark(ScreenWidgets::LabelOf(*menu->play), "main.play");
    menu->shop = &ScreenWidgets::PillButton(scene, root, "ShopButton", "", bold, Centre, {-172, SmallRow});
    LocalizationComponent::Mark(ScreenWidgets::LabelOf(*menu->shop), "main.shop");
    menu->upgrade =
        &ScreenWidgets::PillButton(scene, root, "UpgradeButton", "", bold, Centre, {172, SmallRow});
    LocalizationComponent::Mark(ScreenWidgets::LabelOf(*menu->upgrade), "main.upgrade");
    // Scales the whole button, face and label together, so SHOP and UPGRADE stay smaller than
    // PLAY.
    for (eng::Button* b : {menu->shop, menu->upgrade})
        b->GetObject().GetTransform().localScale = {SmallButton, SmallButton};
    menu->play->onClick.Add([menu] { menu->ClickPlay(); });
    menu->shop->onClick.Add([menu] { menu->ClickShop(); });
    menu->upgrade->onClick.Add([menu] { menu->ClickUpgrade(); });
    // Leaving the game: under the wheel at the left, clear of the route's first planets.
    eng::Image& exit = ScreenWidgets::Picture(root, "ExitButton", ScreenWidgets::Find(scene, "ui_close"),
                                              Centre, ExitAt, {64, 64});
    // A plain picture becomes a button here, and it has to take the pointer for the taps to reach
    // it.
    exit.raycastTarget = true;
    menu->exit = exit.GetObject().AddComponent<eng::Button>();
    menu->exit->onClick.Add([menu] { menu->ExitGame(); });
    menu->quit = env.quit;
    // Hidden last, once the tree is complete. The menu's object is not under this root, so it
    // stays active.
    root.GetObject().SetActive(false);
    return parts;
}
