#pragma once
// The swarm: owns the pool of swarm blocks and of their shots, launches a block when a swarm
// block of the board breaks, a loot box lets one out or a boss's swarm phase sends some, and
// drives every block in use each frame of play. There is no formation and no wave: each block
// lives until something destroys it, it leaves the field below the paddle, the boss dies
// (every block bursts) or a new game starts (every block and shot is switched off).
//
// Both pools are filled when the scene is built and grow only if more fly at once than that,
// so play itself does not allocate.
#include <memory>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/boss/SwarmType.h"
#include "game/play/ProjectilePool.h"

namespace eng {
class AudioClip;
class Transform;
}  // namespace eng
class Simple2DAnimatorController;
class SwarmBlock;
class SwarmBullet;

class SwarmManager : public eng::Component {
public:
    static inline SwarmManager* use = nullptr;

    // --- tuning ---
    float speed = 1;          // flight progress per second of scaled time
    float step = 0.35f;       // seconds per frame of a block's sprite animation
    float follow = 1;         // how fast a block's end point follows the paddle, per second
    float rateOfFire = 0.5f;  // seconds between a block's shots while the paddle is in its line
    float bulletSpeed = 8;    // world units per second
    float look = 5;           // turn rate of a diving block towards the paddle, per second

    // --- references set by the scene ---
    std::shared_ptr<const eng::AudioClip> clip;        // the launch sound
    const Simple2DAnimatorController* dead = nullptr;  // the burst
    eng::AnimationCurve scale;                         // a block's scale over its flight progress
    eng::AnimationCurve fader;                         // its glow's alpha over its flight progress
    std::vector<const SwarmBlock*> swarms;             // the templates, one per colour

    // --- run-time ---
    std::vector<SwarmBlock*> list;        // every block made; grows, never shrinks
    ProjectilePool<SwarmBullet> bullets;  // the shots; `bullets.original` is the template

    // Publishes `use` and makes one block of each template plus `reserve` more, all off.
    void Init(std::size_t reserve);
    // Launches a block from `start` at `end` (the paddle's root); `inver` +1 loops to the right
    // first, -1 to the left. The block in flight, or none without templates.
    SwarmBlock* Add(eng::Vec2 start, eng::Transform* end, SwarmType type, int inver);
    void MyUpdate();
    // A new game: every block and shot off at once, without bursts.
    void Clear();
    // The boss died: every block in use bursts.
    void RemoveSwarm();
    void Remove(SwarmBlock& swarm);
    int InFlight() const;

private:
    SwarmBlock* Take(SwarmType type);
    SwarmBlock* Copy(SwarmType type);
    const SwarmBlock* TemplateOf(SwarmType type) const;
};
