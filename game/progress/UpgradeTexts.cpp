#include "game/progress/UpgradeTexts.h"

#include "game/ui/Localization.h"

// The words live in the language files now; the table's keys are theirs.
std::string UpgradeTexts::Get(std::string_view key) { return Localization::Get(key); }
