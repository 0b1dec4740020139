#pragma once
// The window before a level: its number as the player counts levels, the stars already earned
// and PLAY. Opened from the level grid and the main menu (over a dimmed backdrop) or from the win
// screen's Next and Replay (over the board; closing it then returns to the map). While it is open
// the map and the paddle take no taps (Manager::IsAdvisor).
//
// The boost slots, the play after a rewarded advert and the interstitial every third start join
// with the boosts and the adverts.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace eng {
class Button;
class Object;
class Text;
}  // namespace eng
class GameplayMenu;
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
    eng::Button* close = nullptr;
    eng::Text* level = nullptr;
    GameplayMenu* gameplay = nullptr;
    WinMenu* winMenu = nullptr;

    void Init();
    void Open(int loc, int lvl, bool bg);
    void Play();
    void PlayLevel();
    // The close button, and the end of PlayLevel.
    void Exit();
    bool Shown() const;

    static std::string LevelName(int loc, int lvl);
};
