#pragma once
// The gameplay music loop and the clips of the ball's hits, from the packaged sounds. Without
// an audio system in the scene (logic-only tests) nothing is made and the game stays silent.
namespace eng {
class Assets;
class Scene;
}  // namespace eng
class BallManager;
class Manager;

class MusicScene {
public:
    static void Build(eng::Scene& scene, Manager& manager, BallManager* balls, const eng::Assets* assets);
};
