#pragma once

#include <string>
#include <vector>

namespace art {

struct PackSize {
    int w = 0, h = 0;
};

struct Placement {
    int page = -1;
    int x = 0, y = 0;  // top-left of the sprite's own pixels (inside its padded slot)
};

struct PackResult {
    std::vector<Placement> placements;  // one per input, same order
    std::vector<PackSize> pages;        // size of each atlas page
    std::string error;                  // empty on success
};

// Skyline packer; each set is tried on pages of every power-of-two width and packed on the
// fewest, smallest pages. Every sprite gets a slot `Margin` px larger on each side: 1 px of extruded edge
// and then clear space, so two sprites are at least 2 px apart beyond their extrusions.
class AtlasPacker {
public:
    static constexpr int Margin = 2;

    explicit AtlasPacker(int maxSize = 2048) : maxSize(maxSize) {}
    PackResult Pack(const std::vector<PackSize>& sizes) const;

private:
    int maxSize;
};

}  // namespace art
