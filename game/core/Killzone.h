#pragma once
// The trigger across the bottom of the play area: a ball that falls into it is lost.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/CollisionListener.h"

class Killzone : public eng::Component, public eng::CollisionListener {
public:
    float height = 0.35f;  // how far it reaches up into the field from the bottom edge
    float depth = 2;       // how far it reaches down, so no fast ball jumps over it

    // Lies across the bottom of the play frame (bottom-left, bottom-right, top-left, top-right).
    void Fit(const std::array<eng::Vec2, 4>& frame);
    void OnTriggerEnter2D(eng::Collider2D& other) override;
};
