#pragma once

#include <string>

namespace art {

class SpriteSet;

// One PNG with every sprite (optionally only names starting with one of
// the comma-separated `prefix` list) on a checkerboard,
// each labelled with its name and size; large sprites are shown scaled down, `zoom` enlarges all.
bool WriteContactSheet(const SpriteSet& set, const std::string& path, const std::string& prefix,
                       std::string& error, double zoom = 1.0);

}  // namespace art
