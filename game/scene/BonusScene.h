#pragma once
// Authoring of the bonus drops: the controller, where its templates come from (the "Bonus"
// folder), the layer its bonuses fall on and the two catch sounds.
namespace eng {
class Assets;
class RenderSystem;
class Scene;
}  // namespace eng
class Manager;

class BonusScene {
public:
    // Needs the board (templates holder) and the paddle built first.
    static void Build(eng::Scene& scene, Manager& manager, eng::RenderSystem* render,
                      const eng::Assets* assets);
};
