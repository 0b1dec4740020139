#pragma once
// Authoring of the swarm: the swarm manager with its tuning, the three fighter templates (the red
// ones shoot, the green and blue ones only ram: a pair of gunners over the starting paddle's five
// points of health would end most fights that have a swarm phase), their shot, the burst, the curves of a
// block's growth and glow over its flight, the sounds, and both pools filled up front.
namespace eng {
class Assets;
class RenderSystem;
class Scene;
}  // namespace eng
class Manager;
class SwarmManager;

class SwarmScene {
public:
    // A whole flight takes 1 / FlightSpeed seconds: slow enough on a phone to see the loop, read
    // the dive and step aside.
    static constexpr float FlightSpeed = 0.4f;
    // Seconds between a diving block's shots: at two a second a pair of fighters empties the
    // starting paddle's health before it can step aside, at this rate each bolt can be dodged.
    static constexpr float RateOfFire = 2;
    static constexpr int BlocksReserved = 9;    // beyond one of each colour
    static constexpr int BulletsReserved = 24;  // a few blocks firing at once

    // Needs the board (templates holder, clips) built first.
    static SwarmManager* Build(eng::Scene& scene, Manager& manager, eng::RenderSystem* render,
                               const eng::Assets* assets);
};
