#pragma once
// The boss fight of a location's last level: owns the boss templates, makes the boss of the
// level, flies it in along an eased path while the HUD's boss bar fills, drives it every
// frame, fades the boss music, runs the victory sequence (white-out, big explosion, debris
// thrown apart, reward, win) and clears everything when the next level is set up.
//
// The die overlay's own animation is the routine DieOverlay: it calls Boom and BuildDead at
// its marked moments.
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/boss/BossTemplate.h"
#include "game/play/ProjectilePool.h"
#include "game/play/Rocket.h"
#include "game/play/RocketFlight.h"

namespace eng {
class AudioClip;
class AudioSource;
class Object;
class SpriteAtlas;
class SpriteRenderer;
struct Sprite;
class Transform;
}  // namespace eng
class Boss;
class BossField;
class BossStone;
class DangerAnimBord;
class Laser;
class Simple2DAnimatorController;
class Simple2DAnimatorLibrary;

class BossManager : public eng::Component {
public:
    using Clip = std::shared_ptr<const eng::AudioClip>;

    // --- class-wide state ---
    static inline BossManager* use = nullptr;
    static inline bool Active = false;
    static inline bool noFreez = false;
    static void ResetClassState();

    // --- tuning ---
    float deltaCurve = 0.2f;
    float loopPlay = 1.5f;
    float loopStop = 1;
    float barSpeed = 5;
    float freezSpeed = 0.75f;
    float force = 50;
    float fadeHit = 2;
    float fadeOut = 0.75f;
    float shakePower = 1;
    float durationDie = 5;
    float speedRocket = 0.5f;
    float speedPlasma = 5;
    float stoneRadius = 4;
    float stoneSize = 0.5f;
    float inStartSpeed = 2;      // the third boss's flight out and back, world units per second (doubled)
    float dieOverlayIn = 0.15f;  // seconds the overlay takes to flash white (then the big explosion)
    float dieOverlayOut = 0.9f;  // seconds it takes to clear again
    float winDelay = 2;          // seconds of scaled time between the debris and the win screen
    std::size_t rocketsReserved =
        6;  // rockets and plasma shots made at every set-up, so a fight never allocates them

    // --- references set by the scene ---
    std::vector<BossTemplate> bosses;     // one per boss type
    const BossTemplate* final = nullptr;  // the eleventh boss, which takes over from the tenth
    eng::Transform* center = nullptr;
    eng::Transform* bottom = nullptr;
    eng::SpriteRenderer* glow = nullptr;
    eng::SpriteRenderer* dieHover = nullptr;
    DangerAnimBord* bord = nullptr;
    BossField* bossField = nullptr;
    eng::AudioSource* source = nullptr;  // the fly-in sound of a boss preview (previews are not in yet)
    eng::AudioSource* loop = nullptr;    // the boss music
    std::function<Clip()> loadLoop;      // gives `loop` its clip at the first set-up
    Clip dieClip;
    std::vector<Clip> expl;  // explosion sounds of bursts and breaking parts
    const Simple2DAnimatorController* bigBoom = nullptr;
    std::vector<const Simple2DAnimatorController*> deads;
    eng::AnimationCurve inCurve;
    eng::AnimationCurve freezCurve;
    // The speed profiles of rockets, plasma shots and stones, and the rockets' turn rate.
    RocketFlight flight;
    const Simple2DAnimatorController* rocketBlob = nullptr;   // the puff at a rocket's launch
    const Simple2DAnimatorController* muzzleFlash = nullptr;  // the flash at a firing point
    const Simple2DAnimatorController* fireFlash = nullptr;    // the tenth boss's side flashes
    const BossStone* bossStone = nullptr;                     // the stone template
    eng::SpriteAtlas* atlas = nullptr;
    const Simple2DAnimatorLibrary* animations = nullptr;
    int layer = 0;                      // the physics layer of bosses
    int sortingOrder = 0;               // the boss's base draw order; its pieces add their own to it
    std::function<void()> winMenuOpen;  // opens the win screen
    Clip previewClip;                   // the teaser's fly-in sound
    std::function<Clip(const std::string&)> loadClip;  // a sound of "sounds/" by name
    std::function<Laser*(eng::Transform&)> makeLaser;  // an idle enemy beam under the given point

    // --- run-time ---
    Boss* boss = nullptr;
    bool inStart = false;
    bool inDie = false;
    bool isBord = false;
    float time = 0;
    eng::Color color = eng::Color::White();
    int last = 0;
    int lastState = 0;
    int freezCount = 0;
    std::function<void()> callback;  // what runs when the teaser is over
    std::vector<eng::Vec2> spiral;
    std::vector<eng::Vec2> path;
    eng::AnimationCurve curveX, curveY;
    std::vector<BossStone*> stones;  // grows, never shrinks
    ProjectilePool<Rocket> rockets;  // boss rockets
    ProjectilePool<Rocket> plasmas;  // plasma shots

    void Init();
    void Setup(int type, int count);
    void MyUpdate();
    void Clear();
    void Hit(int dmg);
    void Freezed();
    void FreezOut();
    void GetStarted();
    void GeStop();
    void GetLoopPlay();
    void GetLoopStop();
    void BulletCallback();
    void DieStones();
    BossStone* GetStone(eng::Vec2 start, float scale, int dmg, bool fall);
    Rocket* GetRocket(eng::Transform* start, int dmg, float scaleMuzzzle);
    Rocket* GetPlasma(eng::Transform* start, int dmg, float speed, float scaleMuzzzle);
    void GetStoneStart();
    // The teaser: the boss of `type` flies in without a fight (no bar, no music, no border);
    // `action` runs when it has arrived. The boss stays until the next Clear.
    void Preview(int type, std::function<void()> action);
    void PreOUT();
    void Die();
    void Boom();
    void BuildDead();
    void PlayClip(const Clip& clip) const;
    void HideDieOverlay();
    // Leaving the win screen of a boss: a first win is celebrated (the reward event, then ToAlert).
    void WinCallback();
    void ToAlert();
    const BossTemplate* Template(int type) const;
    // A copy of the template in the scene, not yet set up (Setup places it and starts the fight).
    Boss* Make(const BossTemplate& t);
    // The fly-in path as x(t) and y(t).
    void CalculetePath(eng::Vec2 startPos, eng::Vec2 endPos);
    void HoldArt();
    std::vector<const eng::Sprite*> heldArt;  // the pages the current boss holds in the atlas

private:
    void FlyIn();
    eng::Routine DieOverlay();
    eng::Routine Explode(eng::Vec2 at);
    eng::Routine Victory();
    eng::Routine PreviewFlyIn();
    eng::RoutineId loopRoutine_ = 0;
};
