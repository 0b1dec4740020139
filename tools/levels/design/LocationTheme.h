#pragma once
// The look of a location: its colours, the figures its designer likes, its pictures.
#include <array>
#include <string_view>
#include <vector>

#include "tools/levels/design/Shapes.h"

namespace levels {

struct LocationTheme {
    std::string_view name;
    std::array<char, 4> palette;  // the fixed colours ('R', 'O', ...) of the roles a, b, c, d
    std::vector<ShapeKind> favourites;
    std::vector<std::string_view> pictures;

    static const LocationTheme& Of(int location);
    // The template colour name of a colour letter ("red" for 'R'); empty for another letter.
    static std::string_view ColourName(char letter);
};

}  // namespace levels
