/*
 * Changes the player's shared numbers and passes each change on to the screen. The Adjust methods
 * add, clamp and then tell the counter or menu if there is one, so they also work without either.
 * Init has to load the crystals before Save, which writes whatever Money holds.
 */
#include "game/core/GameParam.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/progress/AchievementManager.h"
#include "game/progress/GameGPS.h"
#include "game/ui/GameplayMenu.h"

// Class-wide values outlive any one object. These repeat the initial values in the class and have
// to change with them.
void GameParam::ResetClassState() {
    use = nullptr;
    speed = 3;
    health_player = 5;
    laser_player = 5;
    medkit_player = 1;
    shield_player = 5;
    shield_ball = 5;
    HP = 0;
    Life = 2;
    Money = 0;
}

void GameParam::Init() {
    use = this;
    Money = GameGPS::GetInt("Money", 0);
    // Adding 0 puts the loaded value through the clamps, the counter and the unlock.
    AdjustMoney(0);
}

void GameParam::Save() { GameGPS::SetInt("Money", Money); }

void GameParam::ResetParam() {
    // The cap comes from health_player, so upgrades must be written before this.
    HP = MaxHP();
    speed = defSpeed;
    Life = 2;
    if (GameplayMenu::use) GameplayMenu::use->Balls(2);
}

void GameParam::AdjustMoney(int i) {
    Money += i;
    if (Money < 0) Money = 0;
    if (Money > MaxMoney) Money = MaxMoney;
    if (use && use->moneyCouter) use->moneyCouter->SetText(std::to_string(Money));
    if (Money >= RichMan) AchievementManager::Unlock("rich_man");
}

void GameParam::AdjustLife(int i) {
    Life += i;
    if (Life < MinLife) Life = MinLife;
    if (Life > MaxLife) Life = MaxLife;
    if (GameplayMenu::use) GameplayMenu::use->Balls(Life);
}

void GameParam::SetupLife(int i) {
    // Set first, then clamped by the zero step: 7 becomes 3.
    Life = i;
    AdjustLife(0);
}

void GameParam::AdjustHP(int i) {
    HP += i;
    if (HP < 0) HP = 0;
    if (HP > MaxHP()) HP = MaxHP();
    // The bar moves by what was asked, not by what the clamps let through; it clamps itself.
    if (GameplayMenu::use) GameplayMenu::use->AdjastPlayerBar(i);
}

float GameParam::BoostValue(BoostType type) {
    switch (type) {
        case BoostType::BallShild:
            return shield_ball;
        case BoostType::PlayerShild:
            return shield_player;
        case BoostType::Laser:
            return laser_player;
        case BoostType::Medkit:
            return medkit_player;
        default:
            return 0;
    }
}
