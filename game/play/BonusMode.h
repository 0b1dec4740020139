#pragma once
// The kinds of falling bonus, in the order the drop offers them.
#include <array>
#include <string_view>

#include "game/core/EnumNames.h"

enum class BonusMode {
    None,
    Big,
    Add2Ball,
    Add3Ball,
    MaxPlatform,
    MinPlatform,
    Dead,
    Shooter,
    Ice,
    Fire,
    Sticky,
    MedKit,
    Blink,
    Tennis,
    Reverse
};

template <>
struct EnumNames<BonusMode> {
    static constexpr std::array<std::string_view, 15> names = {
        "None", "Big",  "Add2Ball", "Add3Ball", "MaxPlatform", "MinPlatform", "Dead",   "Shooter",
        "Ice",  "Fire", "Sticky",   "MedKit",   "Blink",       "Tennis",      "Reverse"};
};
