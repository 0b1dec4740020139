#pragma once

#include <string>

namespace art {

class SpriteSet;

// Three 720 x 1280 screens side by side at real sizes: the loading screen (backdrop, logo, progress
// bar, start button), the main menu, and the main menu dimmed under a modal panel.
bool WriteSampleMenu(const SpriteSet& set, const std::string& path, std::string& error);

}  // namespace art
