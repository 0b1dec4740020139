#pragma once
// A designed board as the game reads it: the board becomes the game's level record, which the
// game's own level-file codec turns into scrambled file text (and back, for the checks).
#include <string>

#include "game/core/LevelMap.h"
#include "tools/levels/design/Board.h"

namespace levels {

class BoardFile {
public:
    // "Location_3/007.json": the file's path inside the pack.
    static std::string PathInPack(int location, int level);

    static LevelMap ToLevelMap(const Board& board);
    // False when the record is not for a board of this size or names no template of the game.
    static bool FromLevelMap(const LevelMap& map, Board& board, std::string& error);

    // The file's text; refused when the key would not give the same JSON back.
    static bool Encode(const Board& board, int key, std::string& fileText, std::string& error);
    static bool Decode(const std::string& fileText, int key, Board& board, std::string& error);
    // The plain JSON, for comparing boards.
    static std::string Json(const Board& board);
};

}  // namespace levels
