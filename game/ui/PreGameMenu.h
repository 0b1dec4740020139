#pragma once
// The window before a level: its number as the player counts levels, the stars already earned
// and PLAY. Opened from the level grid and the main menu (over a dimmed backdrop) or from the win
// screen's Next and Replay (over the board; closing it then returns to the map). While it is open
// the map and the paddle take no taps (Manager::IsAdvisor).
//
// Beside PLAY, while the device is online and a rewarded advert is ready: watch one and play with
// an extra life (skipped: the level starts as a plain PLAY). Every third start at the earliest
// shows an interstitial first.
//
// A slot per boost shows how many the player owns; a tap on one opens the crystal shop in the
// window's place, and closing the shop brings the window back with the new counts.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace eng {
class Button;
class Object;
class Text;
}  // namespace eng
class Boost;
class GameplayMenu;
class PreGameMenuComp;
class WinMenu;

class PreGameMenu : public eng::Component {
public:
    static inline PreGameMenu* use = nullptr;
    static inline int locID = 1, lvlID = 1;  // the level being opened
    static inline bool toGame = false;       // opened from the win screen
    static inline std::string levelName;     // lvl + (loc - 1) * 100
    // Level starts since the last interstitial advert (profile "ad_Couter").
    static inline int ad_Couter = 0;
    static constexpr int StartsPerInterstitial = 3;

    eng::Object* menu = nullptr;  // the window
    eng::Object* fon = nullptr;   // the dimming backdrop
    std::vector<eng::Object*> stars;
    eng::Button* play = nullptr;
    eng::Button* playADS = nullptr;  // play after a rewarded advert
    std::function<bool()> isOnline;  // none: offline
    eng::Button* close = nullptr;
    eng::Text* level = nullptr;
    GameplayMenu* gameplay = nullptr;
    WinMenu* winMenu = nullptr;
    Boost* boost = nullptr;
    std::vector<PreGameMenuComp*> comps;  // one slot per boost stack, in the stacks' order
    eng::Object* mainScreen = nullptr;    // "Main", whose frame holds the shop

    void Init();
    void Open(int loc, int lvl, bool bg);
    void Play();
    void PlayLevel();
    void PlayADS();
    // The rewarded advert was watched: the level starts with one life more.
    void PlayRewarded();
    // The close button, and the end of PlayLevel.
    void Exit();
    bool Shown() const;
    // The slots take the stacks' pictures, counts and types.
    void Copy();
    // A tap on a slot: the shop, and the window again when it closes.
    void Click(PreGameMenuComp& comp);

    static std::string LevelName(int loc, int lvl);
};
