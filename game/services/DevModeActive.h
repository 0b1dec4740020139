#pragma once
// The hidden spot that leads to the developer console. Twelve taps in a row open the access-code
// window; once the right code has been typed (kept as the plain preference "DevMode", outside
// the profile) a single tap opens the console. Taps are ignored while any object of `actived`
// is shown, and while a code window is already open.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Object;
class Preferences;
class RectTransform;
}  // namespace eng
class DevModeActivePass;

class DevModeActive : public eng::Component {
public:
    static constexpr const char* PreferenceKey = "DevMode";
    static constexpr int TapsToAsk = 12;

    std::vector<eng::Object*> actived;     // while any is shown, taps are ignored
    eng::RectTransform* parent = nullptr;  // where the access-code window is made
    // Makes the access-code window under `parent` (the window's template).
    std::function<DevModeActivePass*(eng::RectTransform& parent)> activePass;
    eng::Object* obj = nullptr;               // the console
    eng::Preferences* preferences = nullptr;  // the plain preference store
    int value = 0;                            // taps counted

    void DoHit();
    // The desktop's developer key: the console when the code is known, else the code window at
    // once (the key stands for the twelve taps, not for the code).
    void KeyHit();
    void Clear() { value = 0; }
    // The right code was typed: the console shows, now and on every later start.
    void Active();
    // The code has been typed on this device before.
    bool Unlocked() const;
    bool Asking() const { return static_cast<bool>(window_); }
    DevModeActivePass* Window() const { return window_.Get(); }

private:
    void Ask();
    eng::Ref<DevModeActivePass> window_;
};
