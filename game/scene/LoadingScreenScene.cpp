/*
 * Lays out the loading screen and returns pointers to the pieces that change while loading: the
 * bar, its info text and the start button. The bar is a Slider used purely as a display, fed
 * through its value. All pieces hang under one root object, so the whole screen can be switched
 * with parts.menu. Nothing is hidden here, neither the screen nor the start button; that is left
 * to whoever receives the parts.
 */
#include "game/scene/LoadingScreenScene.h"

#include <array>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/scene/ScreenWidgets.h"
#include "game/ui/LocalizationComponent.h"

namespace {

// Canvas units from the screen's centre, on the 720 x 1280 reference.
constexpr eng::Vec2 Centre{0.5f, 0.5f};
constexpr eng::Vec2 LogoPosition{0, 290};
constexpr eng::Vec2 BarPosition{0, -236};
constexpr eng::Vec2 InfoPosition{0, -284};
constexpr eng::Vec2 ButtonPosition{0, -404};
// That is about 4.67 canvas units, at 1.5 painted pixels to the unit.
constexpr float FillInset = 7 / 1.5f;  // the fill's track lies 7 painted pixels inside the frame

// Nests the bar in three levels: the frame, an area inset by FillInset, and the fill. The inset
// sits on the area because the slider drives the fill's own anchors; a margin on the fill would
// mix with them.
eng::Slider& BuildBar(eng::Scene& scene, eng::RectTransform& menu) {
    const eng::Sprite* frame = ScreenWidgets::Find(scene, "ui_bar_frame");
    eng::Image& track = ScreenWidgets::Picture(menu, "Bar", frame, Centre, BarPosition,
                                               ScreenWidgets::UiSize(frame, {480, 36}));
    if (!frame) track.color = eng::Color::Hex(0x1d2540);
    eng::RectTransform& area = eng::UiBuilder::CreateRect(track.Rect(), "FillArea");
    area.Stretch(FillInset);
    const eng::Sprite* fillSprite = ScreenWidgets::Find(scene, "ui_bar_fill");
    eng::Image& fill = eng::UiBuilder::CreateImage(
        area, "Fill", fillSprite ? eng::Color::White() : eng::Color::Hex(0x3fa9f5));
    fill.sprite = fillSprite;
    // The fill is only decoration and stays out of the hit test.
    fill.raycastTarget = false;
    fill.Rect().Stretch();  // the slider moves its anchors; the fill has no size of its own
    auto* slider = track.GetObject().AddComponent<eng::Slider>();
    slider->fillRect = &fill.Rect();
    // Shows progress; the finger does not move it.
    slider->interactable = false;
    // A slider that is not interactable takes its disabled colour; white keeps the bar from
    // looking greyed out.
    slider->disabledColor = eng::Color::White();
    // Starts empty without raising a change event.
    slider->SetValueWithoutNotify(0);
    return *slider;
}

}  // namespace

LoadingScreenParts LoadingScreenScene::Build(eng::Scene& scene, const GameEnvironment& env,
                                             eng::RectTransform& screens) {
    LoadingScreenParts parts;
    eng::RectTransform& menu = eng::UiBuilder::CreateRect(screens, "Loading");
    menu.Stretch();
    parts.menu = &menu.GetObject();
    ScreenWidgets::Backdrop(menu, ScreenWidgets::Find(scene, "backdrop_start"));
    const eng::Sprite* logo = ScreenWidgets::Find(scene, "ui_logo");
    ScreenWidgets::Picture(menu, "Logo", logo, Centre, LogoPosition, ScreenWidgets::UiSize(logo, {560, 160}));

    parts.slider = &BuildBar(scene, menu);
    // The object of the frame, so hiding it takes the fill along. The info text hangs under the
    // menu instead and has to be switched separately.
    parts.bar = &parts.slider->GetObject();
    parts.barInfo = &ScreenWidgets::Label(menu, "BarInfo", "", ScreenWidgets::Font(scene, env, "regular"), 26,
                                          Centre, InfoPosition, {640, 40});

    parts.startButton = &ScreenWidgets::PillButton(
        scene, menu, "StartButton", "", ScreenWidgets::Font(scene, env, "bold"), Centre, ButtonPosition);
    // The button is created without text; the key marks its label for the localization to fill.
    LocalizationComponent::Mark(ScreenWidgets::LabelOf(*parts.startButton), "start.button");
    parts.button = &parts.startButton->GetObject();
    return parts;
}
