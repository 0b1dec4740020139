#pragma once
// The HUD during a level: the level's title, the crystal counter (or the boss kill counter in a
// boss level) with the icon that pulses as a crystal is caught, the boss health bar, the spare
// balls, the paddle's segmented health bar, the pause button and the pause menu with resume and
// leave. The win and lose screens are their own windows (WinMenu, LoseMenu).
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace eng {
class Button;
class Image;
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

    eng::Object* obj = nullptr;  // the HUD root; the frame step does nothing while it is off
    eng::Object* crisIco = nullptr;
    eng::Object* bossIco = nullptr;
    eng::Image* iconImage = nullptr;  // the pulsing crystal icon
    float iconFader = 1;              // pulses per second
    eng::Text* title = nullptr;
    eng::Text* money = nullptr;
    eng::Text* bossDead = nullptr;
    eng::Slider* boss = nullptr;      // the boss's health during a boss fight
    std::vector<eng::Object*> balls;  // one icon per spare ball
    SegmentBar* player = nullptr;
    eng::Button* pauseButton = nullptr;
    eng::Object* pauseMenu = nullptr;
    eng::Object* pauseFon = nullptr;  // its dimming backdrop
    eng::Button* resume = nullptr;
    eng::Button* leave = nullptr;
    float time = 1;  // crystal icon pulse, 0..1; 1 = no pulse
    int countCurr = 0;
    float bossValue = 0, bossMax = 1;
    std::vector<BoostTimer*> timers;  // the countdown slots of timed boosts

    // A boost was chosen in the boost menu: it starts, and a timed one takes a countdown slot.
    void ClickBoost(BoostComp& comp);
    // Starts (1) or ends (0) the effect of a boost.
    void ActiveBoost(BoostComp& comp, int value);
    // Every slot freed without ending its boost (paddle death, level lost or won).
    void ClearTimers();
    void StepBoostTimers();

    void Init();
    // The per-frame step: the crystal icon's pulse and the boosts' countdowns.
    void MyUpdate();
    void SetTitle(const std::string& text);
    void SwitchMode(bool isBoss);
    void SetupMoney(int j);
    // The crystals of this play on top of the ones earned before it; `j` just caught.
    void ShowMoney(int j);
    void ShowBossDeath(int j);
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
    // Its leave button: a red alert asks first (without the alert window it leaves at once).
    void ToMap();
    void GetToMap();
    // The pause button of the HUD.
    void ClickPause();

    // Scale of the crystal icon over its pulse: up and back.
    static float IconCurve(float t);
};
