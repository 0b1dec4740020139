/*
 * Looks a shop text up in the language files first, then in a built-in English table, and falls
 * back on the key itself.
 */
#include "game/progress/ShopTexts.h"

#include <utility>

#include "game/ui/Localization.h"

namespace {

constexpr std::pair<std::string_view, std::string_view> English[] = {
    {"menu.shop", "SHOP"},
    {"no.money", "Not enough crystals"},
    {"no.ads", "No more free crystals for now"},
    {"ok", "OK"},
    {"buy", "BUY"},
    {"owned", "Owned"},
    {"BallShild.shop", "Ball shield"},
    {"PlayerShild.shop", "Paddle shield"},
    {"Laser.shop", "Laser"},
    {"Medkit.shop", "Medkit"},
    {"crystals.title", "FREE CRYSTALS"},
    {"crystals.offer", "Watch an advert for 5 crystals"},
    {"crystals.left", "Adverts left"},
    {"crystals.wait", "All used. Five more after 12 hours away from the game."},
    {"crystals.watch", "WATCH"},
    {"crystals.shop", "TO THE SHOP"},
};

}  // namespace

// Localization::Get hands back the key when it has no text, so a result equal to the key counts as
// missing. A language file text identical to its key therefore also falls through to the table.
std::string ShopTexts::Get(std::string_view key) {
    // The language files win once they have the key; this table is the English until then.
    if (std::string text = Localization::Get(key); text != key) return text;
    for (const auto& [k, text] : English)
        if (k == key) return std::string(text);
    return std::string(key);
}
