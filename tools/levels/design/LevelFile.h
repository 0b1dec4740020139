#pragma once
// A level as the game reads it: the JSON record of one level, scrambled with the level key.
#include <string>

#include "tools/levels/design/Board.h"

namespace levels {

class LevelFile {
public:
    // "Location_3/007.json"
    static std::string PathInPack(int location, int level);
    // The plain JSON record: {"crystall":..,"boss":..,"blocks":[{"id":..},..]}, one entry per
    // cell in row-major order; a free cell is written as {} (no id).
    static std::string ToJson(const Board& board);
    static bool FromJson(const std::string& json, Board& board, std::string& error);

    // The file's text, and back. Encode refuses (false) a key that would not give the same
    // JSON back, e.g. one that makes characters the text cannot hold.
    static bool Encode(const Board& board, int key, std::string& fileText, std::string& error);
    static bool Decode(const std::string& fileText, int key, Board& board, std::string& error);
};

}  // namespace levels
