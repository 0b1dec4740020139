#pragma once
// What an unpacked level pack must hold before the game plays it, checked the same way by the
// game's unpacking and by `levels check`: exactly the folders "Location_1" .. "Location_<n>",
// in each exactly the level files "001.json" .. "<levels>.json", each one reading and checking
// as the game's loader reads it, and nothing else. A pack short of a level would leave the
// player stuck at it; a pack with extra entries was not made by our tools.
//
// A pack that passed is marked with a record file written last; a start trusts a folder only
// with its record and every level file in place (IsComplete, cheap enough for every start).
#include <string>

#include "game/core/LevelFile.h"
#include "game/core/LevelPaths.h"

class LevelTemplates;

struct LevelPackRules {
    int locations = 10;
    int levels = LevelPaths::BossLevel;  // per location
    int gridWidth = LevelFile::DefaultGridWidth;
    int gridHeight = LevelFile::DefaultGridHeight;
    const LevelTemplates* templates = nullptr;  // none: template ids are not checked
    bool strictIds = false;                     // also LevelFile::CheckIds (the level tools)
};

class LevelPackCheck {
public:
    static constexpr const char* RecordName = "pack.json";

    // The whole check; the first fault found comes back in `error`, naming the file.
    static bool Check(const std::string& folder, const LevelPackRules& rules, std::string& error);
    // The record is there and readable and every level file exists.
    static bool IsComplete(const std::string& folder, const LevelPackRules& rules,
                           std::string* error = nullptr);
    // Writes the record (durably) into a folder that passed Check; `source` says where it came from
    // and `archive` is the digest of the archive it was unpacked from (empty: not known).
    static bool WriteRecord(const std::string& folder, const LevelPackRules& rules, const std::string& source,
                            const std::string& archive, std::string& error);
    // One text field of a folder's record ("source", "archive"); empty when absent or unreadable.
    static std::string RecordField(const std::string& folder, const char* key);
};
