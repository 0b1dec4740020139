#pragma once
// Authoring of the boss fight: the boss manager with its templates (the "Boss" folder), the
// point where a boss stands, the die overlay and glow, the fight's sounds and music, and its
// wiring to the game manager, the warning border and the win result.
#include "game/scene/GameEnvironment.h"

namespace eng {
class RenderSystem;
class Scene;
struct Sprite;
}  // namespace eng
class BossManager;
class DangerAnimBord;
class Manager;

class BossScene {
public:
    static constexpr float CenterBelowTop = 3.4f;  // the boss stands this far under the field's top edge

    // Needs the board (camera, layers, clips) and the level flow (warning border) built first.
    static BossManager* Build(eng::Scene& scene, const GameEnvironment& env, Manager& manager,
                              eng::RenderSystem* render, DangerAnimBord* bord, const eng::Sprite* white);
};
