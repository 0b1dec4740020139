#pragma once
// Authoring of the board: the cells, the pool of generic blocks, the templates' base objects,
// the radioactive blob, the four border walls and the frame collider, the layers and masks, and
// the sprite clips the board plays. The frame is measured at the end of the first frame.
namespace eng {
class RenderSystem;
class Scene;
}  // namespace eng
class Manager;

class BoardScene {
public:
    static constexpr int GridWidth = 11;
    static constexpr int GridHeight = 17;  // the fifth boss generates blocks in row 16
    static constexpr float WallThickness = 0.5f;
    static constexpr float HudTopPixels = 120;  // the gameplay HUD's top panel on the 1280 reference

    static void Build(eng::Scene& scene, Manager& manager, eng::RenderSystem* render);

    // Authoring steps (the scene holds their results).
    static void BuildField(eng::Scene& scene, Manager& manager);
    static void CreatePool(eng::Scene& scene, Manager& manager);
};
