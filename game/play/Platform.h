#pragma once
// The player's paddle. One finger steers it; it holds a ball before launch and aims it with a
// dotted line, catches balls in sticky mode and lets them go when the finger lifts, changes its
// width, shows mirrored steering, takes damage and heals, cracks by health and plays its own
// death. The game manager's frame loop calls MyUpdate, first after the board.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "game/play/GunBullet.h"
#include "game/play/PlatformScale.h"
#include "game/play/ProjectilePool.h"

namespace eng {
class AudioClip;
class Animator;
class BoxCollider2D;
class Camera;
class LineRenderer;
class Object;
class ParticleEmitter;
class SpriteRenderer;
class Transform;
struct Sprite;
struct Touch;
}  // namespace eng
class Ball;
class Laser;
class Magnet;
class Simple2DAnimatorController;
class TouchpadUI;

class Platform : public eng::Component {
public:
    float blinkTimer = 1;
    float blinkSpeed = 5;
    float timerMedkit = 2;
    eng::ParticleEmitter* particleHP = nullptr;
    eng::Object* obj = nullptr;
    eng::Object* toBlink = nullptr;
    TouchpadUI* touchpad = nullptr;
    Magnet* magnet = nullptr;
    Laser* laser = nullptr;             // the Laser boost's beam
    eng::Animator* animator = nullptr;  // the gun clips "GunIN", "GunOUT", "Null"
    float gunsBulletSpeed = 16;
    float gunsRateOfFire = 0.25f;
    ProjectilePool<GunBullet> gunBullet;  // made from the bullet template, reused shot after shot
    std::shared_ptr<const eng::AudioClip> bulletClip;  // a volley
    const Simple2DAnimatorController* muzzleController = nullptr;
    const Simple2DAnimatorController* deadController = nullptr;
    std::vector<eng::SpriteRenderer*> guns, muzzle;
    std::vector<eng::SpriteRenderer*> toDead, toSkin;
    std::vector<PlatformScale> scale{PlatformScale{}};
    float scaleFader = 2;
    std::uint32_t walls = 0;  // layers the aim line bounces off
    eng::LineRenderer* line = nullptr;
    int lineCounts = 50;
    float glichTime = 7;
    float lampFader = 2, dieFader = 5;
    eng::Transform* parent = nullptr;
    eng::Transform* respawn = nullptr;
    eng::Transform* reflect = nullptr;  // its height is the aim line's
    eng::Transform* right = nullptr;
    eng::Transform* left = nullptr;
    eng::Transform* bottom = nullptr;  // no rule reads it
    eng::Transform* revPoint = nullptr;
    eng::Transform* revTab = nullptr;
    eng::SpriteRenderer* revTabIMG = nullptr;  // the filled bar on the reverse tab (fill = scale x)
    float bonusRevTimer = 10;                  // seconds of mirrored steering (the reverse bonus's timer)
    eng::BoxCollider2D* box = nullptr;
    eng::Camera* _camera = nullptr;
    bool fullControl = true;
    std::vector<eng::SpriteRenderer*> blinkBody;  // flash overlays
    float bodyFader = 2;
    std::array<const eng::Sprite*, 3> crackBody{}, crackL{}, crackR{};
    std::array<const eng::Sprite*, 4> skins{};
    eng::SpriteRenderer* baseBody = nullptr;
    eng::SpriteRenderer* bodyL = nullptr;
    eng::SpriteRenderer* bodyR = nullptr;
    eng::SpriteRenderer* blinks = nullptr;  // the lamp
    eng::Transform* center = nullptr;       // the middle piece, stretched between the ends
    float centerWidth = 1.4f;               // its sprite's width at scale 1

    eng::Vec2 min, max;
    eng::Vec2 dir;
    eng::Vec2 offset;
    eng::Bounds boundsCamera;
    bool showLine = false;
    bool inSize = false;
    bool isDie = false;
    bool inHit = false;
    bool toSW = false;
    float hitBall = 0, hitBody = 0;
    float emiTimeout = 0;
    float blinkTimeout = 0, blinkTime = 0;
    float revTimeout = 0;
    int scaleID = 0;
    int crackID = -1;
    int reverse = 1;
    eng::Color colorBlink = eng::Color::White();

    eng::Vec2 refDir;
    Ball* isBallMagnet = nullptr;
    bool lockControls = false;
    bool isGun = false;
    bool Dead = false;
    static inline Platform* use = nullptr;

    void Init();
    void ResetPlatform();
    void Ready();
    void Controls(const eng::Touch& touch);
    void MyUpdate();
    void HitBody(int d);
    void Die();
    void Medkit();
    void AdjustScale(int i);
    bool Min() const { return scaleID == 0; }
    bool Max() const { return scaleID == static_cast<int>(scale.size()) - 1; }
    void Reverse(int i);
    void HitBall() { hitBall = 1; }
    // The Shooter bonus: the guns rise ("GunIN"), fire three volleys and sink ("GunOUT").
    void GunSet();
    // The end of "GunIN": the volleys start.
    void GetGunShot();
    // The end of "GunOUT": the guns are put away.
    void EndGunShot();
    void Skin();
    void Glich(float t);
    void LoseBalls();
    void ClearLine();
    void Lose();
    void CalculateBounds();
    eng::Bounds Camera2DBounds() const;
    static eng::Vec2 MoveInside(eng::Vec2 current, eng::Vec2 pMin, eng::Vec2 pMax);
    void GetPosition(const eng::Touch& touch);
    void Began(const eng::Touch& touch);

    bool Glitching() const { return glichLeft > 0; }
    // The crack index of a health ratio: 2, 1, 0 or -1 for none.
    static int CrackIndex(float ratio);

private:
    void Ended();
    void HoldBall(Ball& ball);
    void ReleaseBall(Ball& ball, eng::Vec2 direction);
    void AimStep();
    void WidthStep(float dt);
    void ApplyRow(const PlatformScale& row);
    void ReverseStep(float dt);
    void LampStep(float dt);
    void HealStep(float dt);
    void FlashStep(float dt);
    void DeathStep(float dt);
    void ShowCracks(int k);
    bool SteeringGated() const;
    float HeldBallLift() const;

    eng::Routine GunShot();
    void Volley();
    eng::RoutineId gunRoutine_ = 0;

    float glichLeft = 0;
    std::vector<eng::Vec2> keyPoints_;
    std::vector<eng::Vec2> linePoints_;
};
