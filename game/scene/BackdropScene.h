#pragma once
// Authoring of the gameplay backdrop: the deep-space picture, its nebula and two star layers,
// world sprites behind everything, kept covering the fitted camera's view.
namespace eng {
class Camera;
class Scene;
}  // namespace eng
class BackdropCover;

class BackdropScene {
public:
    // None without a camera or without the art (logic-only scenes).
    static BackdropCover* Build(eng::Scene& scene, eng::Camera* camera);
};
