#include "game/scene/HudScene.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/GameParam.h"
#include "game/scene/ScreenWidgets.h"
#include "game/ui/GameplayMenu.h"
#include "game/ui/SegmentBar.h"

namespace {

constexpr int HealthSegments = 15;
constexpr int BallIcons = GameParam::MaxLife;
// Canvas units on the top panel (720 x 120): its painted boxes run from 9 to 156 (crystals) and
// from 323 to 471 from the right (balls); the health row sits in the gap between them.
constexpr float RowY = 6;
constexpr eng::Vec2 CrystalPosition{44, RowY};
constexpr eng::Vec2 MoneyPosition{92, RowY};
constexpr float BallStart = -44, BallStep = 34;
constexpr eng::Vec2 HealthSegment{12, 22};
constexpr float HealthSpacing = 2;
constexpr eng::Vec2 ResultPanelSize{560, 300};
// The boss bar hangs under the top panel, the boss's icon at its left end.
constexpr eng::Vec2 BossBarPosition{24, -46};
constexpr eng::Vec2 BossBarSize{440, 30};
constexpr float BossBarInset = 6;
constexpr eng::Vec2 BossIconSize{52, 52};

void BuildTopPanel(eng::Scene& scene, eng::RectTransform& root, eng::Font* font, GameplayMenu& hud,
                   eng::RectTransform*& topPanel) {
    const eng::Sprite* panelSprite = ScreenWidgets::Find(scene, "hud_top_panel");
    eng::Image& panel = ScreenWidgets::Picture(root, "Top", panelSprite, {0.5f, 1}, {0, 0},
                                               ScreenWidgets::UiSize(panelSprite, {720, 120}));
    topPanel = &panel.Rect();

    const eng::Sprite* crystal = ScreenWidgets::Find(scene, "hud_crystal_icon");
    hud.crisIco = &ScreenWidgets::Picture(panel.Rect(), "Crystal", crystal, {0, 0.5f}, CrystalPosition,
                                          ScreenWidgets::UiSize(crystal, {40, 40}))
                       .GetObject();
    hud.money = &eng::UiBuilder::CreateText(panel.Rect(), "Money", "0/10", font, 34);
    hud.money->Rect().Place({0, 0.5f}, MoneyPosition, {120, 48});
    hud.money->alignment = eng::TextAnchor::MiddleLeft;
    hud.money->wrap = false;
    hud.money->raycastTarget = false;

    const eng::Sprite* ball = ScreenWidgets::Find(scene, "hud_ball_icon");
    for (int i = 0; i < BallIcons; ++i) {
        eng::Image& icon =
            ScreenWidgets::Picture(panel.Rect(), "Ball", ball, {1, 0.5f}, {BallStart - BallStep * i, RowY},
                                   ScreenWidgets::UiSize(ball, {28, 28}));
        hud.balls.push_back(&icon.GetObject());
    }

    const float rowWidth = HealthSegments * HealthSegment.x + (HealthSegments - 1) * HealthSpacing;
    eng::RectTransform& bar = eng::UiBuilder::CreateRect(panel.Rect(), "PlayerBar");
    bar.Place({0.5f, 0.5f}, {0, RowY}, {rowWidth, HealthSegment.y});
    auto* segments = bar.GetObject().AddComponent<SegmentBar>();
    segments->normal = ScreenWidgets::Find(scene, "hud_health_normal");
    segments->empty = ScreenWidgets::Find(scene, "hud_health_empty");
    segments->disabled = ScreenWidgets::Find(scene, "hud_health_disabled");
    segments->spacing = HealthSpacing;
    for (int i = 0; i < HealthSegments; ++i) {
        const float x = -rowWidth / 2 + HealthSegment.x / 2 + i * (HealthSegment.x + HealthSpacing);
        segments->segments.push_back(
            &ScreenWidgets::Picture(bar, "Segment", segments->disabled, {0.5f, 0.5f}, {x, 0}, HealthSegment));
    }
    const eng::Sprite* marker = ScreenWidgets::Find(scene, "hud_health_marker");
    segments->marker =
        &ScreenWidgets::Picture(bar, "Marker", marker, {0.5f, 0.5f}, {0, 0}, {4, HealthSegment.y + 8}).Rect();
    hud.player = segments;
}

void BuildBossBar(eng::Scene& scene, eng::RectTransform& topPanel, GameplayMenu& hud) {
    eng::RectTransform& panel = eng::UiBuilder::CreateRect(topPanel, "BossBar");
    panel.Place({0.5f, 0}, BossBarPosition, BossBarSize);
    const eng::Sprite* frame = ScreenWidgets::Find(scene, "ui_bar_frame");
    eng::Image& track =
        ScreenWidgets::Picture(panel, "BossBarFrame", frame, {0.5f, 0.5f}, {0, 0}, BossBarSize);
    if (!frame) track.color = eng::Color::Hex(0x2a0d14);
    eng::RectTransform& area = eng::UiBuilder::CreateRect(track.Rect(), "FillArea");
    area.Stretch(BossBarInset);
    const eng::Sprite* fillSprite = ScreenWidgets::Find(scene, "ui_bar_fill");
    // The boss's bar burns red, so it is never read as the paddle's health.
    eng::Image& fill = eng::UiBuilder::CreateImage(area, "Fill", eng::Color::Hex(0xff4a3d));
    fill.sprite = fillSprite;
    fill.raycastTarget = false;
    fill.Rect().Stretch();
    auto* slider = track.GetObject().AddComponent<eng::Slider>();
    slider->fillRect = &fill.Rect();
    slider->interactable = false;
    slider->disabledColor = eng::Color::White();
    slider->SetRange(0, 1);
    slider->SetValueWithoutNotify(0);
    const eng::Sprite* icon = ScreenWidgets::Find(scene, "hud_boss_icon");
    ScreenWidgets::Picture(panel, "Icon", icon, {0, 0.5f}, {-BossIconSize.x / 2 + 4, 0},
                           ScreenWidgets::UiSize(icon, BossIconSize));
    hud.bossBar = slider;
    hud.bossPanel = &panel.GetObject();
    hud.bossPanel->SetActive(false);
}

void BuildResult(eng::Scene& scene, eng::RectTransform& root, eng::Font* font, GameplayMenu& hud) {
    // A dimmed screen that keeps taps off the field, under a panel with the result.
    eng::Image& dim = eng::UiBuilder::CreateImage(root, "Result", eng::Color(0, 0, 0, 0.6f));
    dim.sprite = ScreenWidgets::Find(scene, "ui_dim");
    if (dim.sprite) dim.color = eng::Color::White();
    dim.Rect().Stretch();
    hud.resultPanel = &dim.GetObject();
    const eng::Sprite* panelSprite = ScreenWidgets::Find(scene, "ui_panel");
    eng::Image& panel =
        ScreenWidgets::Picture(dim.Rect(), "Panel", panelSprite, {0.5f, 0.5f}, {0, 40}, ResultPanelSize);
    if (!panelSprite) panel.color = eng::Color(0.05f, 0.07f, 0.16f, 0.95f);

    hud.result = &ScreenWidgets::Label(panel.Rect(), "Text", "", font, 38, {0.5f, 0.5f}, {0, 70}, {500, 110});
    hud.result->outline = true;
    hud.continueButton = &ScreenWidgets::PillButton(scene, panel.Rect(), "ContinueButton", "CONTINUE", font,
                                                    {0.5f, 0.5f}, {0, -70});
    GameplayMenu* menu = &hud;
    hud.continueButton->onClick.Add([menu] { menu->Continue(); });
    hud.resultPanel->SetActive(false);
}

}  // namespace

GameplayMenu* HudScene::Build(eng::Scene& scene, eng::Canvas& canvas, eng::Font* font,
                              eng::RectTransform*& topPanel) {
    eng::RectTransform& root = eng::UiBuilder::CreateRect(canvas.Rect(), "Gameplay");
    root.Stretch();
    auto* hud = root.GetObject().AddComponent<GameplayMenu>();
    hud->obj = &root.GetObject();
    // Shown when a level is loaded.
    root.GetObject().SetActive(false);
    BuildTopPanel(scene, root, font, *hud, topPanel);
    BuildBossBar(scene, *topPanel, *hud);
    BuildResult(scene, root, font, *hud);

    // The pause menu, for now: a dimmed screen that resumes on a tap.
    eng::Button& pause = eng::UiBuilder::CreateButton(root, "Pause", "Paused: tap to resume", font, 44,
                                                      eng::Color(0, 0, 0, 0.55f));
    pause.GetObject().GetComponent<eng::RectTransform>()->Stretch();
    hud->pauseMenu = &pause.GetObject();
    hud->pauseMenu->SetActive(false);
    pause.onClick.Add([hud] { hud->Resume(); });
    return hud;
}
