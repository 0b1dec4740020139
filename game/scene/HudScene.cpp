/*
 * Builds the in-level interface as one widget tree under the canvas and stores pointers to its
 * parts in a GameplayMenu, which then drives them. The tree holds the top panel with its counters
 * and health row, the title, pause button and boss bar below it, and the pause window. Child order
 * decides what covers what, so the builders run from back to front. The root, the boss widgets and
 * the pause window all start hidden. Button clicks go back to the same GameplayMenu.
 */
#include "game/scene/HudScene.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/GameParam.h"
#include "game/scene/ScreenWidgets.h"
#include "game/ui/GameplayMenu.h"
#include "game/ui/LocalizationComponent.h"
#include "game/ui/ParallaxTouch.h"
#include "game/ui/PopIn.h"
#include "game/ui/SegmentBar.h"

namespace {

constexpr int HealthSegments = 15;
// One icon for each life the game allows, so raising MaxLife lengthens the row to the left and may
// need a smaller BallStep to stay inside the painted box.
constexpr int BallIcons = GameParam::MaxLife;
// Canvas units on the top panel (720 x 120): its painted boxes run from 9 to 156 (crystals) and
// from 323 to 471 from the right (balls); the health row sits in the gap between them.
constexpr float RowY = 6;
constexpr eng::Vec2 CrystalPosition{44, RowY};
constexpr eng::Vec2 MoneyPosition{92, RowY};
constexpr float BallStart = -44, BallStep = 34;
constexpr eng::Vec2 HealthSegment{12, 22};
constexpr float HealthSpacing = 2;
constexpr eng::Vec2 BossBarSize{300, 24};
constexpr float BossBarInset = 5;
// Room for the volume sliders the settings add between the caption and the buttons.
constexpr eng::Vec2 PausePanelSize{540, 660};

// Crystal and boss counters are both built here at the same two positions, so only one pair should
// be active at a time; the crystal pair is the one left on. The panel's rectangle goes out through
// topPanel.
void BuildTopPanel(eng::Scene& scene, eng::RectTransform& root, eng::Font* font, GameplayMenu& hud,
                   eng::RectTransform*& topPanel) {
    const eng::Sprite* panelSprite = ScreenWidgets::Find(scene, "hud_top_panel");
    eng::Image& panel = ScreenWidgets::Picture(root, "Top", panelSprite, {0.5f, 1}, {0, 0},
                                               ScreenWidgets::UiSize(panelSprite, {720, 120}));
    topPanel = &panel.Rect();

    const eng::Sprite* crystal = ScreenWidgets::Find(scene, "hud_crystal_icon");
    hud.iconImage = &ScreenWidgets::Picture(panel.Rect(), "Crystal", crystal, {0, 0.5f}, CrystalPosition,
                                            ScreenWidgets::UiSize(crystal, {40, 40}));
    hud.crisIco = &hud.iconImage->GetObject();
    hud.money = &eng::UiBuilder::CreateText(panel.Rect(), "Money", "0/10", font, 34);
    hud.money->Rect().Place({0, 0.5f}, MoneyPosition, {120, 48});
    hud.money->alignment = eng::TextAnchor::MiddleLeft;
    hud.money->wrap = false;
    // With touches off, a drag that begins on the caption is not taken by it.
    hud.money->raycastTarget = false;
    // In a boss level the boss's icon and its kill count take the crystals' place.
    const eng::Sprite* bossIcon = ScreenWidgets::Find(scene, "hud_boss_icon");
    hud.bossIco = &ScreenWidgets::Picture(panel.Rect(), "BossIcon", bossIcon, {0, 0.5f}, CrystalPosition,
                                          ScreenWidgets::UiSize(bossIcon, {40, 40}))
                       .GetObject();
    hud.bossDead = &eng::UiBuilder::CreateText(panel.Rect(), "BossDead", "x 0", font, 34);
    hud.bossDead->Rect().Place({0, 0.5f}, MoneyPosition, {120, 48});
    hud.bossDead->alignment = eng::TextAnchor::MiddleLeft;
    hud.bossDead->wrap = false;
    hud.bossDead->raycastTarget = false;
    hud.bossIco->SetActive(false);
    hud.bossDead->GetObject().SetActive(false);

    const eng::Sprite* ball = ScreenWidgets::Find(scene, "hud_ball_icon");
    // Positions count from the panel's right edge: -44, -78, -112 and so on. hud.balls[0] is
    // therefore the rightmost icon.
    for (int i = 0; i < BallIcons; ++i) {
        eng::Image& icon =
            ScreenWidgets::Picture(panel.Rect(), "Ball", ball, {1, 0.5f}, {BallStart - BallStep * i, RowY},
                                   ScreenWidgets::UiSize(ball, {28, 28}));
        hud.balls.push_back(&icon.GetObject());
    }

    // Fifteen segments of 12 and fourteen gaps of 2 give 180 + 28 = 208 units.
    const float rowWidth = HealthSegments * HealthSegment.x + (HealthSegments - 1) * HealthSpacing;
    eng::RectTransform& bar = eng::UiBuilder::CreateRect(panel.Rect(), "PlayerBar");
    bar.Place({0.5f, 0.5f}, {0, RowY}, {rowWidth, HealthSegment.y});
    auto* segments = bar.GetObject().AddComponent<SegmentBar>();
    segments->normal = ScreenWidgets::Find(scene, "hud_health_normal");
    segments->empty = ScreenWidgets::Find(scene, "hud_health_empty");
    // Set before the loop below, which gives this picture to every segment as its starting look.
    segments->disabled = ScreenWidgets::Find(scene, "hud_health_disabled");
    segments->spacing = HealthSpacing;
    for (int i = 0; i < HealthSegments; ++i) {
        // Centre of segment i, measured from the middle of the bar. The first sits at -104 + 6 =
        // -98, each next one 14 further, and the last at -98 + 14 * 14 = 98, so the row is
        // symmetric.
        const float x = -rowWidth / 2 + HealthSegment.x / 2 + i * (HealthSegment.x + HealthSpacing);
        segments->segments.push_back(
            &ScreenWidgets::Picture(bar, "Segment", segments->disabled, {0.5f, 0.5f}, {x, 0}, HealthSegment));
    }
    // Created after the segments so that it draws over them. It is 22 + 8 = 30 units tall and
    // stands out above and below the row.
    const eng::Sprite* marker = ScreenWidgets::Find(scene, "hud_health_marker");
    segments->marker =
        &ScreenWidgets::Picture(bar, "Marker", marker, {0.5f, 0.5f}, {0, 0}, {4, HealthSegment.y + 8}).Rect();
    hud.player = segments;
}

// The level's title under the top panel, the pause button at its right, the boss bar between.
void BuildUnderPanel(eng::Scene& scene, eng::RectTransform& root, eng::Font* font, GameplayMenu& hud) {
    hud.title = &ScreenWidgets::Label(root, "Title", "", font, 26, {0.5f, 1}, {-250, -146}, {200, 36});
    hud.title->alignment = eng::TextAnchor::MiddleLeft;
    const eng::Sprite* pause = ScreenWidgets::Find(scene, "hud_pause");
    eng::Image& face = ScreenWidgets::Picture(root, "PauseButton", pause, {1, 1}, {-44, -136}, {54, 54});
    // The face is the button's touch area, so it has to accept touches for a press to arrive.
    face.raycastTarget = true;
    hud.pauseButton = face.GetObject().AddComponent<eng::Button>();
    // The click handler keeps this bare pointer. That holds because the menu is a component of the
    // root and the button is a child of that same root.
    GameplayMenu* menu = &hud;
    hud.pauseButton->onClick.Add([menu] { menu->ClickPause(); });

    // The boss bar: the loading bar's frame and fill, shown in boss levels.
    const eng::Sprite* frame = ScreenWidgets::Find(scene, "ui_bar_frame");
    // Centred 20 units right of the middle and 300 wide, the bar spans -130 to 170. The title ends
    // at -150, which leaves a gap of 20 between them.
    eng::Image& bar = ScreenWidgets::Picture(root, "BossBar", frame, {0.5f, 1}, {20, -146}, BossBarSize);
    eng::Image& fill = ScreenWidgets::Picture(bar.Rect(), "Fill", ScreenWidgets::Find(scene, "ui_bar_fill"),
                                              {0.5f, 0.5f}, {0, 0}, BossBarSize);
    fill.Rect().Stretch(BossBarInset);
    auto* slider = bar.GetObject().AddComponent<eng::Slider>();
    slider->fillRect = &fill.Rect();
    // The slider only displays a value; the player must not be able to drag it.
    slider->interactable = false;
    hud.boss = slider;
    bar.GetObject().SetActive(false);
}

void BuildPause(eng::Scene& scene, eng::RectTransform& root, eng::Font* font, GameplayMenu& hud,
                eng::RectTransform*& pausePanel) {
    // An invisible full-screen image behind the pause window. It takes the touches that miss the
    // window's buttons, so the interface underneath does not react while the window is open.
    eng::Image& blocker = eng::UiBuilder::CreateImage(root, "Pause", eng::Color::Clear());
    blocker.Rect().Stretch();
    hud.pauseMenu = &blocker.GetObject();
    eng::Image& fon = ScreenWidgets::Picture(blocker.Rect(), "Fon", ScreenWidgets::Find(scene, "ui_dim"),
                                             {0.5f, 0.5f}, {0, 0}, {720, 1280});
    // Stretching replaces the 720 x 1280 size given above, so the dimming covers screens of other
    // proportions too.
    fon.Rect().Stretch();
    hud.pauseFon = &fon.GetObject();
    eng::Image& panel =
        ScreenWidgets::Picture(blocker.Rect(), "Panel", ScreenWidgets::Find(scene, "ui_panel"), {0.5f, 0.5f},
                               {0, 20}, PausePanelSize);
    // The group sits on the panel, not on the blocker, so the dimming behind it stays outside what
    // PopIn controls.
    panel.GetObject().AddComponent<PopIn>()->group = panel.GetObject().AddComponent<eng::CanvasGroup>();
    pausePanel = &panel.Rect();
    // The label is created empty and marked with a text key, so its words come from the
    // localization; the two buttons below do the same through LabelOf.
    LocalizationComponent::Mark(
        ScreenWidgets::Label(panel.Rect(), "Caption", "", font, 52, {0.5f, 0.5f}, {0, 262}, {480, 70}),
        "pause.caption");
    hud.resume =
        &ScreenWidgets::PillButton(scene, panel.Rect(), "ResumeButton", "", font, {0.5f, 0.5f}, {0, -110});
    LocalizationComponent::Mark(ScreenWidgets::LabelOf(*hud.resume), "pause.resume");
    hud.leave =
        &ScreenWidgets::PillButton(scene, panel.Rect(), "LeaveButton", "", font, {0.5f, 0.5f}, {0, -230});
    LocalizationComponent::Mark(ScreenWidgets::LabelOf(*hud.leave), "pause.leave");
    // Scaling the whole button shrinks its face and its label together, making leaving look
    // secondary to resuming.
    hud.leave->GetObject().GetTransform().localScale = {0.8f, 0.8f};
    GameplayMenu* menu = &hud;
    hud.resume->onClick.Add([menu] { menu->Resume(); });
    hud.leave->onClick.Add([menu] { menu->ToMap(); });
    // Only the top object is switched off. The children keep their own active state, so switching
    // pauseMenu on shows the whole window at once.
    hud.pauseMenu->SetActive(false);
}

}  // namespace

// Returns the menu and overwrites both pointer arguments with the panels, so the caller can add
// more widgets to them.
GameplayMenu* HudScene::Build(eng::Scene& scene, eng::Canvas& canvas, eng::Font* font,
                              eng::RectTransform*& topPanel, eng::RectTransform*& pausePanel) {
    eng::RectTransform& root = eng::UiBuilder::CreateRect(canvas.Rect(), "Gameplay");
    root.Stretch();
    auto* hud = root.GetObject().AddComponent<GameplayMenu>();
    hud->obj = &root.GetObject();
    // Shown when a level is loaded.
    root.GetObject().SetActive(false);
    // First child, so under every other widget: drags nothing else takes move the backdrop.
    eng::Image& drag = eng::UiBuilder::CreateImage(root, "ParallaxTouch", eng::Color::Clear());
    drag.Rect().Stretch();
    drag.GetObject().AddComponent<ParallaxTouch>();
    BuildTopPanel(scene, root, font, *hud, topPanel);
    BuildUnderPanel(scene, root, font, *hud);
    // Built last, so the pause window lies over the top panel, the pause button and the boss bar.
    BuildPause(scene, root, font, *hud, pausePanel);
    return hud;
}
