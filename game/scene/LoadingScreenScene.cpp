#include "game/scene/LoadingScreenScene.h"

#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "game/ui/ProgressBar.h"
#include "game/ui/TapButton.h"

namespace {

// The screens are laid out for the 10-unit-high portrait view.
constexpr eng::Vec2 BarPosition{0, -2.5f};
constexpr float BarWidth = 4.2f;
constexpr float BarThickness = 0.24f;
constexpr eng::Vec2 ButtonPosition{0, -2.5f};
constexpr eng::Vec2 ButtonSize{3.2f, 1.0f};
constexpr eng::Vec2 ScreenSize{5.625f, 10.0f};

eng::SpriteRenderer* Box(eng::Scene& scene, const char* name, eng::Transform* parent,
                         const eng::Sprite* white, eng::Vec2 position, eng::Vec2 size, eng::Color color,
                         int order) {
    eng::Object& o = scene.CreateObject(name, parent);
    o.GetTransform().localPosition = position;
    auto* sr = o.AddComponent<eng::SpriteRenderer>();
    sr->sprite = white;
    sr->color = color;
    sr->sortingOrder = order;
    if (white) {
        const eng::Vec2 s = white->WorldSize();
        o.GetTransform().localScale = {size.x / s.x, size.y / s.y};
    }
    return sr;
}

}  // namespace

LoadingScreenParts LoadingScreenScene::Build(eng::Scene& scene, const eng::Sprite* white) {
    LoadingScreenParts parts;
    eng::Object& menu = scene.CreateObject("Loading");
    parts.menu = &menu;
    Box(scene, "Backdrop", &menu.GetTransform(), white, {0, 0}, ScreenSize, eng::Color::Hex(0x0b0f1e), 100);
    Box(scene, "Emblem", &menu.GetTransform(), white, {0, 1.5f}, {1.6f, 1.6f}, eng::Color::Hex(0x3fa9f5),
        101);

    eng::Object& bar = scene.CreateObject("Bar", &menu.GetTransform());
    bar.GetTransform().localPosition = BarPosition;
    parts.bar = &bar;
    Box(scene, "Track", &bar.GetTransform(), white, {0, 0}, {BarWidth + 0.08f, BarThickness + 0.08f},
        eng::Color::Hex(0x1d2540), 102);
    auto* slider = bar.AddComponent<ProgressBar>();
    slider->width = BarWidth;
    slider->thickness = BarThickness;
    slider->fill = Box(scene, "Fill", &bar.GetTransform(), white, {0, 0}, {BarWidth, BarThickness},
                       eng::Color::Hex(0x3fa9f5), 103);
    parts.slider = slider;

    eng::Object& button = scene.CreateObject("StartButton", &menu.GetTransform());
    button.GetTransform().localPosition = ButtonPosition;
    Box(scene, "Face", &button.GetTransform(), white, {0, 0}, ButtonSize, eng::Color::Hex(0x2ecc71), 104);
    Box(scene, "Arrow", &button.GetTransform(), white, {0, 0}, {0.3f, 0.3f}, eng::Color::White(), 105)
        ->GetTransform()
        .localRotation = 45;
    parts.startButton = button.AddComponent<TapButton>();
    parts.startButton->size = ButtonSize;
    parts.button = &button;
    return parts;
}

eng::Object* LoadingScreenScene::BuildMainScreen(eng::Scene& scene, const eng::Sprite* white) {
    eng::Object& main = scene.CreateObject("Main");
    Box(scene, "Backdrop", &main.GetTransform(), white, {0, 0}, ScreenSize, eng::Color::Hex(0x142850), 100);
    Box(scene, "Title", &main.GetTransform(), white, {0, 3}, {4, 0.8f}, eng::Color::Hex(0xf5c542), 101);
    main.SetActive(false);
    return &main;
}
