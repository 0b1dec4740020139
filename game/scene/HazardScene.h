#pragma once
// Authoring of the field hazards: what every turret shares (pictures by kind, the sounds the
// item templates name, the "Hit" animator, the explosion), the vortex a generator's vortices are
// copied from, and the turret bullet template the game manager pools.
namespace eng {
class Assets;
class RenderSystem;
class Scene;
}  // namespace eng
class Manager;

class HazardScene {
public:
    static constexpr float VortexRadius = 0.3f;

    // Needs the board (layers, clips, templates holder) built first.
    static void Build(eng::Scene& scene, Manager& manager, eng::RenderSystem* render,
                      const eng::Assets* assets);
};
