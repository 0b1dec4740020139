#pragma once
// The one stack of service overlays shared by all desktop backends. Backends open, update and
// close their overlays; the app draws Overlays() bottom to top every frame and routes taps to
// PressButton. A press runs the owner's handler at once (so the panel can close in the same
// frame); the owner then hands the game its answer from its own Tick.
#include <cstddef>
#include <functional>
#include <vector>

#include "engine/services/ServiceOverlay.h"

namespace eng {

class ServiceOverlayQueue {
public:
    using PressHandler = std::function<void(int buttonIndex)>;

    // Puts the overlay on top and returns its id (never 0).
    int Open(ServiceOverlay overlay, PressHandler onPress);
    // Null when the overlay has been closed. The pointer is valid until the next Open/Close.
    ServiceOverlay* Find(int id);
    const ServiceOverlay* Find(int id) const;
    bool Close(int id);

    // Draw order: index 0 is the bottom.
    const std::vector<ServiceOverlay>& Overlays() const { return overlays; }
    std::size_t Count() const { return overlays.size(); }
    // The top-most overlay that has buttons, or null: that is the one a tap answers.
    const ServiceOverlay* Top() const;
    // True while any open overlay is modal; the app then keeps touches from the game.
    bool BlocksInput() const;

    // Presses button `index` of the top overlay with buttons; false when there is none or the
    // index is out of range.
    bool PressButton(int index);
    // Presses a button of a given overlay (the drawer knows which panel it hit).
    bool PressButton(int overlayId, int index);

private:
    std::vector<ServiceOverlay> overlays;
    std::vector<PressHandler> handlers;  // parallel to overlays
    int nextId = 1;
};

}  // namespace eng
