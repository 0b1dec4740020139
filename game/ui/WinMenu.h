#pragma once
// The screen after a won level: the crystals earned, the stars the level will have once this win
// is booked, and Next (the pre-level window of the progress pointer), Replay (the same level
// again, nothing booked) and Quit (back to the map). Next and Quit book the win.
//
// It opens with its panel growing from nothing, then the stars pop in one after the other, each
// with its note; the buttons take taps only once the opening is over. All of it runs on
// unscaled time.
//
// The boss preview before the first win of a location's level 1 joins with the boss fights and the
// banner advert with the adverts.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace eng {
class AudioClip;
class Button;
class Image;
class Object;
class Text;
}  // namespace eng

class BossManager;

class WinMenu : public eng::Component {
public:
    static constexpr float OpenTime = 0.25f;  // the panel grows in this long
    static constexpr float StarTime = 0.3f;   // between two stars

    std::shared_ptr<const eng::AudioClip> clip;
    std::vector<std::shared_ptr<const eng::AudioClip>> comboClips;  // one per star
    eng::Object* next = nullptr;
    eng::Object* replay = nullptr;
    eng::Object* exit_ = nullptr;
    eng::Object* body = nullptr;  // the panel, scaled by the opening
    std::vector<eng::Object*> stars;
    std::vector<eng::Button*> buttons;
    eng::Image* icon = nullptr;  // the crystal, which pulses while the screen is shown
    eng::Text* money = nullptr;
    eng::Text* title = nullptr;
    eng::Object* menu = nullptr;  // the screen
    bool isReplay = false;
    BossManager* bossManager = nullptr;  // flies the location's boss in as a teaser

    // The first win of a location's first level (not replayed) shows the location's boss flying
    // in first; the screen opens when the teaser is over.
    void Open();
    void DoOpen();
    // The end of the opening: the buttons take taps.
    void IN();
    // Star `i` has just appeared.
    void Combo(int i);
    void Next();
    void Replay();
    void Quit();
    void Close();
    void SetTitle(const std::string& text);
    bool Shown() const;
    bool Opening() const { return opening_; }

private:
    static eng::Routine Opening(WinMenu* self);
    bool opening_ = false;
};
