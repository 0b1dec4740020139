#pragma once
// The player's numbers that many subsystems share: crystals owned, the spare balls and paddle
// health of the level in play, the ball speed and the five values the upgrades set. They are
// class-wide so anyone reads them directly; only the crystals are saved.
#include "engine/core/Component.h"
#include "game/core/BoostType.h"

namespace eng {
class Text;
}

class GameParam : public eng::Component {
public:
    static constexpr int MaxMoney = 99999;
    static constexpr int MinLife = -1;  // no spare ball left: the level is lost
    static constexpr int MaxLife = 3;
    static constexpr int RichMan = 2000;  // crystals that unlock "rich_man"
    // Seconds the ice holds a frozen turret or boss.
    static constexpr float FreezTimer = 3;

    static inline GameParam* use = nullptr;
    static inline float speed = 3;
    // The upgrades write these when they load and at every purchase; these are the values before
    // any upgrade (the upgrade table starts from the same).
    static inline float health_player = 5;
    static inline float laser_player = 5;
    static inline float medkit_player = 1;
    static inline float shield_player = 5;
    static inline float shield_ball = 5;
    static inline int HP = 0;
    static inline int Life = 2;
    static inline int Money = 0;

    // Scene values.
    eng::Text* moneyCouter = nullptr;
    float defSpeed = 3;

    void Init();
    void Save();
    // Full health, the default speed and two spare balls, before every level.
    void ResetParam();

    static void AdjustMoney(int i);
    static void AdjustLife(int i);
    static void SetupLife(int i);
    static void AdjustHP(int i);
    static float BoostValue(BoostType type);

    // The paddle's health cap: the upgrade value cut to whole points.
    static int MaxHP() { return static_cast<int>(health_player); }
    static void ResetClassState();
};
