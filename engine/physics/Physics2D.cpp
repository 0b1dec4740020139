/*
 * Answers ray, point, box and circle queries against the Box2D world and pushes bodies away from
 * explosions. A query normally starts in Prepare, which brings moved transforms into the world,
 * and then Query picks candidates by bounding box and filter before an exact shape test decides.
 * Accepted hits go to a callback or sink, whose return value says whether the search goes on.
 * Box2D reports candidates in its own tree order, so nearest-first results are the work of the ray
 * methods here.
 */
#include "engine/physics/Physics2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/Box2DConvert.h"
#include "engine/physics/detail/PhysicsAccess.h"
#include "engine/physics/detail/WorldImpl.h"

namespace eng {

using detail::FromB2;
using detail::PhysicsAccess;
using detail::ToB2;

namespace {

// Box2D needs a finite segment; nothing in a portrait board is this far away.
constexpr float MaxCastLength = 1e5f;

struct Filter {
    std::uint32_t mask;
    bool hitTriggers;
    // The null test comes first because the layer and trigger tests read through the collider.
    bool Accepts(const Collider2D* c) const {
        return c && LayerMask::Contains(mask, c->GetObject().layer) && (hitTriggers || !c->IsTrigger());
    }
};

// Calls fn(fixture) for every accepted fixture whose broad-phase box meets aabb; fn returns
// false to stop.
template <class Fn>
void Query(b2World& world, const b2AABB& aabb, const Filter& filter, Fn&& fn) {
    struct Callback : b2QueryCallback {
        const Filter& filter;
        Fn& fn;
        Callback(const Filter& f, Fn& g) : filter(f), fn(g) {}
        bool ReportFixture(b2Fixture* fixture) override {
            // A rejected fixture returns true, which tells Box2D to carry on; false ends the whole
            // query, so only fn may produce it.
            return !filter.Accepts(PhysicsAccess::FromFixture(fixture)) || fn(fixture);
        }
    } callback(filter, fn);
    world.QueryAABB(&callback, aabb);
}

// Calls fn(hit) for every accepted collider along the ray (in no order) and for those
// containing the origin (distance 0). fn returns the fraction to clip to, as Box2D's do.
template <class Fn>
void Cast(b2World& world, Vec2 origin, Vec2 direction, float distance, const Filter& filter, bool startIn,
          Fn&& fn) {
    Vec2 dir = direction.Normalized();
    b2Vec2 p = ToB2(origin);
    if (startIn) {
        // The broad phase takes a box, not a point, so a tiny one is built around the origin;
        // TestPoint then makes the exact decision.
        b2AABB box{p - b2Vec2(1e-4f, 1e-4f), p + b2Vec2(1e-4f, 1e-4f)};
        bool go = true;
        Query(world, box, filter, [&](b2Fixture* f) {
            if (!f->TestPoint(p)) return true;
            // The hit lies at the origin with distance and fraction 0. A result of 0 from fn, as
            // Raycast gives, ends the point test and the cast with it; RaycastAll returns 1 and
            // goes on to the ray.
            go = fn(RaycastHit2D{PhysicsAccess::FromFixture(f), origin, -dir, 0.0f, 0.0f}) > 0;
            return go;
        });
        if (!go) return;
    }
    // Turns the default infinite distance into a usable length. Fractions are relative to this
    // capped length, so fraction times length is still the true distance.
    float length = std::min(distance, MaxCastLength);
    // Box2D asserts that a ray has a length above zero. Writing the test as a negation also stops
    // a NaN distance, which would pass a plain length <= 0.
    if (dir == Vec2{} || !(length > 0)) return;  // a point test only
    struct Callback : b2RayCastCallback {
        const Filter& filter;
        Fn& fn;
        b2Vec2 start;
        float length;
        Callback(const Filter& f, Fn& g, b2Vec2 s, float l) : filter(f), fn(g), start(s), length(l) {}
        float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                            float fraction) override {
            Collider2D* c = PhysicsAccess::FromFixture(fixture);
            // Shapes holding the start belong to the point test above.
            if (!filter.Accepts(c) || fixture->TestPoint(start)) return -1.0f;
            return fn(RaycastHit2D{c, FromB2(point), FromB2(normal), fraction * length, fraction});
        }
    } callback(filter, fn, p, length);
    world.RayCast(&callback, p, ToB2(origin + dir * length));
}

// Tests a shape given in world coordinates against the fixtures near it. The bounding box alone
// would give false hits, such as a fixture in the corner of a circle's box.
template <class Fn>
void OverlapShape(b2World& world, const b2Shape& shape, const Filter& filter, Fn&& fn) {
    // The query shape already holds its world position and angle, so its own transform is the
    // identity; the fixture's shape is local and needs its body's transform.
    b2Transform identity;
    identity.SetIdentity();
    b2AABB box;
    shape.ComputeAABB(&box, identity, 0);
    Query(world, box, filter, [&](b2Fixture* f) {
        if (!b2TestOverlap(&shape, 0, f->GetShape(), 0, identity, f->GetBody()->GetTransform())) return true;
        return fn(PhysicsAccess::FromFixture(f));
    });
}

// Negative sizes count as positive, and the half extents have a lower limit so that a zero width
// or height still gives a box with some area. A size of (4, 2) gives half extents 2 and 1.
b2PolygonShape BoxShape(Vec2 center, Vec2 size, float angle) {
    b2PolygonShape box;
    box.SetAsBox(std::max(std::fabs(size.x) * 0.5f, b2_linearSlop),
                 std::max(std::fabs(size.y) * 0.5f, b2_linearSlop), ToB2(center), detail::ToRadians(angle));
    return box;
}

// A radius of 0 becomes 1e-4, close to a point test, and a negative radius is used by its absolute
// value.
b2CircleShape CircleShape(Vec2 center, float radius) {
    b2CircleShape circle;
    circle.m_p = ToB2(center);
    circle.m_radius = std::max(std::fabs(radius), 1e-4f);
    return circle;
}

// Collects into a vector or a fixed buffer.
struct VectorSink {
    std::vector<Collider2D*>& out;
    bool operator()(Collider2D* c) {
        out.push_back(c);
        return true;
    }
};
// Returns false as soon as the buffer is full, which ends the query early. With room for 2, the
// first collider gives count 1 and true, the second gives count 2 and false. Which colliders get
// in depends on the tree order, not on distance.
struct SpanSink {
    std::span<Collider2D*> out;
    size_t count = 0;
    bool operator()(Collider2D* c) {
        if (count < out.size()) out[count++] = c;
        return count < out.size();
    }
};
// Stops at the first accepted collider, so among several overlapping ones the choice follows the
// tree order, not the nearest or topmost.
struct FirstSink {
    Collider2D* found = nullptr;
    bool operator()(Collider2D* c) {
        found = c;
        return false;
    }
};

// Takes the sink by reference because the caller reads its count or found collider afterwards.
template <class Sink>
void PointQuery(b2World& world, Vec2 point, const Filter& filter, Sink& sink) {
    b2Vec2 p = ToB2(point);
    b2AABB box{p - b2Vec2(1e-4f, 1e-4f), p + b2Vec2(1e-4f, 1e-4f)};
    Query(world, box, filter,
          [&](b2Fixture* f) { return !f->TestPoint(p) || sink(PhysicsAccess::FromFixture(f)); });
}

// Must run before the world is searched, or objects moved since the last step would be found at
// their old places. With autoSyncTransforms off, the caller has to run SyncTransforms for that.
b2World& Prepare(PhysicsWorld& world) {
    if (world.autoSyncTransforms) world.SyncTransforms();
    return PhysicsAccess::Impl(world).world;
}

}  // namespace

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, std::uint32_t mask) {
    b2World& world = Prepare(world_);
    RaycastHit2D best;
    // Starts at infinity so the first hit is always nearer. On an exact tie the hit reported first
    // stays.
    best.distance = Infinity;
    Cast(world, origin, direction, distance, {mask, queriesHitTriggers}, queriesStartInColliders,
         [&best](const RaycastHit2D& hit) {
             if (hit.distance < best.distance) best = hit;
             // After a hit at fraction 0.4, Box2D shortens the ray to 0.4 of its length and skips
             // what lies beyond. A hit at distance 0 returns 0 and ends the search, as nothing can
             // be nearer.
             return hit.distance > 0 ? hit.fraction : 0.0f;  // clip: only nearer hits follow
         });
    // A miss must not leave the starting infinity in the result.
    if (!best) best.distance = 0;
    return best;
}

int Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float distance, std::vector<RaycastHit2D>& out,
                          std::uint32_t mask) {
    b2World& world = Prepare(world_);
    out.clear();
    Cast(world, origin, direction, distance, {mask, queriesHitTriggers}, queriesStartInColliders,
         [&out](const RaycastHit2D& hit) {
             out.push_back(hit);
             return 1.0f;
         });
    // Hits arrive in tree order, hence the sort; hits at equal distance may come out in either
    // order.
    std::sort(out.begin(), out.end(),
              [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
    return static_cast<int>(out.size());
}

int Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float distance, std::span<RaycastHit2D> out,
                          std::uint32_t mask) {
    b2World& world = Prepare(world_);
    size_t count = 0;
    // Needed by the callback below: with an empty buffer, count would equal the size at once and
    // out[count - 1] would read before the start.
    if (out.empty()) return 0;
    // Keeps the nearest hits that fit, in order.
    Cast(world, origin, direction, distance, {mask, queriesHitTriggers}, queriesStartInColliders,
         [&out, &count](const RaycastHit2D& hit) {
             // A full buffer turns away a hit that is no nearer than its last entry. Returning 1
             // leaves the ray at full length, so later hits still arrive.
             if (count == out.size() && hit.distance >= out[count - 1].distance) return 1.0f;
             // Insertion sort, where a full buffer gives up its last entry. With distances 1 and 3
             // in two slots, a hit at 2 starts at slot 1, stays there because 1 is not above 2,
             // and replaces the 3.
             size_t i = count < out.size() ? count++ : count - 1;
             for (; i > 0 && out[i - 1].distance > hit.distance; --i) out[i] = out[i - 1];
             out[i] = hit;
             return 1.0f;
         });
    return static_cast<int>(count);
}

// Cast normalizes the direction, so the raw difference will do. Equal end points give a zero
// direction and so a point test at start.
RaycastHit2D Physics2D::Linecast(Vec2 start, Vec2 end, std::uint32_t mask) {
    Vec2 d = end - start;
    return Raycast(start, d, d.Length(), mask);
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, std::uint32_t mask) {
    FirstSink sink;
    PointQuery(Prepare(world_), point, {mask, queriesHitTriggers}, sink);
    return sink.found;
}

int Physics2D::OverlapPointAll(Vec2 point, std::vector<Collider2D*>& out, std::uint32_t mask) {
    out.clear();
    VectorSink sink{out};
    PointQuery(Prepare(world_), point, {mask, queriesHitTriggers}, sink);
    return static_cast<int>(out.size());
}

int Physics2D::OverlapPointAll(Vec2 point, std::span<Collider2D*> out, std::uint32_t mask) {
    SpanSink sink{out};
    // An empty buffer skips the search and the transform sync with it, and returns 0.
    if (!out.empty()) PointQuery(Prepare(world_), point, {mask, queriesHitTriggers}, sink);
    return static_cast<int>(sink.count);
}

Collider2D* Physics2D::OverlapBox(Vec2 center, Vec2 size, float angle, std::uint32_t mask) {
    FirstSink sink;
    OverlapShape(Prepare(world_), BoxShape(center, size, angle), {mask, queriesHitTriggers}, sink);
    return sink.found;
}

int Physics2D::OverlapBoxAll(Vec2 center, Vec2 size, float angle, std::vector<Collider2D*>& out,
                             std::uint32_t mask) {
    out.clear();
    VectorSink sink{out};
    OverlapShape(Prepare(world_), BoxShape(center, size, angle), {mask, queriesHitTriggers}, sink);
    return static_cast<int>(out.size());
}

int Physics2D::OverlapBoxAll(Vec2 center, Vec2 size, float angle, std::span<Collider2D*> out,
                             std::uint32_t mask) {
    SpanSink sink{out};
    if (!out.empty())
        OverlapShape(Prepare(world_), BoxShape(center, size, angle), {mask, queriesHitTriggers}, sink);
    return static_cast<int>(sink.count);
}

Collider2D* Physics2D::OverlapCircle(Vec2 center, float radius, std::uint32_t mask) {
    FirstSink sink;
    OverlapShape(Prepare(world_), CircleShape(center, radius), {mask, queriesHitTriggers}, sink);
    return sink.found;
}

int Physics2D::OverlapCircleAll(Vec2 center, float radius, std::vector<Collider2D*>& out,
                                std::uint32_t mask) {
    out.clear();
    VectorSink sink{out};
    OverlapShape(Prepare(world_), CircleShape(center, radius), {mask, queriesHitTriggers}, sink);
    return static_cast<int>(out.size());
}

int Physics2D::OverlapCircleAll(Vec2 center, float radius, std::span<Collider2D*> out, std::uint32_t mask) {
    SpanSink sink{out};
    if (!out.empty())
        OverlapShape(Prepare(world_), CircleShape(center, radius), {mask, queriesHitTriggers}, sink);
    return static_cast<int>(sink.count);
}

// Works in two passes: the overlap query fills scratch_, then each collider leads to its body.
// Both lists are members reused between calls, so their contents last only until the next
// explosion.
int Physics2D::AddExplosionForce(Vec2 center, float radius, float force, ExplosionFalloff2D falloff,
                                 ForceMode2D mode, std::uint32_t mask) {
    OverlapCircleAll(center, radius, scratch_, mask);
    pushed_.clear();
    for (Collider2D* c : scratch_) {
        Rigidbody2D* rb = c->AttachedRigidbody();
        if (!rb || rb->BodyType() != RigidbodyType2D::Dynamic) continue;
        // A body with several colliders in the circle shows up several times and would otherwise
        // be pushed once for each. The search is linear, which suits small numbers of bodies.
        if (std::find(pushed_.begin(), pushed_.end(), rb) != pushed_.end()) continue;
        pushed_.push_back(rb);
        Vec2 away = rb->Position() - center;
        float scale = 1.0f;
        // The radius test avoids dividing by zero. With radius 4 and a body 1 unit away the scale
        // is 1 - 1/4 = 0.75, so a force of 10 pushes with 7.5. The clamp matters when a collider
        // reaches into the circle but the body's position lies outside: the scale is 0, and the
        // body still counts as pushed.
        if (falloff == ExplosionFalloff2D::Linear && radius > 0)
            scale = math::Clamp01(1.0f - away.Length() / radius);
        rb->AddForce(away.Normalized() * (force * scale), mode);
    }
    return static_cast<int>(pushed_.size());
}

}  // namespace eng
