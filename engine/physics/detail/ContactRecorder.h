#pragma once
// Private: listens to Box2D and decides which fixtures may touch. Box2D calls it while the
// world is locked (and, for ends, also when fixtures go away between steps), so it only
// writes down what happened; the dispatcher delivers it later.
#include <box2d/b2_world_callbacks.h>

#include <cstdint>
#include <unordered_set>
#include <vector>

#include "engine/physics/LayerMatrix.h"
#include "engine/physics/detail/ContactEvent.h"

class b2Contact;
class b2Fixture;

namespace eng::detail {

class ContactRecorder : public b2ContactListener, public b2ContactFilter {
public:
    ContactRecorder(const LayerMatrix& layers, const std::unordered_set<std::uint64_t>& ignored);

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    void Push(const ContactEvent& event) { pending_.push_back(event); }
    // Hands over what was recorded; `into` is cleared and becomes the recorder's buffer.
    void Take(std::vector<ContactEvent>& into);
    // A collider is going away for good: its events can no longer be delivered.
    void Drop(const void* collider);
    bool Empty() const { return pending_.empty(); }

    static std::uint64_t PairKey(int idA, int idB);

private:
    const LayerMatrix& layers_;
    const std::unordered_set<std::uint64_t>& ignored_;
    std::vector<ContactEvent> pending_;
};

}  // namespace eng::detail
