/*
 * Decides whether a folder holds a full level pack, and keeps the record that says so. Check is
 * the thorough pass: it compares the folder listings with the expected names and loads every
 * level. WriteRecord does not check anything itself, so it must come after a successful Check and
 * after all level files are in place. IsComplete then needs only the record and the presence of
 * the files, without opening any level.
 */
#include "game/core/LevelPackCheck.h"

#include <filesystem>
#include <set>

#include "engine/io/AtomicFile.h"
#include "engine/io/DataReader.h"
#include "engine/io/Files.h"
#include "engine/io/JsonText.h"

namespace fs = std::filesystem;

namespace {

std::string LocationName(int loc) { return "Location_" + std::to_string(loc); }

// The names in `folder`; false when it cannot be listed or holds anything but `wantFolders`
// folders (or files when false) named in `expected`.
bool ExactlyThese(const fs::path& folder, const std::set<std::string>& expected, bool wantFolders,
                  std::string& error) {
    std::error_code ec;
    std::set<std::string> seen;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // Links are not followed, so a link to a proper folder or file is still refused as an
        // unexpected entry.
        const fs::file_status status = it->symlink_status(ec);
        // Leaves before the loop's increment, which would overwrite `ec`; the failure is reported
        // after the loop.
        if (ec) break;
        const bool right = wantFolders ? fs::is_directory(status) : fs::is_regular_file(status);
        if (!expected.count(name) || !right) {
            error = folder.string() + ": unexpected entry " + eng::DataReader::Quote(name);
            return false;
        }
        seen.insert(name);
    }
    if (ec) {
        error = folder.string() + ": cannot be listed: " + ec.message();
        return false;
    }
    // Strange entries have been ruled out, so only absences remain. Names come in text order: if
    // both are missing, Location_10 is reported before Location_2.
    for (const std::string& name : expected)
        if (!seen.count(name)) {
            error = (folder / name).string() + ": missing";
            return false;
        }
    return true;
}

}  // namespace

bool LevelPackCheck::Check(const std::string& folder, const LevelPackRules& rules, std::string& error) {
    std::set<std::string> locations;
    for (int loc = 1; loc <= rules.locations; ++loc) locations.insert(LocationName(loc));
    // The location folders are compared first, so a missing or extra one is reported before any
    // level is read.
    if (!ExactlyThese(folder, locations, true, error)) return false;
    std::set<std::string> files;
    for (int lvl = 1; lvl <= rules.levels; ++lvl) files.insert(LevelPaths::LevelName(lvl) + ".json");
    for (int loc = 1; loc <= rules.locations; ++loc) {
        if (!ExactlyThese(fs::path(folder) / LocationName(loc), files, false, error)) return false;
        for (int lvl = 1; lvl <= rules.levels; ++lvl) {
            const std::string path = LevelPaths::LevelPath(folder, lvl, loc);
            std::optional<LevelMap> map =
                LevelFile::Load(path, rules.gridWidth, rules.gridHeight, rules.templates, &error);
            if (!map) return false;
            std::string why;
            // CheckIds names only the cell, so the path is added here; errors from Load already
            // start with it.
            if (rules.strictIds && !LevelFile::CheckIds(*map, rules.gridWidth, rules.gridHeight, &why)) {
                error = path + ": " + why;
                return false;
            }
        }
    }
    return true;
}

bool LevelPackCheck::IsComplete(const std::string& folder, const LevelPackRules& rules, std::string* error) {
    const std::string record = folder + "/" + RecordName;
    std::string why;
    std::optional<std::string> text = eng::Files::ReadText(record, &why);
    std::optional<eng::Json> json = text ? eng::JsonText::Parse(*text, &why) : std::nullopt;
    // The default of -1 stands for an absent count, so a record lacking either number does not
    // match a normal pack shape. A record made for other counts is refused as well.
    const bool matches = json && json->is_object() &&
                         eng::JsonText::GetInt(*json, "locations", -1) == rules.locations &&
                         eng::JsonText::GetInt(*json, "levels", -1) == rules.levels;
    if (!matches) {
        if (error) *error = record + (text ? ": not a record of this pack's shape" : ": missing");
        return false;
    }
    for (int loc = 1; loc <= rules.locations; ++loc)
        for (int lvl = 1; lvl <= rules.levels; ++lvl)
            if (const std::string path = LevelPaths::LevelPath(folder, lvl, loc); !eng::Files::Exists(path)) {
                if (error) *error = path + ": missing";
                return false;
            }
    return true;
}

bool LevelPackCheck::WriteRecord(const std::string& folder, const LevelPackRules& rules,
                                 const std::string& source, const std::string& archive, std::string& error) {
    eng::OrderedJson record = {{"locations", rules.locations}, {"levels", rules.levels}, {"source", source}};
    // An unknown digest is left out instead of stored empty; RecordField gives an empty string for
    // it either way.
    if (!archive.empty()) record["archive"] = archive;
    const std::string text = eng::JsonText::Write(record);
    return eng::AtomicFile::Write(folder + "/" + RecordName,
                                  {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}, &error);
}

std::string LevelPackCheck::RecordField(const std::string& folder, const char* key) {
    std::optional<std::string> text = eng::Files::ReadText(folder + "/" + RecordName);
    std::optional<eng::Json> json = text ? eng::JsonText::Parse(*text) : std::nullopt;
    return json && json->is_object() ? eng::JsonText::GetString(*json, key, "") : std::string();
}
