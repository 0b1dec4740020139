#pragma once
// What the loading screen's progress bar shows during the level-pack phase: the loader's
// slider and info text mirror it every frame. Values are clamped to the range, as a slider's.
#include <algorithm>
#include <string>

class LoadingBar {
public:
    void Show(bool value) { shown = value; }
    void SetRange(float min, float max) {
        minValue = min;
        maxValue = max;
        SetValue(value);
    }
    void SetValue(float v) { value = std::clamp(v, minValue, std::max(minValue, maxValue)); }
    // The localization key of the text under the bar ("loader.check", "loader.load", "loader.unpack").
    void SetInfo(std::string key) { infoKey = std::move(key); }
    bool AtMaximum() const { return value >= maxValue; }

    bool Shown() const { return shown; }
    float Value() const { return value; }
    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    const std::string& InfoKey() const { return infoKey; }

private:
    bool shown = false;
    float minValue = 0, maxValue = 1, value = 0;
    std::string infoKey;
};
