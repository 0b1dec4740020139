#pragma once
// The data table of the timed gifts, "Rewards/Rewards.json": the crystals of each calendar day
// and the colour and amount of each wheel sector. Read through the strict reader: a missing day,
// a sector too many or too few, a colour that is not "#RRGGBB" or an amount below 1 is refused
// with the file, the entry and the key.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct RewardData {
    static constexpr const char* File = "Rewards/Rewards.json";
    static constexpr const char* Resource = "Rewards/Rewards";

    struct Sector {
        std::uint32_t color = 0;  // 0xRRGGBB
        int value = 0;
    };
    std::vector<int> daily;        // seven days
    std::vector<Sector> roulette;  // eight sectors

    // nullopt with the refusal in `error`.
    static std::optional<RewardData> Read(std::string_view text, std::string& error);
    static std::optional<std::uint32_t> ParseColor(std::string_view text);
};
