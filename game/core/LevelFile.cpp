/*
 * Turns level files into checked LevelMap records and back. Load runs the whole reading path: Read
 * fetches the text, Unscramble undoes the key, Parse builds the record, and Check compares it with
 * the board and the templates. ToJson and Scramble are the way back, and Scramble refuses text
 * that reading could not restore. Failures travel as an empty optional or false, with the reason
 * in `error` if the caller passed one.
 */
#include "game/core/LevelFile.h"

#include <algorithm>

#include "engine/crypto/Utf8.h"
#include "engine/io/DataReader.h"
#include "engine/io/Files.h"
#include "engine/io/JsonText.h"
#include "game/core/BossType.h"
#include "game/core/GM.h"
#include "game/core/LevelTemplates.h"

namespace {

// Returns false so that a bool function can fail in one statement; functions returning an optional
// ignore the result and return nullopt themselves.
bool Fail(std::string* error, std::string reason) {
    if (error) *error = std::move(reason);
    return false;
}

bool IsHigh(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLow(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// Index of the first unit that is not part of a valid surrogate pair, or npos.
std::size_t FirstUnpaired(std::u16string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsHigh(text[i]) && i + 1 < text.size() && IsLow(text[i + 1])) {
            // Steps over the low half as well; otherwise the next turn would report it as
            // unpaired.
            ++i;
        } else if (IsHigh(text[i]) || IsLow(text[i])) {
            return i;
        }
    }
    return std::u16string_view::npos;
}

// Prints the low 16 bits as four digits, highest first, which is enough for one UTF-16 unit: 0x41
// gives "U+0041".
std::string Hex(unsigned value) {
    static const char* digits = "0123456789ABCDEF";
    std::string out = "U+";
    for (int shift = 12; shift >= 0; shift -= 4) out += digits[(value >> shift) & 0xF];
    return out;
}

// The id of the template kind: the piece before the first "_".
std::string_view Kind(std::string_view id) { return id.substr(0, id.find('_')); }

}  // namespace

std::optional<std::string> LevelFile::Unscramble(std::string_view fileText, std::string* error, int key) {
    // The mark has to go before decoding, or it would be run through the key as the first
    // character of the level.
    fileText = eng::Utf8::StripBom(fileText);
    if (!eng::Utf8::IsValid(fileText)) {
        Fail(error, "not UTF-8 text");
        return std::nullopt;
    }
    return eng::Utf8::FromUtf16(GM::EncryptDecrypt(eng::Utf8::ToUtf16(fileText), key));
}

std::optional<std::string> LevelFile::Scramble(std::string_view json, std::string* error, int key) {
    if (!eng::Utf8::IsValid(json)) {
        Fail(error, "the JSON is not UTF-8 text");
        return std::nullopt;
    }
    const std::u16string plain = eng::Utf8::ToUtf16(json);
    const std::u16string scrambled = GM::EncryptDecrypt(plain, key);
    // The same index is used in `plain` to name the source character, which relies on
    // EncryptDecrypt giving one unit for each unit it gets.
    if (const std::size_t at = FirstUnpaired(scrambled); at != std::u16string::npos) {
        Fail(error, "character " + Hex(plain[at]) + " at UTF-16 offset " + std::to_string(at) +
                        " scrambles into the surrogate range with key " + std::to_string(key) +
                        "; a UTF-8 file cannot hold it");
        return std::nullopt;
    }
    // A file that starts with U+FEFF reads as a byte-order mark, which reading drops.
    if (!scrambled.empty() && scrambled.front() == 0xFEFF) {
        Fail(error, "character " + Hex(plain[0]) +
                        " at the start scrambles into a byte-order mark with key " + std::to_string(key) +
                        "; reading would drop it");
        return std::nullopt;
    }
    return eng::Utf8::FromUtf16(scrambled);
}

std::optional<LevelMap> LevelFile::Parse(std::string_view json, std::string* error, const std::string& file) {
    eng::DataReader r(file);
    eng::Json doc;
    LevelMap map;
    // Each step runs only if the one before it succeeded, so reading stops at the first fault and
    // r.Error() describes that one.
    bool ok = r.Parse(json, doc) && r.IsObject(doc, "") &&
              r.OnlyKeys(doc, "", {"crystall", "boss", "blocks"}) &&
              r.Bool(doc, "crystall", "", map.crystall) && r.String(doc, "boss", "", map.boss);
    if (const eng::Json* blocks = ok ? eng::DataReader::Find(doc, "blocks") : nullptr) {
        ok = r.IsArray(*blocks, "blocks");
        if (ok) map.blocks.reserve(blocks->size());
        for (std::size_t i = 0; ok && i < blocks->size(); ++i) {
            const std::string at = eng::DataReader::Index("blocks", i);
            const eng::Json& entry = (*blocks)[i];
            LevelMapBlocks cell;
            ok = r.IsObject(entry, at) && r.OnlyKeys(entry, at, {"id"}) && r.String(entry, "id", at, cell.id);
            // Pushed even if the entry failed; the loop then ends and the whole map is dropped
            // below.
            map.blocks.push_back(std::move(cell));
        }
    }
    if (!ok) {
        Fail(error, r.Error());
        return std::nullopt;
    }
    return map;
}

std::string LevelFile::ToJson(const LevelMap& map) {
    eng::OrderedJson doc = eng::OrderedJson::object();
    doc["crystall"] = map.crystall;
    doc["boss"] = map.boss;
    eng::OrderedJson blocks = eng::OrderedJson::array();
    for (const LevelMapBlocks& cell : map.blocks) blocks.push_back({{"id", cell.id}});
    doc["blocks"] = std::move(blocks);
    return eng::JsonText::Write(doc);
}

bool LevelFile::Check(const LevelMap& map, int gridWidth, int gridHeight, const LevelTemplates* templates,
                      std::string* error) {
    // Multiplied as 64-bit so that large sizes do not overflow int. The default board of 11 by 17
    // needs 187 cells. The sides are tested one by one below, since two negative ones would give a
    // positive product.
    const long long cells = static_cast<long long>(gridWidth) * gridHeight;
    if (gridWidth <= 0 || gridHeight <= 0) return Fail(error, "the board has no cells");
    // Only too few entries is an error; surplus ones are accepted, and their ids are not looked
    // at.
    if (static_cast<long long>(map.blocks.size()) < cells)
        return Fail(error, "has " + std::to_string(map.blocks.size()) + " cells, the board needs " +
                               std::to_string(cells));
    if (!map.boss.empty() && !GM::ParseEnum<BossType>(map.boss))
        return Fail(error, "unknown boss " + eng::DataReader::Quote(map.boss));
    if (!templates) return true;
    for (long long i = 0; i < cells; ++i) {
        const std::string& id = map.blocks[static_cast<std::size_t>(i)].id;
        if (id.empty()) continue;
        const std::string_view kind = Kind(id);
        // The kind is the text before the first "_", or the whole id without one: "block_a" is
        // looked up among the blocks, while "bhock_a" counts as known and passes.
        const bool known = kind == "block"  ? templates->HasBlock(id)
                           : kind == "item" ? templates->HasItem(id)
                                            : true;
        // The index turns back into a position by row-major order: on a board 11 wide, entry 25 is
        // column 3, row 2.
        if (!known)
            return Fail(error, "cell (" + std::to_string(i % gridWidth) + ", " +
                                   std::to_string(i / gridWidth) + ") names the unknown " +
                                   std::string(kind) + " template " + eng::DataReader::Quote(id));
    }
    return true;
}

bool LevelFile::CheckIds(const LevelMap& map, int gridWidth, int gridHeight, std::string* error) {
    // Negative sides become 0 before the cast, which would otherwise turn them into huge unsigned
    // values. The smaller count wins, so a short list is checked as far as it goes and its length
    // is no error here.
    const std::size_t cells =
        std::min(map.blocks.size(), static_cast<std::size_t>(std::max(0, gridWidth)) *
                                        static_cast<std::size_t>(std::max(0, gridHeight)));
    for (std::size_t i = 0; i < cells; ++i) {
        const std::string& id = map.blocks[i].id;
        const std::string_view kind = Kind(id);
        if (id.empty() || kind == "block" || kind == "item") continue;
        const int w = std::max(1, gridWidth);
        return Fail(error, "cell (" + std::to_string(i % w) + ", " + std::to_string(i / w) + ") names " +
                               eng::DataReader::Quote(id) +
                               ", neither a block nor an item (the game leaves it empty)");
    }
    return true;
}

std::optional<LevelMap> LevelFile::Read(const std::string& path, std::string* error, int key) {
    std::string why;
    std::optional<std::string> text = eng::Files::ReadText(path, &why);
    if (!text) {
        Fail(error, path + ": cannot be read: " + why);
        return std::nullopt;
    }
    std::optional<std::string> json = Unscramble(*text, &why, key);
    if (!json) {
        Fail(error, path + ": " + why);
        return std::nullopt;
    }
    // Parse gets the path as its file name for errors, so nothing is put in front here as in the
    // two failures above.
    return Parse(*json, error, path);
}

std::optional<LevelMap> LevelFile::Load(const std::string& path, int gridWidth, int gridHeight,
                                        const LevelTemplates* templates, std::string* error) {
    // Reads with the default key. If Read fails, `error` is already filled and the empty map skips
    // Check and is returned as it is.
    std::optional<LevelMap> map = Read(path, error);
    std::string why;
    if (map && !Check(*map, gridWidth, gridHeight, templates, &why)) {
        Fail(error, path + ": " + why);
        return std::nullopt;
    }
    return map;
}
