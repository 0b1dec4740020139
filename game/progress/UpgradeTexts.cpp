#include "game/progress/UpgradeTexts.h"

#include <utility>

#include "game/ui/Localization.h"

namespace {

constexpr std::pair<std::string_view, std::string_view> English[] = {
    {"menu.upgrade", "UPGRADES"},
    {"max.upgrade", "MAX"},
    {"no.money", "Not enough crystals"},
    {"hp", "energy"},
    {"sec.short", "s"},
    {"hp.description", "Restores"},
    {"time.description", "Lasts"},
    {"rocket.description", "Maximum"},
    {"health_player.title", "Armour"},
    {"health_player.description", "More health points for the paddle."},
    {"laser_player.title", "Laser"},
    {"laser_player.description", "The laser boost burns for longer."},
    {"medkit_player.title", "Medkit"},
    {"medkit_player.description", "A medkit repairs more of the paddle."},
    {"shield_player.title", "Paddle shield"},
    {"shield_player.description", "The paddle's dome lasts longer."},
    {"shield_ball.title", "Ball shield"},
    {"shield_ball.description", "The ball barrier lasts longer."},
};

}  // namespace

std::string UpgradeTexts::Get(std::string_view key) {
    // The language files win once they have the key; this table is the English until then.
    if (std::string text = Localization::Get(key); text != key) return text;
    for (const auto& [k, text] : English)
        if (k == key) return std::string(text);
    return std::string(key);
}
