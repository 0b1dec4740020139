#pragma once
// Hand-drawn pictures, eleven cells wide, in the roles of Sketch. Cells are twice as wide as
// they are tall, so the drawings are tall in characters to look right on the board.
#include <string_view>
#include <vector>

namespace levels {

struct Picture {
    std::string_view name;
    std::vector<std::string_view> rows;
};

const std::vector<Picture>& Pictures();
const Picture* FindPicture(std::string_view name);

}  // namespace levels
