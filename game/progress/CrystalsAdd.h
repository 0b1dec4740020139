#pragma once
// The free-crystals window: five rewarded adverts of 5 crystals each, then nothing until the
// game has spent 12 hours away (in the background or closed). A skipped advert uses up its offer
// too. The time away comes from the game's wall-clock timer, which counts a clock set back as
// no time away: the countdown never grows, so such a clock can neither give the offers back
// early nor hold them back for more than 12 hours away measured from the next trip.
#include <functional>
#include <memory>

#include "engine/core/Component.h"

namespace eng {
class AudioClip;
class Button;
class Object;
class Text;
struct Sprite;
}  // namespace eng

class CrystalsAdd : public eng::Component {
public:
    static constexpr int Reward = 5;             // crystals an advert
    static constexpr int Offers = 5;             // adverts until the refill
    static constexpr int RefillSeconds = 43200;  // 12 hours away
    static constexpr const char* TimerKey = "CrystalsMenu";
    static constexpr const char* CouterKey = "CrystalsCouter";

    eng::Object* window = nullptr;
    eng::Button* playADS = nullptr;  // the advert button
    eng::Button* shop = nullptr;
    eng::Button* close = nullptr;
    eng::Text* left = nullptr;                   // the offers left, or the wait
    std::shared_ptr<const eng::AudioClip> clip;  // the window opens
    const eng::Sprite* crystalIcon = nullptr;    // the reward event's picture
    std::function<bool()> isOnline;              // none: offline
    int timer = RefillSeconds;                   // seconds away until the refill
    int couter = Offers;                         // offers left

    void Open();
    // The window's shop button: the shop opens in its place.
    void Shop();
    void Exit();
    // The advert button.
    void ADS();
    void Rewarded();
    void RewardedSkip();
    // The wall-clock timer's report of the seconds spent away (also at start).
    void ReTimer(int time);
    void Save();
    bool Shown() const;

private:
    void ShowLeft();
};
