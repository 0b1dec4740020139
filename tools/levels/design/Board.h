#pragma once
// One level as the designer sees it: a grid of template names (empty = free cell), column x
// from the left, row y from the top, plus the boss name of a boss level.
#include <string>
#include <vector>

namespace levels {

class Board {
public:
    static constexpr int Width = 11;
    // The scene's board height; the fifth boss generates blocks in row 16, so never less than 17.
    static constexpr int Height = 17;
    // Normal levels keep the rows from here down free, so the ball has room to play.
    static constexpr int FirstFreeRow = 13;

    Board() : ids(Width * Height) {}

    bool Inside(int x, int y) const { return x >= 0 && x < Width && y >= 0 && y < Height; }
    const std::string& At(int x, int y) const { return ids[y * Width + x]; }
    void Set(int x, int y, std::string id) { ids[y * Width + x] = std::move(id); }
    bool Empty(int x, int y) const { return At(x, y).empty(); }
    const std::vector<std::string>& Cells() const { return ids; }

    bool crystall = false;
    std::string boss;  // empty for a normal level

private:
    std::vector<std::string> ids;
};

}  // namespace levels
