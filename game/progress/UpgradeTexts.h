#pragma once
// The upgrade screen's words, by the keys the screen asks for ("menu.upgrade", "<id>.title",
// "<id>.description", "hp", "sec.short", "max.upgrade", ...), from the language files.
#include <string>
#include <string_view>

namespace UpgradeTexts {
// The text of `key` in the current language; the key itself when it has none.
std::string Get(std::string_view key);
}  // namespace UpgradeTexts
