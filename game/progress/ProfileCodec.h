#pragma once
// The stored profile, both ways: the preference "profile" holds the AES text (AES.h) of the
// profile's JSON (DataStateJson.h). Decode is what the game, the profile tool and the fuzz
// target all use to decide whether a stored profile is readable, so the tool can never print
// as good a profile that the game would refuse.
#include <optional>
#include <string>
#include <string_view>

#include "game/progress/DataState.h"

class ProfileCodec {
public:
    // The profile with plain values; none with the reason in `error` when the text does not
    // decrypt or its JSON is not a profile. `json`, when given, receives the decrypted text.
    static std::optional<DataState> Decode(std::string_view stored, std::string* error = nullptr,
                                           std::string* json = nullptr);
    static std::string Encode(const DataState& plain);
};
