#pragma once
// The words of the crystal shop and the free-crystals window, by the keys they ask for
// ("menu.shop", "no.money", "no.ads", "<boost>.shop", ...). One table, so the localization can
// take them over key by key.
#include <string>
#include <string_view>

namespace ShopTexts {
// The text of `key` from the language files, else from this screen's English table, else the
// key itself.
std::string Get(std::string_view key);
}  // namespace ShopTexts
