#pragma once
// Fakes and a scene fixture for the animation tests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Animatable.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace eng::test {

// Stands in for a sprite renderer or an image widget.
class FakeGraphic : public Component, public ColorTarget, public SpriteTarget, public FillTarget {
public:
    Color color = Color::White();
    std::string sprite = "none";
    float fill = 1;
    std::vector<std::string> known{"a", "b", "c"};

    Color GetColor() const override { return color; }
    void SetColor(Color c) override { color = c; }
    bool SetSpriteByName(std::string_view name) override {
        for (const auto& k : known)
            if (k == name) {
                sprite = name;
                return true;
            }
        return false;
    }
    float GetFillAmount() const override { return fill; }
    void SetFillAmount(float amount) override { fill = amount; }
};

// Collects warnings while a test provokes them on purpose.
class LogCapture {
public:
    LogCapture() {
        Log::SetQuiet(true);
        id_ = Log::AddSink([this](LogLevel, std::string_view text) { lines.emplace_back(text); });
    }
    ~LogCapture() {
        Log::RemoveSink(id_);
        Log::SetQuiet(false);
    }
    int Count(std::string_view part) const {
        int n = 0;
        for (const auto& l : lines) n += l.find(part) != std::string::npos;
        return n;
    }
    std::vector<std::string> lines;

private:
    int id_ = 0;
};

class AnimScene : public ::testing::Test {
protected:
    AnimScene() { scene.AddSystem<AnimationSystem>(scene); }
    // Runs frames of a fixed real step; returns the frame number of the last one.
    std::int64_t Frames(int count, float step) {
        for (int i = 0; i < count; ++i) scene.RunFrame(step);
        return scene.time.frameCount;
    }
    Scene scene;
};

}  // namespace eng::test
