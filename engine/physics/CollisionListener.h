#pragma once
// Implemented by components that want contact callbacks (alongside eng::Component):
//
//   class Ball : public eng::Component, public eng::CollisionListener { ... };
//
// Callbacks go to every component of the collider's object, and of its body's object when
// that is another one. They arrive after the physics step, so a handler may move, disable or
// destroy anything. Like common 2D engines, a disabled component still hears them; a
// collider that is no longer enabled and active hears no more enters.
#include "engine/physics/Collision2D.h"

namespace eng {

class Collider2D;

class CollisionListener {
public:
    virtual ~CollisionListener() = default;
    // Once per new contact.
    virtual void OnCollisionEnter2D(const Collision2D&) {}
    virtual void OnCollisionExit2D(const Collision2D&) {}
    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnTriggerExit2D(Collider2D&) {}
};

}  // namespace eng
