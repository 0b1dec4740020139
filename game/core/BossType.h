#pragma once
// Which of the eleven bosses a boss level fights; all per-boss behaviour is keyed on it.
#include <array>
#include <string_view>

#include "game/core/EnumNames.h"

enum class BossType {
    boss_01,
    boss_02,
    boss_03,
    boss_04,
    boss_05,
    boss_06,
    boss_07,
    boss_08,
    boss_09,
    boss_10,
    boss_11
};

template <>
struct EnumNames<BossType> {
    static constexpr std::array<std::string_view, 11> names = {"boss_01", "boss_02", "boss_03", "boss_04",
                                                               "boss_05", "boss_06", "boss_07", "boss_08",
                                                               "boss_09", "boss_10", "boss_11"};
};
