/*
 * Keeps the open overlays in drawing order, with each press handler at the same index in a second
 * vector. Open and Close change both vectors together, and presses find their handler by that
 * shared index. Outside callers hold ids, since indices shift when a lower overlay closes.
 */
#include "engine/services/ServiceOverlayQueue.h"

#include <utility>

namespace eng {

int ServiceOverlayQueue::Open(ServiceOverlay overlay, PressHandler onPress) {
    // Ids count up and are not reused on Close, so an old id does not reach a newer overlay.
    overlay.id = nextId++;
    overlays.push_back(std::move(overlay));
    handlers.push_back(std::move(onPress));
    return overlays.back().id;
}

ServiceOverlay* ServiceOverlayQueue::Find(int id) {
    for (auto& overlay : overlays)
        if (overlay.id == id) return &overlay;
    return nullptr;
}

const ServiceOverlay* ServiceOverlayQueue::Find(int id) const {
    for (const auto& overlay : overlays)
        if (overlay.id == id) return &overlay;
    return nullptr;
}

bool ServiceOverlayQueue::Close(int id) {
    for (std::size_t i = 0; i < overlays.size(); ++i) {
        if (overlays[i].id != id) continue;
        overlays.erase(overlays.begin() + static_cast<std::ptrdiff_t>(i));
        handlers.erase(handlers.begin() + static_cast<std::ptrdiff_t>(i));
        return true;
    }
    return false;
}

// Searches from the top down and passes over panels without buttons: an alert under a buttonless
// banner is still the one returned.
const ServiceOverlay* ServiceOverlayQueue::Top() const {
    for (auto it = overlays.rbegin(); it != overlays.rend(); ++it)
        if (!it->buttons.empty()) return &*it;
    return nullptr;
}

bool ServiceOverlayQueue::BlocksInput() const {
    for (const auto& overlay : overlays)
        if (overlay.blocksInput) return true;
    return false;
}

bool ServiceOverlayQueue::PressButton(int index) {
    const ServiceOverlay* top = Top();
    return top != nullptr && PressButton(top->id, index);
}

bool ServiceOverlayQueue::PressButton(int overlayId, int index) {
    for (std::size_t i = 0; i < overlays.size(); ++i) {
        if (overlays[i].id != overlayId) continue;
        if (index < 0 || index >= static_cast<int>(overlays[i].buttons.size())) return false;
        // Copy: the handler usually closes its own overlay, which erases the stored one.
        PressHandler handler = handlers[i];
        // The handler may open or close overlays, so neither vector is touched after this call. A
        // press on an overlay without a handler still counts as handled.
        if (handler) handler(index);
        return true;
    }
    return false;
}

}  // namespace eng
