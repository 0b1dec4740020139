// The stored profile: the preference text may be anything (a damaged disk, a hand edit, another
// program). Decoding gives a profile or a reason, and a profile that decodes encodes back to
// the same values.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/progress/DataStateJson.h"
#include "game/progress/ProfileCodec.h"

namespace {

void Prove(bool condition) {
    if (!condition) std::abort();
}

void RoundTrip(const DataState& state) {
    std::optional<DataState> again = ProfileCodec::Decode(ProfileCodec::Encode(state));
    Prove(again && again->items.size() == state.items.size());
    for (std::size_t i = 0; i < state.items.size(); ++i)
        Prove(again->items[i].Key == state.items[i].Key && again->items[i].Value == state.items[i].Value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    if (std::optional<DataState> state = ProfileCodec::Decode(text, &error)) RoundTrip(*state);
    // The JSON inside, as if it had decrypted.
    if (std::optional<DataState> state = DataStateJson::Parse(text, &error)) {
        std::optional<DataState> again = DataStateJson::Parse(DataStateJson::Write(*state));
        Prove(again && again->items.size() == state->items.size());
        for (std::size_t i = 0; i < state->items.size(); ++i)
            Prove(again->items[i].Key == state->items[i].Key &&
                  again->items[i].Value == state->items[i].Value);
    }
    return 0;
}
