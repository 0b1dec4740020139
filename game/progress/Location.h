#pragma once
// One location: its number and the value of each of its levels, kept in the profile as
// "Location_<ID>", the 100 values joined by ",". A level's value is -1 while it was never won
// nor lost, 0 once lost (or won without crystals), else the crystals earned on it so far.
//
// On the map a location is a marker: its planet, a ring that tells its state (locked, current,
// completed), the current one's blinking halo, and a button that opens its level grid. Only the
// current location and completed ones take the tap.
#include <array>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace eng {
class Button;
class Image;
class Object;
}  // namespace eng
class LocationManager;

class Location {
public:
    static constexpr int LevelCount = 100;
    static constexpr int NeverPlayed = -1;

    int ID = 1;
    std::array<int, LevelCount> levels{};

    // The marker, set by the scene; none without a map.
    LocationManager* manager = nullptr;
    std::string locationName;       // the key of its name in the language files
    eng::Object* parent = nullptr;  // scaled by the blink
    eng::Image* body = nullptr;     // the state ring
    eng::Image* blink = nullptr;    // the current location's halo
    eng::Button* coll = nullptr;    // takes the tap only while interactable
    float time = 0;                 // blink cycle, 0..1
    eng::Color color = eng::Color::White();

    static std::string Key(int id) { return "Location_" + std::to_string(id); }
    // The stored values; entries missing or unreadable stay never played (logged).
    void Init();
    void Save() const;
    // The marker for the progress pointer and the boss level's value.
    void Setup();
    void MyUpdate(float dt);
    // A tap on the marker: its level grid opens, unless a window is open.
    void Click();
    bool Tappable() const;

    // The values joined by ","; Parse reads that form back into `out`. False when the text
    // does not hold exactly LevelCount whole numbers (what it could read is kept).
    static std::string Join(const std::array<int, LevelCount>& values);
    static bool Parse(std::string_view text, std::array<int, LevelCount>& out);
};
