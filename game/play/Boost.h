#pragma once
// The in-play boost menu. Lifting the finger with no ball on the paddle opens it: the game runs
// at a tenth of its speed, the paddle is locked and the touch overlay waits; a boost button
// spends one boost and starts it (through the HUD, which keeps the countdowns), a touch on the
// overlay or the HUD's resume leave it without one. The first opening on a device shows the
// explanation panel. The stacks are saved in the profile.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/core/BoostType.h"

namespace eng {
class Object;
class Preferences;
}  // namespace eng
class BoostComp;
class BoostFAQ;
class ToFade;

class Boost : public eng::Component {
public:
    static constexpr float MenuTimeScale = 0.1f;
    static constexpr float FadeSeconds = 0.25f;            // real seconds of the menu's fade in and out
    static constexpr const char* StartKey = "StartBoost";  // plain preference: the panel was shown

    static inline Boost* use = nullptr;
    static inline bool Active = false;

    BoostFAQ* fAQ = nullptr;
    ToFade* toFade = nullptr;  // the menu's fade, at 1 / FadeSeconds
    eng::Object* menu = nullptr;
    eng::Object* body = nullptr;
    std::vector<BoostComp*> boosts;
    eng::Preferences* preferences = nullptr;  // none: the panel shows on every first opening
    bool isStart = false;

    void Init();
    void NewGame();
    void Open();
    void Click(BoostComp& comp);
    void Clear();
    void ClearBoost();
    void ClearResume();
    // The menu fades out and is switched off at the end (a touch on the touch area left it).
    void FadeAway();
    void Add(int j, BoostType type);
    void Save();
    BoostComp* Find(BoostType type) const;
    bool Showing() const;

private:
    eng::Routine ClickRoutine(BoostComp* comp);
    void FadeOut();
};
