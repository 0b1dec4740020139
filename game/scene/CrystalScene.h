#pragma once
// Authoring of the board's crystals: the level's set of free crystals and the template a crystal
// block's own crystal is copied from, with their looks, fall and sound.
namespace eng {
class Assets;
class RenderSystem;
class Scene;
}  // namespace eng
class Manager;

class CrystalScene {
public:
    // Ten crystals make all three stars of a level.
    static constexpr int Count = 10;
    static constexpr float Radius = 0.18f;

    // Needs the board (layers, clips) built first.
    static void Build(eng::Scene& scene, Manager& manager, eng::RenderSystem* render,
                      const eng::Assets* assets);
};
