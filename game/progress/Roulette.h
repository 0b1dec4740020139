#pragma once
// The prize wheel on the main menu. Every 12 hours it offers one spin: its icon on the main menu
// glows and reads START, and the window shows the wheel at a random angle. SPIN (or a flick of
// the finger along the rim) sets it turning; after a braking delay of 5 to 7 seconds (STOP cuts
// it to 0.5 to 1.2) drag slows it until it rests, and the sector under the pointer then grants its
// prize: crystals, or a stack of one boost. The wheel turns on real time, like the other windows. While the
// window is still open after the prize, a rewarded advert, when one is ready and the device is online, buys
// one more spin.
//
// The countdown falls by one a second of game time (GameTimer's tick) and by the seconds spent
// away (GameTimer's return); it never grows, so a clock set back cannot lock the wheel for more
// than the 12 hours that remained. The profile keeps it under "Roulette".
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/core/BoostType.h"
#include "game/progress/StoreRoulette.h"
#include "game/progress/WheelBody.h"

namespace eng {
class AudioClip;
class Button;
class Image;
class Object;
class Text;
class Transform;
struct Sprite;
}  // namespace eng

// The window's texts, by their keys in the language files.
struct RouletteTexts {
    static constexpr const char* Spin = "bt.spin";
    static constexpr const char* Stop = "bt.stop";
    static constexpr const char* Start = "roulette.start";  // the icon when a spin is waiting
    static constexpr const char* Title = "roulette.title";
    static constexpr const char* Advert = "roulette.ads";
};

class Roulette : public eng::Component {
public:
    static constexpr int Sectors = 8;
    static constexpr int Period = 43200;  // seconds from a spin to the next
    static constexpr const char* Key = "Roulette";
    static constexpr float StopMin = 0.5f, StopMax = 1.2f;  // braking delay after STOP, seconds
    static constexpr float FlickMin = 120;                  // degrees per second: slower is no flick

    static inline Roulette* use = nullptr;

    float speed = -200;                                        // torque at the start of a spin
    std::vector<std::shared_ptr<const eng::AudioClip>> clips;  // ticks, one at random a sector
    std::shared_ptr<const eng::AudioClip> prizeClip;
    eng::Object* obj = nullptr;  // the window
    eng::Object* ads = nullptr;  // the extra-spin advert button
    eng::Button* adsButton = nullptr;
    eng::Object* txtBG = nullptr;  // the icon's "ready" glow
    eng::Image* txtIMG = nullptr;
    eng::Button* button = nullptr;  // SPIN, then STOP
    eng::Button* ico = nullptr;     // the icon on the main menu
    eng::Button* close = nullptr;
    eng::Transform* point = nullptr;  // the pointer, at the top of the wheel
    eng::Transform* ring = nullptr;   // the wheel's picture, turned as the body turns
    eng::Text* timeUI = nullptr;      // the icon's countdown
    eng::Text* btTime = nullptr;      // the button's caption
    eng::Text* prize = nullptr;       // what the last spin granted
    eng::Image* prizeIcon = nullptr;
    const eng::Sprite* crystalIcon = nullptr;
    WheelBody rBody;
    float min = 5, max = 7;  // braking delay, seconds
    float damp = 1;          // angular drag once the delay ends
    std::vector<StoreRoulette> stores;
    std::function<bool()> isOnline;  // none: offline

    bool active = false;  // a spin is available
    bool check = false;   // the wheel has started turning in this spin
    bool spin = false;    // the result of this spin has been granted
    bool doADS = false;   // an extra-spin advert was found ready in this window
    std::optional<std::uint32_t> color, last;
    int timer = 0;
    float timeout = 0;

    void Init();
    // One second of game time.
    void TimeCount();
    // The seconds spent away.
    void ReTimer(int time);
    void SaveTime();
    void Open();
    // Ready to spin (also the end of a watched advert).
    void Finish();
    // The spin button: GetStart, then GetStop.
    void ClickButton();
    void GetStart();
    void GetStop();
    // A flick on the wheel turning at this many degrees a second (counter-clockwise positive).
    void Flick(float degreesPerSecond);
    void ADS();
    void Skip();
    void Exit();
    void MyUpdate();
    void Get();
    void WheelColor(bool clip);

    bool Shown() const;
    bool Spinning() const { return check; }
    // The sector under a pointer at the top of a wheel turned to `wheelAngle` degrees: sector i
    // is centred on the wheel's own angle i * 360 / sectors, counter-clockwise from its top.
    static int SectorUnder(float wheelAngle, int sectors = Sectors);
    // What sector i grants: BoostType::None for crystals.
    static BoostType PrizeOf(int sector);

private:
    void Count(int d);
    // SPIN, or a flick: the braking delay starts and the torque acts over the next step.
    void StartSpin(float torque);
    void Grant(const StoreRoulette& store, BoostType type);
    bool startNext_ = true;  // the button's role: GetStart, else GetStop
    int captionTimer_ = -1;  // the countdown the button shows
};
