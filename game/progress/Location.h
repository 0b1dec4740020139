#pragma once
// One location: its number and the value of each of its levels, kept in the profile as
// "Location_<ID>", the 100 values joined by ",". A level's value is -1 while it was never won
// nor lost, 0 once lost (or won without crystals), else the crystals earned on it so far.
// The map marker (sprites, blink, tap) joins with the location map.
#include <array>
#include <string>
#include <string_view>

class Location {
public:
    static constexpr int LevelCount = 100;
    static constexpr int NeverPlayed = -1;

    int ID = 1;
    std::array<int, LevelCount> levels{};

    static std::string Key(int id) { return "Location_" + std::to_string(id); }
    // The stored values; entries missing or unreadable stay never played (logged).
    void Init();
    void Save() const;

    // The values joined by ","; Parse reads that form back into `out`. False when the text
    // does not hold exactly LevelCount whole numbers (what it could read is kept).
    static std::string Join(const std::array<int, LevelCount>& values);
    static bool Parse(std::string_view text, std::array<int, LevelCount>& out);
};
