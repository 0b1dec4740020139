#pragma once
// The upgrade table: for each upgrade of the screen (in row order) its id, icon, the price of
// the first level and the value before it, then per level the value it gives and the price of
// the level after it. Read from "UpgradeData.json" of the packaged assets by the strict reader:
// a bad entry refuses the whole table, naming the file, the entry and the key.
//
// price[n - 1] is what level n + 1 costs once level n is owned; param[n - 1] is the value at
// level n. Both lists are as long as the row has levels, so the last price (the one after the
// top level) is never paid: the screen shows the row as complete instead.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct UpgradeDataPart {
    std::string ID;    // also the profile key of the row's level
    std::string icon;  // sprite name
    int priceStart = 0;
    float paramStart = 0;
    std::vector<int> price;
    std::vector<float> param;

    int MaxLevel() const { return static_cast<int>(param.size()); }
};

struct UpgradeData {
    static constexpr const char* File = "UpgradeData.json";

    std::vector<UpgradeDataPart> data;

    // The first part with this id, or none.
    const UpgradeDataPart* Find(std::string_view id) const;
    // nullopt with the reader's message in `error` when anything is wrong.
    static std::optional<UpgradeData> Read(std::string_view text, std::string& error);
};
