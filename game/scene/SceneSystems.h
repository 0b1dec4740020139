#pragma once
// The engine systems of the game's scene, added in one place and in one order. Within each phase
// of a frame the systems run in the order they were added, so this list is behaviour: the input
// is read first, the interface routes it before anything draws, the phone services deliver their
// answers before gameplay, and the animation and physics come after them.
struct GameEnvironment;
namespace eng {
class Scene;
}

class SceneSystems {
public:
    static void Add(eng::Scene& scene, const GameEnvironment& env);
};
