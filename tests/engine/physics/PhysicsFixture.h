#pragma once
// A scene with physics and the few shapes the physics tests are built from.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/CollisionListener.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng::test {

// Writes down every callback it hears; optional hooks act inside them.
struct ContactLog : Component, CollisionListener {
    std::vector<Collision2D> enters, exits;
    std::vector<Collider2D*> triggerEnters, triggerExits;
    std::function<void(const Collision2D&)> onEnter;
    std::function<void(Collider2D&)> onTrigger;

    void OnCollisionEnter2D(const Collision2D& c) override {
        enters.push_back(c);
        if (onEnter) onEnter(c);
    }
    void OnCollisionExit2D(const Collision2D& c) override { exits.push_back(c); }
    void OnTriggerEnter2D(Collider2D& other) override {
        triggerEnters.push_back(&other);
        if (onTrigger) onTrigger(other);
    }
    void OnTriggerExit2D(Collider2D& other) override { triggerExits.push_back(&other); }
};

class PhysicsFixture : public ::testing::Test {
protected:
    Scene scene;
    PhysicsWorld& physics = scene.AddSystem<PhysicsWorld>(scene);

    PhysicsFixture() { physics.SetGravity({0, 0}); }

    Physics2D& Q() { return physics.Queries(); }

    // A static box without a body, as walls and blocks are.
    BoxCollider2D& Wall(Vec2 center, Vec2 size, int layer = 0, const char* name = "wall") {
        Object& o = scene.CreateObject(name);
        o.layer = layer;
        o.GetTransform().localPosition = center;
        auto* box = o.AddComponent<BoxCollider2D>();
        box->SetSize(size);
        box->SetMaterial(PhysicsMaterial2D::Bouncy());
        return *box;
    }

    // A ball as the game makes it: dynamic, no gravity, continuous, elastic.
    Rigidbody2D& Ball(Vec2 position, Vec2 velocity, float radius = 0.15f, const char* name = "ball") {
        Object& o = scene.CreateObject(name);
        o.GetTransform().localPosition = position;
        auto* body = o.AddComponent<Rigidbody2D>();
        body->SetGravityScale(0);
        body->SetCollisionDetection(CollisionDetectionMode2D::Continuous);
        auto* circle = o.AddComponent<CircleCollider2D>();
        circle->SetRadius(radius);
        circle->SetMaterial(PhysicsMaterial2D::Bouncy());
        body->SetVelocity(velocity);
        return *body;
    }

    // Four walls around a w x h field centred on the origin, inner faces at +-w/2 and +-h/2.
    void ClosedBox(float w, float h, float thickness = 0.5f) {
        Wall({0, -(h + thickness) / 2}, {w + 2 * thickness, thickness});
        Wall({0, (h + thickness) / 2}, {w + 2 * thickness, thickness});
        Wall({-(w + thickness) / 2, 0}, {thickness, h});
        Wall({(w + thickness) / 2, 0}, {thickness, h});
    }

    static ContactLog& Log(Component& c) { return *c.GetObject().AddComponent<ContactLog>(); }
    static Collider2D& ColliderOf(Component& c) { return *c.GetObject().GetComponent<Collider2D>(); }

    // One fixed step per frame.
    void Steps(int n) {
        for (int i = 0; i < n; ++i) scene.RunFrame(scene.time.fixedDeltaTime);
    }
};

}  // namespace eng::test
