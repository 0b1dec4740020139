/*
 * Lists the boosts and pairs them with their text names, which must follow the enumerators' order.
 */
#pragma once
// The consumable boosts used during play.
#include <array>
#include <string_view>

#include "game/core/EnumNames.h"

enum class BoostType { None, BallShild, PlayerShild, Laser, Medkit };

template <>
struct EnumNames<BoostType> {
    static constexpr std::array<std::string_view, 5> names = {"None", "BallShild", "PlayerShild", "Laser", "Medkit"};
};
