#pragma once
// Authoring of the balls: the ball manager with its size table, mode looks, hit effects and the
// border flickers, and the fixed pool of ball objects (body, collider, trail, sparks, overlay,
// death sprite).
namespace eng {
class RenderSystem;
class Scene;
}  // namespace eng
class BallManager;
class Manager;

class BallScene {
public:
    static constexpr int PoolSize = 5;
    static constexpr int Flickers = 6;

    // Needs the board (layers, clips) and the paddle built first.
    static BallManager* Build(eng::Scene& scene, Manager& manager, eng::RenderSystem* render);
};
