#pragma once

#include <string>

namespace art {

class SpriteSet;

// A 720 x 1280 mock-up of a level: backdrop, border, HUD panel, rows of every block kind, paddle and
// ball, each at its in-game size (10 world units across the screen).
bool WriteSampleBoard(const SpriteSet& set, const std::string& path, std::string& error);

}  // namespace art
