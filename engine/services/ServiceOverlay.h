#pragma once
// What a desktop service puts on the screen (a test advert, the achievements list, a native
// alert, the saved-game chooser): plain data that the app draws each frame on top of the game
// and that taps are routed to. Phones draw these themselves; the desktop has no such layer.
#include <string>
#include <vector>

namespace eng {

enum class OverlayKind { Advert, Banner, GameServicesScreen, Alert, SavedGameSelection };

// Where the drawer places the panel; banners use the edges, everything else the centre.
enum class OverlayAnchor { Centre, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight };

struct OverlayButton {
    std::string label;
};

struct ServiceOverlay {
    int id = 0;  // set by ServiceOverlayQueue::Open
    OverlayKind kind = OverlayKind::Alert;
    OverlayAnchor anchor = OverlayAnchor::Centre;
    std::string title;
    std::vector<std::string> lines;
    std::vector<OverlayButton> buttons;
    // Seconds until the overlay goes away by itself; negative when it stays until answered.
    float timeLeft = -1.0f;
    // A blocking overlay is modal: while one is open the game below gets no touches.
    bool blocksInput = true;
};

}  // namespace eng
