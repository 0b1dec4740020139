#pragma once
// What a turret's bullet and a radioactive blob share: the same trigger body (dynamic without
// gravity, so it meets the kinematic paddle and the static blocks) and the same one-shot
// splash where it lands. Kept in one place so both kinds of shot collide and splash alike.
#include "engine/core/Math.h"

namespace eng {
class CircleCollider2D;
class Object;
class Rigidbody2D;
class Scene;
class SpriteRenderer;
class Transform;
}  // namespace eng
class Simple2DAnimatorController;

struct BulletParts {
    eng::Rigidbody2D* body = nullptr;
    eng::CircleCollider2D* coll = nullptr;
    eng::SpriteRenderer* renderer = nullptr;
};

// Adds the body, a trigger circle of `radius` and a sprite renderer to `o`, in that order.
BulletParts AddBulletParts(eng::Object& o, float radius);

// Plays `anim` once at `pos` under `pr` with a random turn; nothing without a pool or a clip.
void PlayBulletSplash(eng::Scene& scene, const Simple2DAnimatorController* anim, eng::Transform* pr,
                      eng::Vec2 pos, float scale);
