#pragma once
// Authoring of the paddle: its pieces, cracks, skins and flash overlays, the lamp, the magnet,
// the gun mounts and their animator, the respawn point and the aim line's marker, the reverse
// tab, the heal particles, the aim line and the touch overlay.
namespace eng {
class Assets;
class RenderSystem;
class Scene;
}  // namespace eng
class Manager;
class Platform;

class PaddleScene {
public:
    static constexpr float BottomOffset = 1.6f;         // the paddle's height above the screen's bottom edge
    static constexpr float CenterWidth = 180.0f / 128;  // the middle piece at scale 1

    // Needs the board built first (camera, layers, masks).
    static Platform* Build(eng::Scene& scene, Manager& manager, eng::RenderSystem* render,
                           const eng::Assets* assets);
};
