// The cloud saved game: its bytes come from another device through the player's account and may
// be anything. Unwrapping gives the text or nothing, and a text that unwraps wraps back into the
// very same bytes (the layout has one form only).
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "game/progress/GameGPS.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> bytes(data, data + size);
    if (std::optional<std::string> text = GameGPS::ToSource(bytes))
        if (GameGPS::ToByteArray(*text) != bytes) std::abort();
    return 0;
}
