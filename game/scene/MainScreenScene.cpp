/*
 * Builds the main screen: backdrop, logo and a panel with the level label and the play button. The
 * MainScreen component sits on the root and gets the label and the button, and a tap on the button
 * goes to its Play. The screen is returned hidden.
 */
#include "game/scene/MainScreenScene.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/scene/ScreenWidgets.h"
#include "game/ui/MainScreen.h"

namespace {

// Canvas units from the screen's or the panel's centre, on the 720 x 1280 reference.
constexpr eng::Vec2 Centre{0.5f, 0.5f};
constexpr eng::Vec2 LogoPosition{0, 404};
constexpr float LogoScale = 0.78f;  // smaller than on the loading screen, above the panel
// The panel reaches 150 units up and down from its centre, so the label at 84 and the button at
// -20 both lie inside it.
constexpr eng::Vec2 PanelSize{568, 300};
constexpr eng::Vec2 LabelPosition{0, 84};
constexpr eng::Vec2 PlayPosition{0, -20};

}  // namespace

MainScreen& MainScreenScene::Build(eng::Scene& scene, const GameEnvironment& env,
                                   eng::RectTransform& screens) {
    eng::RectTransform& root = eng::UiBuilder::CreateRect(screens, "Main");
    root.Stretch();
    ScreenWidgets::Backdrop(root, ScreenWidgets::Find(scene, "backdrop_main"));
    const eng::Sprite* logo = ScreenWidgets::Find(scene, "ui_logo");
    // The scale multiplies width and height alike, so the logo keeps its proportions: 560 x 160
    // would become about 437 x 125.
    ScreenWidgets::Picture(root, "Logo", logo, Centre, LogoPosition,
                           ScreenWidgets::UiSize(logo, {560, 160}) * LogoScale);

    const eng::Sprite* panelSprite = ScreenWidgets::Find(scene, "ui_panel");
    eng::Image& panel = ScreenWidgets::Picture(root, "Panel", panelSprite, Centre, {0, 0}, PanelSize);
    // Without the sprite a dark, slightly see-through plate keeps the label readable on the
    // backdrop.
    if (!panelSprite) panel.color = eng::Color(0.05f, 0.07f, 0.16f, 0.9f);

    auto* screen = root.GetObject().AddComponent<MainScreen>();
    // Left empty here; the component holds the label so that the text can be set later.
    screen->levelLabel =
        &ScreenWidgets::Label(panel.Rect(), "Level", "", ScreenWidgets::Font(scene, env, "bold"), 30, Centre,
                              LabelPosition, {520, 48});
    screen->playButton =
        &ScreenWidgets::PillButton(scene, panel.Rect(), "PlayButton", "PLAY",
                                   ScreenWidgets::Font(scene, env, "bold"), Centre, PlayPosition);
    // Captures the component's pointer by value, because the local variable ends with this
    // function while the button lives on.
    screen->playButton->onClick.Add([screen] { screen->Play(); });
    root.GetObject().SetActive(false);
    return *screen;
}
