#pragma once
// A scene with input, the interface and a 720 x 1280 canvas at scale 1 (canvas units are
// pixels), plus finger helpers that step one frame per event.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Keyboard.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiSystem.h"

namespace eng::test {

class FakeKeyboard : public Keyboard {
public:
    void Show() override { shown = true, ++shows; }
    void Hide() override { shown = false; }
    bool Shown() const override { return shown; }
    bool shown = false;
    int shows = 0;
};

struct UiRig {
    FakeKeyboard keyboard;  // outlives the scene's interface, as SetKeyboard asks
    Scene scene;
    Input& input = scene.AddSystem<Input>();
    UiSystem& ui = scene.AddSystem<UiSystem>(input);
    Canvas* canvas = nullptr;

    UiRig() {
        ui.SetKeyboard(&keyboard);
        canvas = &UiBuilder::CreateCanvas(scene);
        canvas->SetScreenSize({720, 1280});
    }

    void Frame() { scene.RunFrame(1 / 60.0f); }
    void Down(Vec2 p, int finger = 0) {
        input.FingerDown(finger, p);
        Frame();
    }
    void Move(Vec2 p, int finger = 0) {
        input.FingerMove(finger, p);
        Frame();
    }
    void Up(Vec2 p, int finger = 0) {
        input.FingerUp(finger, p);
        Frame();
    }
    void Tap(Vec2 p) {
        Down(p);
        Up(p);
        Frame();
    }
    // A drag in even steps, one frame each.
    void Drag(Vec2 from, Vec2 to, int steps, bool release = true) {
        Down(from);
        for (int i = 1; i <= steps; ++i) Move(Vec2::Lerp(from, to, static_cast<float>(i) / steps));
        if (release) Up(to);
    }
    // A plain rectangle of the canvas, placed by its centre in canvas units from the bottom-left.
    Image& Box(RectTransform& parent, const char* name, Vec2 center, Vec2 size) {
        Image& img = UiBuilder::CreateImage(parent, name);
        img.Rect().Place({0, 0}, center, size);
        img.Rect().pivot = {0.5f, 0.5f};
        return img;
    }
};

struct UiFixture : ::testing::Test, UiRig {};

}  // namespace eng::test
