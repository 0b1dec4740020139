#pragma once
// Stands in for the player's finger on a run without one: it confirms the first start's consent
// question as it stands (consent on), once the start button shows, it taps it, and it reads the
// game messages through (their pages would otherwise stop the run). All through the touch input
// at the button's centre, the way a finger would.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class Button;
}
class GameMessageComp;

class HeadlessStartTap : public eng::Component {
public:
    eng::Button* button = nullptr;
    eng::Button* consent = nullptr;          // the consent window's confirm button
    std::vector<GameMessageComp*> messages;  // the message panels

    void Awake() override { WantUpdate(true); }
    void Update() override;
    // The button's centre in screen pixels (y up).
    static eng::Vec2 CentreOf(const eng::Button& button);

private:
    void Tap(const eng::Button& target, const char* what);
    bool tapped_ = false;
    bool consentTapped_ = false;
};
