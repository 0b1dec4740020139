#pragma once
// Private: the Box2D world and everything the physics keeps between steps.
#include <box2d/b2_world.h>

#include <cstdint>
#include <unordered_set>
#include <vector>

#include "engine/physics/LayerMatrix.h"
#include "engine/physics/detail/ContactRecorder.h"
#include "engine/physics/detail/KinematicContacts.h"

namespace eng {
class Scene;
class Collider2D;
class Rigidbody2D;
}  // namespace eng

namespace eng::detail {

class WorldImpl {
public:
    explicit WorldImpl(Scene& owner);
    WorldImpl(const WorldImpl&) = delete;
    WorldImpl& operator=(const WorldImpl&) = delete;

    Scene& scene;
    LayerMatrix layers;
    std::unordered_set<std::uint64_t> ignored;  // ContactRecorder::PairKey of collider ids
    ContactRecorder recorder{layers, ignored};
    b2World world{b2Vec2(0.0f, -9.81f)};
    KinematicContacts kinematic;
    std::vector<Rigidbody2D*> bodies;         // every Rigidbody2D that has a Box2D body
    std::vector<Collider2D*> colliders;       // colliders in the world
    std::unordered_set<const void*> members;  // physics components that hold state here
    std::vector<ContactEvent> delivering;     // the batch being delivered
    bool attachmentsDirty = false;            // a body came or went: colliders may re-attach
    double accumulator = 0;                   // scaled time not yet stepped (for interpolation)
    int nextColliderId = 1;

    // Bodies exist from Awake to destruction; Enable follows the component's live state.
    void CreateBody(Rigidbody2D& body);
    void EnableBody(Rigidbody2D& body, bool live);
    void DestroyBody(Rigidbody2D& body);
    void UpdateMass(Rigidbody2D& body);

    void RefilterAll();
    // A physics component is gone (OnDestroy or the scene's teardown).
    void Release(Rigidbody2D& body);
    void Release(Collider2D& collider);
};

}  // namespace eng::detail
