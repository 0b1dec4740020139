#pragma once
// The JSON form of the profile, byte for byte as other readers of the stored profile expect:
// {"realtimeSinceStartup":<number>,"items":[{"Key":"..","Value":".."},...]} with the members in
// that order and no whitespace. Values are written as the caller gives them (plain).
#include <optional>
#include <string>
#include <string_view>

#include "game/progress/DataState.h"

class DataStateJson {
public:
    static std::string Write(const DataState& state);
    // Missing members take their defaults (stamp 0, no items, empty texts); a member of the
    // wrong type or text that is not JSON gives none, with the reason in `error`. Unknown keys
    // are let through: the profile is the player's, and a key that another version of the game
    // added must not cost them their progress.
    static std::optional<DataState> Parse(std::string_view json, std::string* error = nullptr);
    // The shortest text that reads back as the same float, with a '.' and never a ','.
    static std::string FloatText(float value);
};
