#pragma once
// Owns the fixed pool of balls and what they share: the size table, the fade speeds, the mode
// looks, the hit effects and the three ball sounds. Hands out balls, applies modes to every
// ball at once, counts the balls in play and plays the border flicker.
#include <memory>
#include <vector>

#include "engine/anim/Gradient.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/play/BallScale.h"

namespace eng {
class AudioClip;
class SpriteRenderer;
struct Sprite;
}  // namespace eng
class Ball;
class Platform;
class Simple2DAnimatorController;

class BallManager : public eng::Component {
public:
    using Clip = std::shared_ptr<const eng::AudioClip>;
    Clip playerClip;  // a ball hits the paddle
    Clip wallClip;    // a ball hits the border
    Clip normalClip;  // a ball hits a block, item, boss or power field
    std::vector<eng::SpriteRenderer*> bordFlik;
    float blinkFlik = 1;
    float blinkFader = 3;
    float faderColor = 3;  // no rule reads it
    float scaleFaderBall = 2;
    std::vector<BallScale> ballScales{BallScale{}};
    Platform* platform = nullptr;
    std::vector<Ball*> balls;
    float idleFader = 1;
    const Simple2DAnimatorController* tennis = nullptr;
    const Simple2DAnimatorController* iceHit = nullptr;
    const Simple2DAnimatorController* fireHit = nullptr;
    const Simple2DAnimatorController* sparkHit = nullptr;
    const Simple2DAnimatorController* radioactivHit = nullptr;
    const Simple2DAnimatorController* dead = nullptr;
    const Simple2DAnimatorController* iceFlowerBorn = nullptr;
    const Simple2DAnimatorController* iceFlowerDie = nullptr;
    const Simple2DAnimatorController* blockBorn = nullptr;
    const Simple2DAnimatorController* crystallGlow = nullptr;
    const eng::Sprite* fire = nullptr;
    const eng::Sprite* ice = nullptr;
    const eng::Sprite* idle = nullptr;  // no rule reads it
    eng::Gradient gradientFire;
    eng::Gradient gradientIce;
    eng::Color flik = eng::Color::Clear();

    static inline BallManager* use = nullptr;
    static inline int ballCount = 0;
    int scaleID = 0;

    void Init();
    void ResetBalls(bool getReady);
    Ball* GetRespawn();
    Ball* GetBall(eng::Vec2 pos);
    void Multi(int count);
    bool IsLose();
    void Die();
    void SetIce(bool val);
    void SetFire(bool val);
    void SetTennis(bool val);
    void SetBlink(bool val, bool reset);
    void AdjustScale(int i, bool reset);
    void Flik(eng::Vec2 pos);
    void MyUpdate();

    const BallScale& CurrentScale() const { return ballScales[scaleID]; }
    // Plays a ball sound on the scene's audio, if the scene has any.
    void PlayClip(const Clip& clip) const;

private:
    static constexpr float SideWallReach = 0.5f;  // contacts this near the screen's side are on a side wall
    static bool InUse(const Ball* ball);
    float AlongWall(eng::Vec2 pos) const;
    void FadeFlickers(float dt);
    std::vector<Ball*> collected_;  // Multi's working list, kept to spare allocations
};
