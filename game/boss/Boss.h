#pragma once
// The body every boss shares: set-up and wake-up, the frame skeleton, health through the HUD's
// boss bar, the hit flash, freezing by ice balls, blink lights, sprite sequences and the death
// (white-out, shake, explosion bursts) with the clean-up; and the entry of the eleventh boss,
// which takes over when the tenth dies. What each boss type does on top of this is keyed on
// `type` and lives with the attacks.
//
// The boss has no health counter of its own: its health is the value of the boss bar.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/ui/MoveBackground.h"

namespace eng {
class AudioClip;
class Collider2D;
class Object;
class SpriteRenderer;
class Transform;
}  // namespace eng
class BossAnim;
class BossDieTrigger;
class BossManager;
class BossPart;
class Simple2DAnimatorController;
class BossPointBorn;
class Block;
class BossClone;
class Laser;
class TurelBullet;
namespace eng {
class AudioSource;
struct Sprite;
}  // namespace eng

class Boss : public eng::Component {
public:
    using Clip = std::shared_ptr<const eng::AudioClip>;
    // A point that fires, on the body or on a detachable part.
    struct PartShot {
        eng::Transform* point = nullptr;
        BossPart* part = nullptr;
        eng::SpriteRenderer* muzzle = nullptr;
        bool inver = false;
    };
    // A piece whose picture scrolls inside it (a belt, a ring of running lights).
    struct MovedBG {
        BackgroundMode mode = BackgroundMode::moveX;
        eng::SpriteRenderer* target = nullptr;
        float speed = 0;  // of its width (or height) a second
        eng::Vec2 saved;  // the offset at set-up, kept on the axis that does not scroll
    };
    struct Scenario {
        std::string name;
        float timer = 0;
        bool complete = false;
    };

    // --- set on the template ---
    int type = 0;  // the BossType value
    int HP = 100;
    int min = 1, max = 4;
    int bulletDamage = 2;
    float bulletSpeed = 10;
    float speedOffset = 0.5f;
    float rateOfFireMin = 1.5f, rateOfFireMax = 2.5f;
    float blinkTimer = 1;
    float blinkSpeed = 5;
    float repeatSpeed = 10;
    float alpha = 1;
    eng::Color color = eng::Color::White();
    eng::Color colorBlink = eng::Color::White();

    std::vector<Clip> expl;
    std::vector<Clip> clips;
    eng::Transform* parent = nullptr;  // the root that moves
    eng::Transform* body = nullptr;    // under `parent`: what the idle motion sways
    eng::Transform* center = nullptr;
    eng::Object* parts = nullptr;  // the debris, shown and thrown apart at the end
    eng::SpriteRenderer* based = nullptr;
    std::vector<PartShot> comps;
    std::vector<eng::Collider2D*> coll;
    std::vector<eng::SpriteRenderer*> toGlow;
    std::vector<BossDieTrigger*> dieTriggers;
    std::vector<eng::SpriteRenderer*> blinks;
    std::vector<Scenario> scenarios;
    std::vector<BossAnim*> anims;
    std::vector<BossPart*> bossParts;  // every part, for the clean-up
    std::vector<eng::SpriteRenderer*> lamp;
    std::vector<BossPointBorn*> borns;
    eng::Transform* bornsParent = nullptr;
    std::vector<eng::Transform*> transforms;  // points some bosses fire or launch from
    std::vector<MovedBG> moveds;
    std::vector<eng::SpriteRenderer*> renderers;  // sprites some bosses fade as a whole
    std::vector<const eng::Sprite*> sprites;      // pictures some bosses swap
    eng::AudioSource* audioSource = nullptr;      // the boss's own looping sound, or none
    Laser* laser = nullptr;                       // the boss's beam, or none
    std::vector<BossClone*> clones;               // the ninth boss's decoys
    eng::Vec2 sway{0.25f, 0.08f};                 // the idle motion's reach, world units
    float swayPeriod = 6;                         // seconds of one idle sway

    // --- run-time ---
    BossManager* manager = nullptr;
    eng::Vec2 startPoint;
    Boss* prevBoss = nullptr;
    bool toStart = false;
    bool moved = false;
    bool run = false;
    bool Freez = false;
    bool workFreez = false;
    float freezTime = 0;
    bool Dead = false;
    bool stop = false;
    eng::Vec2 originalPos;
    float elapsed = 0, percentComplete = 0;
    float deadTimeout = 0, deadTime = 0.5f;
    std::vector<BossDieTrigger*> triggers;
    float blinkTimeout = 0, blinkTime = 0.5f;
    float rateTimeout = 0, rateOfFire = 2;
    float tmp = 0;
    float scenariosTimer = 0;
    int index = 0;
    std::string scenarioLast;
    std::vector<PartShot> mz;
    int ix = 0, tmpIX = 0;
    bool lockFire = false, doWork = false;
    bool OUT = false;               // the ninth boss has left its clones to fight
    TurelBullet* bullet = nullptr;  // the boss's bullet in flight, for bosses that track one
    Block* block = nullptr;         // the cell the fifth boss is filling
    eng::Vec2 target;               // the paddle where it stood at the moment of a shot
    float shotDelay = 0.4f;         // from the start of an attack animation to its shot
    bool animatorEnabled = false;   // the state machine runs: the idle motion and the lamps follow it
    float animSpeed = 1;  // the "Speed" of the sprite sequences and idle motion; the freeze ramp sets it
    float swayTime = 0;
    eng::Vec2 offset;  // the last texture offset written

    void Setup(BossManager& bossManager);
    void GetStart(bool bar);
    void GetStarted();
    void GetStop();
    void ToBlink();
    void MyUpdate();
    void Hit(int dmg);
    void Freezed();
    void FreezOut();
    void Die();
    void Clear();
    void DestroyBoss();
    void BuildMuzzle();
    void BulletCallback();
    void DoSetup();
    void Shot();
    void MuzzleShot();
    void AnimShot();
    void GetScenarios();
    void ScenariosCallback();
    // Scrolls one piece's picture by the game time: `mode`'s axis moves, the other keeps `savedOffset`.
    void Move(eng::SpriteRenderer& mesh, eng::Vec2 savedOffset, float speed, BackgroundMode mode);

private:
    // What each firing point's flash releases at its mark (see FlashThenRelease).
    std::array<void (Boss::*)(size_t), 8> releases_{};
    eng::Routine FreezRamp();
    // --- the sixth to eleventh bosses (BossLateAttacks.cpp) ---
    void LateSetup();
    void LateSetupFirst();
    void LateWake();
    void LateStep();
    bool LateShot();
    bool LateAnimShot();
    void PlasmaFromTransform(size_t i);
    bool LateStartScenario(const std::string& name);
    void LateEndScenario(const std::string& name);
    void LateDeathStep();
    void IceFan();
    void SixthCycle();
    void TenthClock();
    void OutFade();
    eng::Routine VolleyState();
    eng::Routine Jaw(float size, int order, bool swap);
    void JawOpened();
    void JawClosed();
    eng::Routine Boss_07_laser(bool ramps);
    eng::Routine Boss_07_out();
    eng::Routine Boss_09();
    eng::Routine WorkStop(float t, bool v);
    eng::Routine Delay(float seconds, void (Boss::*then)());
    void LaunchFifthAnim();

    // The swarm phases of the eighth and tenth bosses (a name of another phase does nothing).
    void StartSwarmPhase(const std::string& name);
    // What the eighth boss's rocket and swarm phases both start with: the fire clock and alarm.
    void BeginEighthPhase();
    void EndSwarmPhase(const std::string& name);
    eng::Routine SwarmLaunch();
    void SwarmShot();
    void LaunchSwarm(eng::Vec2 from, int inver);
    // The second boss's shot: one fighter from every firing point, each at its flash's mark.
    void SwarmVolley();
    void SwarmFrom(size_t k);
    void MuzzleShotAt(size_t k);
    void MoveTextures();
    eng::Routine Wait(float timer);
    eng::Routine Boss_03();
    eng::Routine Boss_10_rocket();
    void SidePlasma(size_t k, void (Boss::*release)(size_t));
    void PlasmaFrom(size_t k);
    eng::Routine Boss_04();
    bool Guarded() const;
    void FireClock();
    void StartScenario(const std::string& name);
    void EndScenario(const std::string& name);
    void GrowStones();
    void Seeding();
    void SeedInFlight();
    void RadioactiveRain();
    void IceBullets();
    eng::Routine ShotState();
    void NextFiringPoint();
    void FlashFiringPoint(size_t k);
    // Plays `flash` at firing point k and runs `release` at its marked frame (at once when there
    // are no effects).
    void FlashThenRelease(size_t k, const Simple2DAnimatorController* flash, void (Boss::*release)(size_t));
    void LampFade();
    eng::Routine FinalEntry();
    eng::Routine FinalStart();
    void DeathStep();
    void Burst();
    void ApplyColor();
    void IdleMotion();
};
