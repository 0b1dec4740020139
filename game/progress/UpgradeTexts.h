#pragma once
// The upgrade screen's words, by the keys the screen asks for ("menu.upgrade", "<id>.title",
// "<id>.description", "hp", "sec.short", "max.upgrade", ...). One table, so the localization
// can take them over key by key.
#include <string>
#include <string_view>

namespace UpgradeTexts {
// The text of `key` from the language files, else from this screen's English table, else the
// key itself.
std::string Get(std::string_view key);
}  // namespace UpgradeTexts
