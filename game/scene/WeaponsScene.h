#pragma once
// Authoring of the weapons: the paddle's laser with its sound, the gun bullet template and its
// pool, the volley sound, and the templates of the bosses' rockets and plasma shots (which the
// boss fight pools and launches).
namespace eng {
class Assets;
class RenderSystem;
class Scene;
class Transform;
}  // namespace eng
class Laser;
class Manager;
class Platform;
class Rocket;
struct RocketFlight;

struct RocketTemplates {
    Rocket* rocket = nullptr;
    Rocket* plasma = nullptr;
};

class WeaponsScene {
public:
    static constexpr int GunBulletsReserved =
        8;  // two guns, a volley or so in flight: play never grows the pool

    // Needs the paddle built first.
    static void Build(eng::Scene& scene, Manager& manager, Platform& paddle, eng::RenderSystem* render,
                      const eng::Assets* assets);
    // A laser under `under`, idle; its root's right axis is the beam's direction. An enemy's
    // (a boss's) hurts the paddle.
    static Laser* MakeLaser(eng::Scene& scene, Manager& manager, eng::RenderSystem* render,
                            const eng::Assets* assets, eng::Transform& under, bool enemy);
    // Inactive templates flown with `flight`; the explosion is the board's big blast.
    static RocketTemplates BuildRockets(eng::Scene& scene, Manager& manager, const RocketFlight* flight,
                                        eng::RenderSystem* render, const eng::Assets* assets);
};
