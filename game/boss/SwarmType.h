#pragma once
// The colour of a swarm block's template. Every caller asks for `random`, which matches no
// template and so takes whichever block is free.
#include <array>
#include <string_view>

#include "game/core/EnumNames.h"

enum class SwarmType { random, red, green, blue };

template <>
struct EnumNames<SwarmType> {
    static constexpr std::array<std::string_view, 4> names = {"random", "red", "green", "blue"};
};
