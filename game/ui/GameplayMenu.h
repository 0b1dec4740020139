#pragma once
// The HUD during a level, as far as the game has it: the crystal counter, the remaining balls,
// the paddle's health bar and, until the win and lose screens exist, a line that says how the
// level ended.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace eng {
class Button;
class Object;
class Slider;
class Text;
}  // namespace eng
class BoostComp;
class BoostTimer;
class SegmentBar;

class GameplayMenu : public eng::Component {
public:
    static inline GameplayMenu* use = nullptr;

    eng::Object* obj = nullptr;  // the HUD root
    eng::Object* crisIco = nullptr;
    eng::Text* money = nullptr;
    std::vector<eng::Object*> balls;  // one icon per spare ball
    SegmentBar* player = nullptr;
    eng::Slider* bossBar = nullptr;      // the boss's health during a boss fight
    eng::Object* bossPanel = nullptr;    // the bar with its icon, shown in boss mode
    eng::Text* result = nullptr;         // how the level ended
    eng::Object* resultPanel = nullptr;  // holds the result and its CONTINUE button
    eng::Button* continueButton = nullptr;
    // CONTINUE was tapped: play has gone back to the main screen.
    eng::Event<> toMain;
    eng::Object* pauseMenu = nullptr;  // for now one "resume" button over the whole screen
    eng::Object* pauseFon = nullptr;   // its dimming backdrop
    int countCurr = 0;
    float bossValue = 0, bossMax = 1;
    std::vector<BoostTimer*> timers;  // the countdown slots of timed boosts

    // A boost was chosen in the boost menu: it starts, and a timed one takes a countdown slot.
    void ClickBoost(BoostComp& comp);
    // Starts (1) or ends (0) the effect of a boost.
    void ActiveBoost(BoostComp& comp, int value);
    // Every slot freed without ending its boost (paddle death, level lost or won).
    void ClearTimers();
    // The per-frame step: the countdowns.
    void MyUpdate();
    void StepBoostTimers();

    void Init();
    void SwitchMode(bool isBoss);
    void SetupMoney(int j);
    // The crystals of this play on top of the ones earned before it; `j` just caught.
    void ShowMoney(int j);
    void SetupPlayerBar(int max);
    void AdjastPlayerBar(int val);
    void Balls(int j);
    // The boss bar: 0 to `max`, at `value`. A new game resets it to 0 of 1; the fly-in fills it.
    void SetupBossBar(float value, float max);
    void AdjastBossBar(float val);
    float BossBarValue() const { return bossValue; }
    float BossBarMax() const { return bossMax; }
    // The level ended: hide what belongs to play.
    void Clear();
    // Back from the background: a level in play pauses.
    void ResumeApp(int seconds);
    // The pause menu; `fon` shows its dimming backdrop.
    void OpenPause(bool fon);
    // Its resume button: the countdown runs, then play goes on.
    void Resume();
    void ResumeCallback();

    // Stands in for the win and lose screens: what the player reads when a level ends.
    void ShowResult(const std::string& text);
    void HideResult();
    // The result's CONTINUE: back to the main screen.
    void Continue();
};
