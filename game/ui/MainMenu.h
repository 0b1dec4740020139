#pragma once
// The main screen over the location map: the player's overall level, the crystals owned, PLAY
// (the pre-level window of the progress pointer), SHOP and UPGRADE (their category panels), and
// the menu music, which fades in on unscaled time so it runs while the game is paused. It lives
// on an object that stays on, so the fades survive the screen being hidden.
// `menuOpen` is the sound every window of the game plays as it opens.
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace eng {
class AudioClip;
class AudioSource;
class Button;
class Text;
}  // namespace eng
class Shop;
class UpgradeManager;

class MainMenu : public eng::Component {
public:
    static inline MainMenu* use = nullptr;
    static inline int levelCounter = 0;  // first wins so far; profile "levelCounter"

    std::shared_ptr<const eng::AudioClip> menuOpen, accessDenied;
    eng::AudioSource* loop = nullptr;  // the menu music
    float loopPlay = 1, loopStop = 1;  // fade speeds, volume per second
    eng::Text* level = nullptr;        // "Level N": the player's overall level
    eng::Text* moneyCouter = nullptr;  // the crystals owned
    eng::Button* play = nullptr;
    eng::Button* shop = nullptr;
    eng::Button* upgrade = nullptr;
    eng::Button* exit = nullptr;
    std::function<void()> quit;  // leaves the app once the player confirms
    Shop* store = nullptr;
    UpgradeManager* upgradeManager = nullptr;

    void Init();
    // A first win (1) or the start (0): the overall level grows and its text follows.
    void AddLevel(int j);
    // The texts: the overall level and the crystals owned (also after every change of either).
    void SwitchLocale();
    void ClickPlay();
    void ClickShop();
    void ClickUpgrade();
    // The exit button: a red question (with its close control), the game saved at once; its
    // button leaves the app.
    void ExitGame();
    void GetExitGame();
    void Save();
    void GetLoopPlay();
    void GetLoopStop();
    void PlayMenuOpen();
    void PlayAccessDenied();

private:
    eng::RoutineId loopRoutine_ = 0;
};
