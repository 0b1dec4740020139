#pragma once
// The screen after a lost level: why it was lost (the balls or the paddle's health), and either
// a continue for crystals, at a price that starts at 5 in every level and grows by 5 with each
// continue (gone from 95 on), or giving up, back to the map. Opening it books the loss, so a
// level that needed a continue never counts as won at the first attempt.
//
// The continue for a rewarded advert joins with the adverts.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class AudioClip;
class Button;
class Object;
class Text;
}  // namespace eng

class LoseMenu : public eng::Component {
public:
    static constexpr int StartPrice = 5;
    static constexpr int PriceStep = 5;
    static constexpr int LastPrice = 95;  // from this price on no continue is sold

    std::shared_ptr<const eng::AudioClip> clip;
    eng::Color color = eng::Color::Hex(0xFFC82A);  // the highlighted part of the message
    eng::Button* buy = nullptr;
    eng::Button* giveUp = nullptr;
    eng::Text* content = nullptr;
    eng::Text* title = nullptr;
    eng::Text* buyTitle = nullptr;
    eng::Object* menu = nullptr;
    int money = StartPrice;  // price of the next continue
    int ad = 0;              // advert continues used in this level
    bool ball = false;       // lost by the balls (else by the paddle's health)

    void Open(bool isBall);
    void Buy();
    // Play goes on: a ball or some health back, the paddle reset, the countdown.
    void ADSReward();
    void GiveUp();
    void Exit();
    // A new level: the price starts again.
    void NewGame();
    bool Shown() const;
};
