/*
 * Chains AES and JSON in opposite orders for reading and writing a profile, with one shared
 * password for both directions.
 */
#include "game/progress/ProfileCodec.h"

#include "BuildSettings.h"
#include "game/progress/AES.h"
#include "game/progress/DataStateJson.h"

std::optional<DataState> ProfileCodec::Decode(std::string_view stored, std::string* error,
                                              std::string* json) {
    std::optional<std::string> text = AES::Decrypt(stored, settings::ProfilePassword);
    if (!text) {
        if (error) *error = "it does not decrypt (not Base64, not whole blocks or the wrong key)";
        return std::nullopt;
    }
    std::optional<DataState> state = DataStateJson::Parse(*text, error);
    // Moved only after parsing has read it, and handed over even when parsing refuses the profile.
    if (json) *json = std::move(*text);
    return state;
}

std::string ProfileCodec::Encode(const DataState& plain) {
    return AES::Encrypt(DataStateJson::Write(plain), settings::ProfilePassword);
}
