#pragma once
// Dots laid along two segments: from this object to `p`, then from `p` to `p1`, one every
// `Delta` units. The dot objects are made only in a frame that has none (the first, and again
// after DestroyAllDots), so moving the points later leaves the dots where they were made.
// A standalone look that no game rule calls; the engine drives it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class Object;
class Scene;
struct Sprite;
}  // namespace eng

class DottedLine : public eng::Component {
public:
    eng::Vec2 p, p1;
    float Delta = 0.3f;
    const eng::Sprite* Dot = nullptr;
    float Size = 1;
    int sortingOrder = 35;

    // The one in the scene, found on first use.
    static DottedLine* Instance(const eng::Scene& scene);
    static void ResetClassState() { instance_ = nullptr; }

    void DestroyAllDots();
    const std::vector<eng::Vec2>& Points() const { return points_; }
    int DotCount() const { return static_cast<int>(dots_.size()); }

    void Awake() override;
    void Update() override;

private:
    void AddSegment(eng::Vec2 from, eng::Vec2 to);
    static inline DottedLine* instance_ = nullptr;
    std::vector<eng::Vec2> points_;
    std::vector<eng::Object*> dots_;
};
