/*
 * Converts a designer's board to a level map, to JSON and to scrambled file text, and back again.
 * Cells travel row by row in both directions, free ones included. Decoding goes through the same
 * size check as any other map before it touches the board.
 */
#include "tools/levels/design/BoardFile.h"

#include "game/core/LevelFile.h"
#include "game/core/LevelPaths.h"

namespace levels {

std::string BoardFile::PathInPack(int location, int level) {
    return "Location_" + std::to_string(location) + "/" + LevelPaths::LevelName(level) + ".json";
}

LevelMap BoardFile::ToLevelMap(const Board& board) {
    LevelMap map;
    map.crystall = board.crystall;
    map.boss = board.boss;
    map.blocks.reserve(board.Cells().size());
    for (const std::string& id : board.Cells()) map.blocks.push_back({id});
    return map;
}

// The check comes first, so a refused map leaves the board as it was. Template names are not
// compared with anything here.
bool BoardFile::FromLevelMap(const LevelMap& map, Board& board, std::string& error) {
    if (!LevelFile::Check(map, Board::Width, Board::Height, nullptr, &error)) return false;
    board = Board();
    board.crystall = map.crystall;
    board.boss = map.boss;
    // Undoes the row by row order: entry 25 lands in column 3 of row 2, as 2 * 11 + 3 = 25.
    for (int i = 0; i < Board::Width * Board::Height; ++i)
        board.Set(i % Board::Width, i / Board::Width, map.blocks[i].id);
    return true;
}

std::string BoardFile::Json(const Board& board) { return LevelFile::ToJson(ToLevelMap(board)); }

bool BoardFile::Encode(const Board& board, int key, std::string& fileText, std::string& error) {
    const std::string json = Json(board);
    const auto text = LevelFile::Scramble(json, &error, key);
    if (!text) return false;
    // A failed unscramble is an empty optional, which also differs from the JSON. fileText is set
    // only after the round trip succeeds.
    if (LevelFile::Unscramble(*text, &error, key) != json) {
        error = "the level key " + std::to_string(key) + " does not give the level back";
        return false;
    }
    fileText = *text;
    return true;
}

bool BoardFile::Decode(const std::string& fileText, int key, Board& board, std::string& error) {
    const auto json = LevelFile::Unscramble(fileText, &error, key);
    const auto map = json ? LevelFile::Parse(*json, &error) : std::nullopt;
    return map && FromLevelMap(*map, board, error);
}

}  // namespace levels
