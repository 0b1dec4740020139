#pragma once
// The words of the crystal shop and the free-crystals window, by the keys they ask for
// ("menu.shop", "no.money", "no.ads", "<boost>.shop", ...), from the language files.
#include <string>
#include <string_view>

namespace ShopTexts {
// The text of `key` in the current language; the key itself when it has none.
std::string Get(std::string_view key);
}  // namespace ShopTexts
