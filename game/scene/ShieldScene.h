#pragma once
// Authoring of the two shields the boosts raise: the player's dome over the paddle (Defence),
// which stops enemy projectiles, and the ball barrier across the screen under the paddle
// (PowerField), with their animators and sounds.
namespace eng {
class Assets;
class RenderSystem;
class Scene;
}  // namespace eng
class Manager;
class Platform;

class ShieldScene {
public:
    static constexpr float FieldBelowPaddle = 0.75f;  // the barrier's height under the paddle

    // Needs the paddle built first.
    static void Build(eng::Scene& scene, Manager& manager, Platform& paddle, eng::RenderSystem* render,
                      const eng::Assets* assets);
};
