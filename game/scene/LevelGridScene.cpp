/*
 * Builds the category frame that covers the main screen, with its header and the level grid as its
 * first panel. Data goes two ways: the MenuCat gets the frame, the header and the list of panels,
 * while the LocationManager gets the level buttons, the boss's picture and the ratings to fill in
 * later. Both are handed the same grid object. The buttons are created in level order, and the
 * order of the lists matters because the entries carry no index of their own here. The frame and
 * the grid are both left hidden.
 */
#include "game/scene/LevelGridScene.h"

#include <iterator>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/boss/BossInfo.h"
#include "game/progress/LocationComp.h"
#include "game/progress/LocationManager.h"
#include "game/scene/ScreenWidgets.h"
#include "game/ui/LocalizationComponent.h"
#include "game/ui/MenuCat.h"
#include "game/ui/MenuHeader.h"
#include "game/ui/PopIn.h"
#include "game/ui/PressedLook.h"

namespace {

constexpr eng::Vec2 Centre{0.5f, 0.5f};
constexpr int Columns = 5;
// Five columns take 660 units of the 700 wide view, and buttons of 112 leave gaps of 20.
constexpr float Cell = 132;  // canvas units from one button to the next
constexpr eng::Vec2 ButtonSize{112, 112};
constexpr eng::Vec2 StarSize{26, 26};
// With y -60 on a screen 1280 high the view spans 470 down to -590, which keeps it clear of the
// header, whose lower edge is at 532.
constexpr eng::Vec2 ViewSize{700, 1060};
constexpr float ViewY = -60;
constexpr eng::Vec2 BossPanelSize{640, 200};
constexpr const char* BossRatingNames[] = {"HEALTH", "FIRE", "TRICKS"};
constexpr int BossRatingPips = 5;

// Builds the bar at the top of the frame. The title starts empty, and the close button reports to
// the MenuHeader, which knows the MenuCat it belongs to.
MenuHeader& BuildHeader(eng::Scene& scene, eng::Font* font, eng::RectTransform& frame, MenuCat& cat) {
    eng::Image& bar = ScreenWidgets::Picture(frame, "Header", ScreenWidgets::Find(scene, "ui_header"),
                                             {0.5f, 1}, {0, -60}, {680, 96});
    auto* header = bar.GetObject().AddComponent<MenuHeader>();
    header->cat = &cat;
    header->title = &ScreenWidgets::Label(bar.Rect(), "Title", "", font, 38, Centre, {-30, 2}, {520, 60});
    const eng::Sprite* close = ScreenWidgets::Find(scene, "ui_close");
    eng::Image& face = ScreenWidgets::Picture(bar.Rect(), "Close", close, {1, 0.5f}, {-40, 0}, {72, 72});
    // The face has to be a raycast target for the close button to receive taps.
    face.raycastTarget = true;
    header->exit_ = face.GetObject().AddComponent<eng::Button>();
    header->exit_->onClick.Add([header] { header->Click(); });
    return *header;
}

// Adds the button of level i, counted from 0, and appends its LocationComp to lm.comps. BuildGrid
// calls it in rising order, so the position in comps equals i. It reads lm.lockedLevel, which
// therefore must be set before.
void BuildButton(eng::Scene& scene, eng::Font* font, eng::RectTransform& content, int i,
                 LocationManager& lm) {
    // The last level of a location is its boss; it differs in face, title, star height and two
    // extra pictures.
    const bool boss = i == LocationManager::LevelsPerLocation - 1;
    const int row = i / Columns, column = i % Columns;
    eng::Image& face = eng::UiBuilder::CreateImage(content, "Level");
    face.sprite = boss ? ScreenWidgets::Find(scene, "ui_level_boss") : lm.lockedLevel;
    // Columns are centred around x 0 and rows count down from the top edge. Level index 7 is row
    // 1, column 2, so it lands at x 0, y -66 - 132 = -198; columns 0 and 4 lie at x -264 and 264.
    face.Rect().Place({0.5f, 1}, {(column - (Columns - 1) / 2.0f) * Cell, -Cell / 2 - row * Cell},
                      ButtonSize);
    auto* comp = face.GetObject().AddComponent<LocationComp>();
    comp->boss = boss;
    comp->image = &face;
    comp->button = face.GetObject().AddComponent<eng::Button>();
    comp->button->disabledColor = eng::Color::White();  // the face itself tells a closed level
    comp->title = &ScreenWidgets::Label(face.Rect(), "Title", "", font, boss ? 22 : 32, Centre,
                                        {0, boss ? -30.0f : 8.0f}, {110, 40});
    // Only the boss's title is a translated word; the other titles are left without a key.
    if (boss) LocalizationComponent::Mark(*comp->title, "grid.boss");
    if (boss) {
        // The lock and the cross exist for the boss alone, so on other levels this code leaves
        // both pointers unset.
        comp->locked =
            &ScreenWidgets::Picture(face.Rect(), "Locked", ScreenWidgets::Find(scene, "ui_level_lock"),
                                    Centre, {0, -28}, {34, 34})
                 .GetObject();
        comp->cross =
            &ScreenWidgets::Picture(face.Rect(), "Cross", ScreenWidgets::Find(scene, "ui_level_cross"),
                                    Centre, {0, 0}, {80, 80})
                 .GetObject();
    }
    const eng::Sprite* star = ScreenWidgets::Find(scene, "ui_star");
    // Stars stand at x -26, 0 and 26. On a normal level the middle one hangs 4 units lower, at -32
    // against -28; on the boss all three are level at 26.
    for (int s = 0; s < 3; ++s)
        comp->stars.push_back(
            &ScreenWidgets::Picture(face.Rect(), "Star", star, Centre,
                                    {(s - 1) * 26.0f, boss ? 26.0f : -28.0f + (s == 1 ? -4 : 0)}, StarSize)
                 .GetObject());
    LocationComp* target = comp;
    comp->button->onClick.Add([target] { target->Click(); });
    lm.comps.push_back(comp);
}

// Under the boss button, at the end of the grid: the boss's picture and its ratings, a row of
// pips each.
void BuildBossPanel(eng::Scene& scene, eng::Font* font, eng::RectTransform& content, float top,
                    LocationManager& lm) {
    // `top` is the panel's upper edge, measured from the content's top and therefore negative;
    // half the height is taken off because positions refer to the centre.
    eng::Image& panel = ScreenWidgets::Picture(content, "BossPanel", ScreenWidgets::Find(scene, "ui_panel"),
                                               {0.5f, 1}, {0, top - BossPanelSize.y / 2}, BossPanelSize);
    lm.bossIcon = &ScreenWidgets::Picture(panel.Rect(), "BossIcon", nullptr, Centre, {-170, 0}, {240, 135});
    const eng::Sprite* pip = ScreenWidgets::Find(scene, "ui_star");
    // The three ratings stand at y 50, 0 and -50.
    for (size_t row = 0; row < std::size(BossRatingNames); ++row) {
        const float y = 50 - 50.0f * static_cast<float>(row);
        ScreenWidgets::Label(panel.Rect(), "Rating", BossRatingNames[row], font, 22, Centre, {50, y},
                             {140, 30});
        // All the BossInfo components sit on the one panel object, so the order in lm.bossInfos is
        // what tells them apart: health, fire, tricks. Reordering the names changes which row a
        // rating lands in.
        auto* info = panel.GetObject().AddComponent<BossInfo>();
        // Pips run from x 150 to 270, inside the panel's right edge at 320.
        for (int p = 0; p < BossRatingPips; ++p)
            info->objects.push_back(
                &ScreenWidgets::Picture(panel.Rect(), "Pip", pip, Centre, {150 + 30.0f * p, y}, StarSize)
                     .GetObject());
        lm.bossInfos.push_back(info);
    }
}

// Builds the scrolling panel with the buttons and the boss panel below them, and returns its
// object hidden.
eng::Object& BuildGrid(eng::Scene& scene, eng::Font* font, eng::RectTransform& frame, LocationManager& lm) {
    eng::RectTransform& panel = eng::UiBuilder::CreateRect(frame, "Levels");
    panel.Stretch();
    // Rounds up, so a last row that is only partly filled still gets its height: 100 levels make
    // 20 rows, 101 would make 21.
    const int rows = (LocationManager::LevelsPerLocation + Columns - 1) / Columns;
    eng::ScrollView* scroll = nullptr;
    // For 20 rows the content is 2640 + 120 + 200 = 2960 high. The boss panel starts 20 below the
    // rows and ends at -2860, which leaves 100 free at the bottom.
    eng::RectTransform& content = ScreenWidgets::ScrollArea(panel, Centre, {0, ViewY}, ViewSize,
                                                            rows * Cell + 120 + BossPanelSize.y, &scroll);
    // Set before the loop, because BuildButton puts the locked face on each normal level.
    lm.lockedLevel = ScreenWidgets::Find(scene, "ui_level_locked");
    lm.activedLevel = ScreenWidgets::Find(scene, "ui_level_actived");
    for (int i = 0; i < LocationManager::LevelsPerLocation; ++i) BuildButton(scene, font, content, i, lm);
    BuildBossPanel(scene, font, content, -rows * Cell - 20, lm);
    panel.GetObject().SetActive(false);
    return panel.GetObject();
}

}  // namespace

MenuCat& LevelGridScene::Build(eng::Scene& scene, const GameEnvironment& env, eng::RectTransform& mainRoot,
                               LocationManager& lm) {
    eng::Font* font = ScreenWidgets::Font(scene, env, "bold");
    // Opaque and over the whole screen: the map under it takes no taps.
    eng::Image& frame = ScreenWidgets::Backdrop(mainRoot, ScreenWidgets::Find(scene, "backdrop_main"));
    frame.GetObject().name = "Category";
    frame.GetObject().AddComponent<PopIn>()->group = frame.GetObject().AddComponent<eng::CanvasGroup>();
    auto* cat = frame.GetObject().AddComponent<MenuCat>();
    cat->main_ = &frame.GetObject();
    // The map is optional; when there is one, it is listed among what the frame covers.
    if (lm.map) cat->covered.push_back(lm.map);
    cat->header = &BuildHeader(scene, font, frame.Rect(), *cat);
    eng::Object& levels = BuildGrid(scene, font, frame.Rect(), lm);
    lm.menu = &levels;
    // The level grid is the first entry in the list of panels; panels added later come after it.
    cat->menu.push_back(&levels);
    // The shop and the upgrade screen add their panels to this frame when they join the game.
    frame.GetObject().SetActive(false);
    return *cat;
}
