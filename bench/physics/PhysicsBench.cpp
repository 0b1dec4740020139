// The game's worst case for physics: a full board of 11 x 17 static blocks, five balls, and
// forty small moving bodies (twenty falling bonuses, twenty kinematic bullets with triggers).
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

using namespace eng;

// The playing field is centred on the origin, so its inside runs from -5 to 5 in x and from -8 to
// 8 in y. BallSpeed is in units per second: 0.06 units in a step of 0.02 s.
constexpr float Width = 10, Height = 16, BallSpeed = 3;
constexpr int Columns = 11, Rows = 17;

// The scene is declared before physics because the reference is initialised by adding the system
// to it. The vectors hold borrowed pointers to bodies on the scene's objects.
struct Board {
    Scene scene;
    PhysicsWorld& physics = scene.AddSystem<PhysicsWorld>(scene);
    std::vector<Rigidbody2D*> balls, bullets;
    std::vector<Vec2> cells;

    Board() {
        physics.SetGravity({0, -9.81f});
        const float t = 0.5f;
        // Each wall's centre lies half a thickness outside the field, so its inner face is on the
        // edge: the top one is centred at 8.25 and starts at 8. The horizontal walls are longer by
        // 2 * t to close the corners.
        Wall({0, -(Height + t) / 2}, {Width + 2 * t, t});
        Wall({0, (Height + t) / 2}, {Width + 2 * t, t});
        Wall({-(Width + t) / 2, 0}, {t, Height});
        Wall({(Width + t) / 2, 0}, {t, Height});
        Object& map = scene.CreateObject("map");
        map.GetTransform().localPosition = {0, 0.2f};
        for (int y = 0; y < Rows; ++y)
            for (int x = 0; x < Columns; ++x) {
                // The spacing equals the block size, so neighbours touch and leave no gaps. Local
                // centres run from (-4.5, 7.5) down to (4.5, 0.3).
                Vec2 cell{-4.5f + x * 0.9f, 7.5f - y * 0.45f};
                Wall(cell, {0.9f, 0.45f}, &map).GetObject().layer = 8;
                // Queries work in world space, so the map's offset of 0.2 is added: the first cell
                // is at (-4.5, 7.7).
                cells.push_back(cell + Vec2{0, 0.2f});
            }
        for (int i = 0; i < 5; ++i)
            balls.push_back(&Body({-3.0f + i * 1.5f, -6}, Vec2{0.3f + 0.1f * i, 1}, false));
        for (int i = 0; i < 20; ++i) {
            // The remainder spreads the bonuses over three heights, -1, -2 and -3. Body switches
            // gravity off, so it has to be turned on again for them.
            Rigidbody2D& bonus = Body({-4.5f + i * 0.45f, -1.0f - (i % 3)}, {0, 0}, true);
            bonus.SetGravityScale(1);
        }
        for (int i = 0; i < 20; ++i) {
            Object& o = scene.CreateObject("bullet");
            // Start heights are staggered from -7.5 to -5.1, so the bullets do not all reach the
            // top in the same step.
            o.GetTransform().localPosition = {-4.75f + i * 0.5f, -7.5f + (i % 7) * 0.4f};
            auto* body = o.AddComponent<Rigidbody2D>();
            body->SetBodyType(RigidbodyType2D::Kinematic);
            auto* box = o.AddComponent<BoxCollider2D>();
            box->SetSize({0.08f, 0.3f});
            box->SetTrigger(true);
            body->SetVelocity({0, 10});
            bullets.push_back(body);
        }
    }

    // Without a Rigidbody2D the collider stays static. The centre is local to the parent when one
    // is given, and the collider is returned so that the caller can set its object's layer.
    BoxCollider2D& Wall(Vec2 center, Vec2 size, Object* parent = nullptr) {
        Object& o = scene.CreateObject("block", parent ? &parent->GetTransform() : nullptr);
        o.GetTransform().localPosition = center;
        auto* box = o.AddComponent<BoxCollider2D>();
        box->SetSize(size);
        box->SetMaterial(PhysicsMaterial2D::Bouncy());
        return *box;
    }

    Rigidbody2D& Body(Vec2 at, Vec2 direction, bool bonus) {
        Object& o = scene.CreateObject(bonus ? "bonus" : "ball");
        o.GetTransform().localPosition = at;
        auto* body = o.AddComponent<Rigidbody2D>();
        body->SetGravityScale(0);
        body->SetCollisionDetection(CollisionDetectionMode2D::Continuous);
        auto* circle = o.AddComponent<CircleCollider2D>();
        circle->SetRadius(bonus ? 0.12f : 0.15f);
        circle->SetMaterial(PhysicsMaterial2D::Bouncy());
        body->SetVelocity(direction.Normalized() * BallSpeed);
        return *body;
    }

    // What the game does around each step: keep ball speed, recycle bullets that left.
    void Tend() {
        // Contacts can change a ball's speed, so only its direction is kept and the length is set
        // back to BallSpeed.
        for (Rigidbody2D* b : balls) b->SetVelocity(b->Velocity().Normalized() * BallSpeed);
        // Only the height is rewritten, so a bullet keeps its column and velocity. One that passes
        // 8 restarts at -7.8, and bullets never run out however long the benchmark lasts.
        for (Rigidbody2D* b : bullets)
            if (b->Position().y > Height / 2) b->GetTransform().localPosition.y = -Height / 2 + 0.2f;
    }
};

void BM_PhysicsStepWorstCase(benchmark::State& state) {
    Board board;
    // These 100 steps are two seconds. A bullet rises 0.2 per step and needs at most about 78
    // steps to pass the top, so every one has been recycled before timing starts.
    for (int i = 0; i < 100; ++i) board.physics.FixedStep(0.02f), board.Tend();  // settle in
    for (auto _ : state) {
        board.physics.FixedStep(0.02f);
        board.Tend();
    }
    state.counters["bodies"] = board.physics.BodyCount();
    // Board creates 236 colliders: 4 walls, 187 blocks, 5 balls, 20 bonuses and 20 bullets.
    state.counters["colliders"] = board.physics.ColliderCount();
}
BENCHMARK(BM_PhysicsStepWorstCase)->Unit(benchmark::kMicrosecond);

// A whole frame at 60 Hz: the scene's fixed steps, the interpolation and the rest of the loop.
void BM_PhysicsFrame60Hz(benchmark::State& state) {
    Board board;
    for (Rigidbody2D* b : board.balls) b->SetInterpolation(RigidbodyInterpolation2D::Interpolate);
    for (auto _ : state) {
        board.scene.RunFrame(1.0f / 60.0f);
        board.Tend();
    }
}
BENCHMARK(BM_PhysicsFrame60Hz)->Unit(benchmark::kMicrosecond);

// What a query pays to see moved transforms first.
void BM_SyncTransforms(benchmark::State& state) {
    Board board;
    // Nothing moves between iterations, so after the first one this times the search for changes
    // rather than the applying of them.
    for (auto _ : state) board.physics.SyncTransforms();
}
BENCHMARK(BM_SyncTransforms)->Unit(benchmark::kMicrosecond);

void BM_Raycast(benchmark::State& state) {
    Board board;
    board.physics.autoSyncTransforms = state.range(0) != 0;
    Physics2D& q = board.physics.Queries();
    float x = -4;
    for (auto _ : state) {
        benchmark::DoNotOptimize(q.Raycast({x, -7}, {0.1f, 1}, 100, LayerMask::Of(8)));
        // The origin moves so that successive rays differ: 23 starts from -4 to about 4.14, then
        // back to -4. Even the last ray drifts only about 0.73 sideways before the lowest blocks,
        // so it still meets one.
        x = x > 4 ? -4 : x + 0.37f;
    }
}
BENCHMARK(BM_Raycast)->Arg(0)->Arg(1)->ArgName("autoSync")->Unit(benchmark::kMicrosecond);

// The board refresh: one zero-length ray per cell.
void BM_BoardRefresh(benchmark::State& state) {
    Board board;
    board.physics.autoSyncTransforms = false;
    Physics2D& q = board.physics.Queries();
    for (auto _ : state) {
        // With automatic syncing off, the rays rely on this single call, which must come before
        // them. All 187 rays then share its cost.
        board.physics.SyncTransforms();
        for (Vec2 cell : board.cells) benchmark::DoNotOptimize(q.Raycast(cell, {}, 100, LayerMask::Of(8)));
    }
}
BENCHMARK(BM_BoardRefresh)->Unit(benchmark::kMicrosecond);

void BM_ExplosionBox(benchmark::State& state) {
    Board board;
    Physics2D& q = board.physics.Queries();
    // Kept outside the loop so that its storage can be reused from one query to the next.
    std::vector<Collider2D*> found;
    for (auto _ : state) benchmark::DoNotOptimize(q.OverlapBoxAll({0, 4}, {2.9f, 2.9f}, 0, found));
}
BENCHMARK(BM_ExplosionBox)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
