#pragma once
// Surface of a collider. Box2D mixes two surfaces: friction by the square root of the
// product, bounciness by the larger, the bounce threshold by the smaller.
namespace eng {

struct PhysicsMaterial2D {
    float friction = 0.4f;
    float bounciness = 0.0f;
    // Approach speeds below this do not bounce (units per second).
    float restitutionThreshold = 1.0f;

    // Balls, walls and blocks: every bounce perfectly elastic, no spin from friction.
    static constexpr PhysicsMaterial2D Bouncy() { return {0.0f, 1.0f, 0.0f}; }
};

}  // namespace eng
