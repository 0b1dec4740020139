#pragma once

#include <string>

namespace art {

class SpriteSet;
struct Atlas;

std::string AtlasFileName(size_t page);
// atlas.json: {"ppu", "atlases": [{"file", "width", "height", "group", "sprites": [{"name", "x", "y", "w",
// "h", "pivotX", "pivotY", "ppu"}]}]}; x, y top-left in image pixels, pivot with (0, 0) bottom-left.
bool WriteIndex(const SpriteSet& set, const Atlas& atlas, const std::string& path, std::string& error);

}  // namespace art
