#pragma once
// A component that hears pointers on its widget or on any widget below it that does not
// handle them itself: the nearest handler up the tree from the hit graphic gets each kind.
// A press that turns into a drag handled by someone else (a button in a scroll view) is
// released without a click.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class Object;

struct PointerEvent {
    int fingerId = 0;
    Vec2 position;       // screen pixels, y up
    Vec2 delta;          // since the last event of this drag
    Vec2 pressPosition;  // where the finger went down
};

enum PointerKind : unsigned { PointerDown = 1, PointerUp = 2, PointerClick = 4, PointerDrag = 8 };

class PointerHandler : public Component {
public:
    // Which kinds of PointerKind this handler takes.
    virtual unsigned PointerKinds() const = 0;
    // Drags start only after the finger moved past the threshold, unless a handler (a slider)
    // wants every move at once.
    virtual bool UseDragThreshold() const { return true; }

    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

    // The nearest active, enabled handler of any of these kinds from this object upward.
    static PointerHandler* Find(Object* from, unsigned kinds);
};

}  // namespace eng
