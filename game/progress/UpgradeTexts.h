#pragma once
// The upgrade screen's words, by the keys the screen asks for ("menu.upgrade", "<id>.title",
// "<id>.description", "hp", "sec.short", "max.upgrade", ...). One table, so the localization
// can take them over key by key.
#include <string>
#include <string_view>

namespace UpgradeTexts {
// The text of `key`; the key itself when the table has none.
std::string Get(std::string_view key);
}  // namespace UpgradeTexts
