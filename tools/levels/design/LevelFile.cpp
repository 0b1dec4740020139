/*
 * Turns a board into the text of its level file and back. Encoding writes the board as JSON,
 * scrambles it, then unscrambles the result and compares it with the JSON before accepting the
 * key. Decoding unscrambles first and then parses, so both directions must be given the same key.
 */
#include "tools/levels/design/LevelFile.h"

#include "engine/io/JsonText.h"
#include "tools/levels/design/LevelScramble.h"

namespace levels {

// Pads to three digits: level 7 becomes "007", while 100 stays as it is.
std::string LevelFile::PathInPack(int location, int level) {
    std::string name = std::to_string(level);
    while (name.size() < 3) name = "0" + name;
    return "Location_" + std::to_string(location) + "/" + name + ".json";
}

std::string LevelFile::ToJson(const Board& board) {
    eng::OrderedJson doc;
    doc["crystall"] = board.crystall;
    doc["boss"] = board.boss;
    eng::OrderedJson blocks = eng::OrderedJson::array();
    for (const std::string& id : board.Cells()) {
        eng::OrderedJson cell = eng::OrderedJson::object();
        // A free cell still takes an entry, since a cell is known only by its index.
        if (!id.empty()) cell["id"] = id;
        blocks.push_back(std::move(cell));
    }
    doc["blocks"] = std::move(blocks);
    return eng::JsonText::Write(doc);
}

bool LevelFile::FromJson(const std::string& json, Board& board, std::string& error) {
    const auto doc = eng::JsonText::Parse(json, &error);
    if (!doc || !doc->is_object()) {
        if (error.empty()) error = "not a JSON object";
        return false;
    }
    // A parse failure leaves the caller's board untouched; from here on it is overwritten, even
    // when the block list is then refused.
    board = Board();
    board.crystall = eng::JsonText::GetBool(*doc, "crystall", false);
    board.boss = eng::JsonText::GetString(*doc, "boss", "");
    const auto blocks = doc->find("blocks");
    const std::size_t cells = Board::Width * Board::Height;
    // Surplus entries are accepted and ignored; too few would leave cells unread.
    if (blocks == doc->end() || !blocks->is_array() || blocks->size() < cells) {
        error = "\"blocks\" must have " + std::to_string(cells) + " entries";
        return false;
    }
    for (std::size_t i = 0; i < cells; ++i)
        board.Set(static_cast<int>(i % Board::Width), static_cast<int>(i / Board::Width),
                  eng::JsonText::GetString((*blocks)[i], "id", ""));
    return true;
}

bool LevelFile::Encode(const Board& board, int key, std::string& fileText, std::string& error) {
    const std::string json = ToJson(board);
    fileText = LevelScramble::Apply(json, key);
    // XOR can produce lone surrogates, which UTF-8 cannot carry, so the round trip is tried.
    if (LevelScramble::Apply(fileText, key) != json) {
        error = "the level key " + std::to_string(key) + " does not give the level back";
        return false;
    }
    return true;
}

bool LevelFile::Decode(const std::string& fileText, int key, Board& board, std::string& error) {
    return FromJson(LevelScramble::Apply(fileText, key), board, error);
}

}  // namespace levels
