#pragma once
// Fades a group of interface graphics in or out together, each towards its own full alpha. The
// game manager's one fade routine steps every registered fade on unscaled time, so a window fades
// at its own pace while the game behind it crawls at a tenth of its speed or stands still.
//
// A text's outline and shadow are drawn into the text's own picture, which the text's alpha
// already multiplies: the group needs no separate outline and shadow lists.
#include <functional>
#include <vector>

#include "engine/core/Component.h"

namespace eng {
class Graphic;
}

class ToFade : public eng::Component {
public:
    float speed = 1;  // fade progress per second of unscaled time
    std::vector<eng::Graphic*> graphics;
    std::vector<float> graphicsColor;  // the full alpha of each graphic

    float value = 1;  // 1 = fully shown
    bool isOut = false;
    bool Active = false;
    std::function<void()> action;  // run when the fade ends

    // Starts a fade. Fading in from rest drops every part to alpha 0 first; a fade that is already
    // running keeps its alphas and restarts its progress.
    void Anim(bool fadeOut, std::function<void()> callback);
    // One step of the manager's routine; calls Callback when the fade has arrived.
    void Step(float unscaledDelta);
    void Callback();
    // Collects every graphic under the object (inactive ones too) with its current alpha as its
    // full alpha; ToReset gives every part its full alpha back.
    void Get();
    void ToReset();

private:
    void Apply();
};
