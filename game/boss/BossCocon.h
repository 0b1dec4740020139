#pragma once
// A circular sticky zone around a boss: a ball that flies into it is bent off its course at
// random, with a splash where it breaks the surface going in and coming out.
#include "engine/core/Component.h"
#include "engine/physics/CollisionListener.h"

namespace eng {
class CircleCollider2D;
class Transform;
}  // namespace eng

class BossCocon : public eng::Component, public eng::CollisionListener {
public:
    eng::Transform* parent = nullptr;  // its centre
    eng::CircleCollider2D* circle = nullptr;

    void OnTriggerEnter2D(eng::Collider2D& other) override;
    void OnTriggerExit2D(eng::Collider2D& other) override;

private:
    void Splash(const eng::Collider2D& ball, bool in) const;
};
