#pragma once
// Draws the desktop services' overlays (test adverts, banners, the achievements and
// leaderboard lists, native alerts, the saved-game chooser) over everything, and routes their
// buttons back to the queue. Phones draw these themselves; this stands in for them.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace eng {
class Canvas;
class Font;
class Object;
class ServiceOverlayQueue;
struct ServiceOverlay;
}  // namespace eng

class ServiceOverlayView : public eng::Component {
public:
    eng::ServiceOverlayQueue* queue = nullptr;
    eng::Canvas* canvas = nullptr;
    const eng::Font* font = nullptr;
    const eng::Font* bold = nullptr;

    void Awake() override { WantUpdate(true); }
    void Update() override;

private:
    // What is on screen now; panels are rebuilt only when this changes.
    std::string Signature() const;
    void Rebuild();
    void BuildPanel(const eng::ServiceOverlay& overlay);

    std::string shown_;
    std::vector<eng::Object*> panels_;
};
