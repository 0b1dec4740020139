#pragma once
// Draws the desktop services' overlays (test adverts, banners, the achievements and
// leaderboard lists, native alerts, the saved-game chooser) over everything, and routes their
// buttons back to the queue. Phones draw these themselves; this stands in for them.
#include <vector>

#include "engine/core/Component.h"

namespace eng {
class Canvas;
class Font;
class Object;
class Scene;
class ServiceOverlayQueue;
class UiSystem;
struct ServiceOverlay;
}  // namespace eng

class ServiceOverlayView : public eng::Component {
public:
    // A canvas of its own above every screen of the game, drawing `queue` with the ui's fonts.
    static ServiceOverlayView& AddTo(eng::Scene& scene, eng::ServiceOverlayQueue& queue, eng::UiSystem& ui);

    eng::ServiceOverlayQueue* queue = nullptr;
    eng::Canvas* canvas = nullptr;
    const eng::Font* font = nullptr;
    const eng::Font* bold = nullptr;

    void Awake() override { WantUpdate(true); }
    void Update() override;

private:
    // What is on screen: each overlay's id and whole seconds left; panels are rebuilt only when
    // this changes, so a quiet frame allocates nothing.
    struct Shown {
        int id;
        int secondsLeft;
        bool operator==(const Shown&) const = default;
    };
    static int SecondsLeft(const eng::ServiceOverlay& overlay);
    bool Changed() const;
    void Rebuild();
    void BuildPanel(const eng::ServiceOverlay& overlay);

    std::vector<Shown> shown_;
    std::vector<eng::Object*> panels_;
};
