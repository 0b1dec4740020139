#pragma once
// Private: contacts Box2D never makes because neither body is dynamic. A kinematic body's
// trigger meets static and kinematic colliders (bullets against blocks and walls), and a
// kinematic body with full kinematic contacts also touches them solidly (callbacks only,
// no push). Found after each step by overlap tests; enters and exits go to the recorder.
#include <vector>

class b2Fixture;

namespace eng {
class Collider2D;
}

namespace eng::detail {

class WorldImpl;

class KinematicContacts {
public:
    KinematicContacts();
    void Run(WorldImpl& impl);
    // The collider leaves the world: its touching pairs end.
    void Remove(WorldImpl& impl, Collider2D& collider);
    int TouchingCount() const { return static_cast<int>(pairs_.size()); }

private:
    struct Pair {
        Collider2D* a;
        Collider2D* b;
        bool sensor;
        unsigned stamp;
    };
    void Consider(WorldImpl& impl, b2Fixture* mine, b2Fixture* other);
    Pair* Find(const Collider2D* a, const Collider2D* b);

    std::vector<Pair> pairs_;
    std::vector<b2Fixture*> candidates_;
    unsigned stamp_ = 0;
};

}  // namespace eng::detail
