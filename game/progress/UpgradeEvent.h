#pragma once
// The purchase animation of one upgrade row: a beam runs from the buy button to the row's level
// segments while the bought segments and the icon glow up and fade out again. It plays on
// unscaled time (the menus may sit over a paused game) and switches itself off at its end.
//
// `barColor` follows the "IN" curve; a spark travels along the beam at `speed` lengths a second.
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace eng {
class Image;
}
class UpgradeBlock;

class UpgradeEvent : public eng::Component {
public:
    float barColor = 0;  // glow strength, 0..1
    UpgradeBlock* upgrade = nullptr;
    float speed = 1.6f;              // beam lengths a second the spark travels
    eng::Vec2 startPoint, endPoint;  // the beam's ends, in the row's canvas units
    eng::Image* line = nullptr;      // the beam (filled from its start)
    eng::Image* spark = nullptr;     // the bright point running along it
    eng::Color color = eng::Color::White();
    eng::AnimationCurve in;  // "IN": barColor over real seconds
    float offset = 0;        // where the spark is along the beam, 0..1

    void Init();
    // Shows the object and plays "IN" from its start.
    void Open();
    // The end of "IN": the glow off, the object hidden.
    void AnimEnd();
    // Lays the beam and the spark out between the two points.
    void Line();
    bool Playing() const;

private:
    static eng::Routine In(UpgradeEvent* self);
    void Apply(float time);
    eng::RoutineId routine_ = 0;
};
