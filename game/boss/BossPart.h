#pragma once
// A piece of a boss with its own health (a turret, an arm): every hit it takes also reaches the
// boss; at 0 it explodes at its death triggers, breaks off, is thrown and shrinks away. A
// trigger part only raises its event and takes no damage; a once-part vanishes in one effect.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace eng {
class AudioClip;
class Collider2D;
class Transform;
}  // namespace eng
class Boss;
class BossDieTrigger;
class Simple2DAnimatorController;

class BossPart : public eng::Component {
public:
    bool isTrigger = false;
    eng::Event<> trigger;
    bool isOnce = false;
    const Simple2DAnimatorController* onceController = nullptr;
    std::shared_ptr<const eng::AudioClip> clip;
    std::vector<eng::Collider2D*> coll;
    Boss* boss = nullptr;
    int value = 50;
    bool reBuildTimer = false;
    float forceSpeed = 100;
    float flowSpeed = 3;
    eng::Transform* parent = nullptr;
    eng::Transform* forceTR = nullptr;
    std::vector<BossDieTrigger*> triggers;

    bool Dead = false;
    bool flow = false;

    void Hit(int dmg);
    void Die();
    void DestroyBoss();
    void DestroyOnce();

private:
    eng::Routine BreakUp();
    eng::Routine Throw();
};
