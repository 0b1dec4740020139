#pragma once
// A free crystal: hidden under a block (or inside a crystal block) until it is released, then it
// falls under gravity until the paddle catches it or it drops out at the border. Its trigger
// hears the paddle ("Player") and the border ("Finish").
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/CollisionListener.h"

namespace eng {
class AudioClip;
class Object;
class Rigidbody2D;
class Scene;
class SpriteRenderer;
class Transform;
}  // namespace eng
class Simple2DAnimatorController;

class Crystall : public eng::Component, public eng::CollisionListener {
public:
    std::shared_ptr<const eng::AudioClip> clip;  // played when collected
    eng::Object* obj = nullptr;                  // active while in play
    eng::Transform* parent = nullptr;
    eng::Rigidbody2D* body = nullptr;
    eng::SpriteRenderer* picture = nullptr;
    const Simple2DAnimatorController* controller = nullptr;  // the looping look; none: a still sprite
    const Simple2DAnimatorController* glow = nullptr;        // shown where it is collected
    int award = 1;
    float glowSize = 2.5f;
    float t = 0;
    int i = 0;

    // Released at `pos` (world): it starts falling from rest.
    void Setup(eng::Vec2 pos);
    void Clear();
    void MyUpdate();
    bool Falling() const;

    void OnTriggerEnter2D(eng::Collider2D& other) override;

    // A crystal object on `layer` with a trigger circle and a falling body; made inactive.
    static Crystall* Build(eng::Scene& scene, const char* name, int layer, float radius);
    // Another crystal with the same looks, sound and tuning.
    static Crystall* Instantiate(const Crystall& original, eng::Transform* under);

    float gravityScale = 0.3f;  // of the falling body
    float drag = 1;             // caps the fall at about 3 units a second

private:
    void Collect();
};
