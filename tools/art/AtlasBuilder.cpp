/*
 * Turns a sprite set into atlas pages and writes them to disk with their index. Build sorts the
 * sprites into page groups, packs each group by itself, and only then copies the pixels, because
 * placements must be final before anything is drawn. Write takes the finished atlas with the same
 * set, since placements are matched to sprites by position. Both stop at the first error, return
 * false and leave the reason in `error`.
 */
#include "tools/art/AtlasBuilder.h"

#include <cstring>
#include <filesystem>

#include "tools/art/IndexWriter.h"
#include "tools/art/PageGroups.h"
#include "tools/art/QoiFile.h"

namespace art {
namespace {

// Repeats the outermost pixels one step outwards, so the page must have at least 1 px free on
// every side of the sprite.
void Extrude(RgbaImage& page, int x, int y, int w, int h) {
    for (int row = y; row < y + h; ++row) {
        std::memcpy(page.At(x - 1, row), page.At(x, row), 4);
        std::memcpy(page.At(x + w, row), page.At(x + w - 1, row), 4);
    }
    // Copies w + 2 pixels, including the side columns written just above, which fills the corners
    // too. The columns therefore have to come first.
    std::memcpy(page.At(x - 1, y - 1), page.At(x - 1, y), static_cast<size_t>(w + 2) * 4);
    std::memcpy(page.At(x - 1, y + h), page.At(x - 1, y + h - 1), static_cast<size_t>(w + 2) * 4);
}

// Gives fully transparent pixels the mean colour of their visible neighbours (a few rings deep).
void BleedColour(RgbaImage& page, int x0, int y0, int w, int h) {
    std::vector<uint8_t> known(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) known[static_cast<size_t>(y) * w + x] = page.At(x0 + x, y0 + y)[3] > 0;
    // Newly coloured pixels are noted here and count only from the next pass. Otherwise colour
    // would run along the scan direction within one pass instead of growing ring by ring.
    std::vector<uint8_t> next = known;
    for (int pass = 0; pass < 4; ++pass) {
        bool changed = false;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                if (known[static_cast<size_t>(y) * w + x]) continue;
                int sum[3] = {0, 0, 0}, n = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        // Looks only inside the rectangle, so the colour of a neighbouring sprite
                        // cannot get in.
                        if (nx < 0 || ny < 0 || nx >= w || ny >= h ||
                            !known[static_cast<size_t>(ny) * w + nx])
                            continue;
                        const uint8_t* p = page.At(x0 + nx, y0 + ny);
                        sum[0] += p[0], sum[1] += p[1], sum[2] += p[2], ++n;
                    }
                if (n == 0) continue;
                uint8_t* d = page.At(x0 + x, y0 + y);
                // Sets the colour and leaves alpha at 0, so the pixel stays invisible. The mean is
                // cut to a whole number: 100 and 201 give 150.
                for (int c = 0; c < 3; ++c) d[c] = static_cast<uint8_t>(sum[c] / n);
                next[static_cast<size_t>(y) * w + x] = 1;
                changed = true;
            }
        }
        known = next;
        if (!changed) break;
    }
}

}  // namespace

// Returns before touching the atlas if the set has errors. A group that cannot be packed leaves
// the atlas partly filled, so it must not be used after false.
bool AtlasBuilder::Build(const SpriteSet& set, Atlas& atlas, std::string& error, int maxSize) {
    if (!set.Errors().empty()) {
        error = set.Errors().front();
        return false;
    }
    // Groups in the order their first sprite comes in the set, so the pages come out the same on
    // every build.
    std::vector<std::string> groups;
    std::vector<size_t> groupOf;
    for (const Sprite& s : set.Sprites()) {
        const std::string group = PageGroupOf(s.name);
        size_t g = 0;
        while (g < groups.size() && groups[g] != group) ++g;
        if (g == groups.size()) groups.push_back(group);
        groupOf.push_back(g);
    }
    atlas.pages.clear();
    atlas.pageGroups.clear();
    // Sized in advance, because the groups fill it out of order, each at its sprites' own
    // positions in the set.
    atlas.placements.assign(set.Sprites().size(), {});
    for (size_t g = 0; g < groups.size(); ++g) {
        std::vector<PackSize> sizes;
        std::vector<size_t> members;
        for (size_t i = 0; i < set.Sprites().size(); ++i) {
            if (groupOf[i] != g) continue;
            // `sizes` and `members` grow together, so the packer's k-th placement belongs to
            // sprite members[k].
            sizes.push_back({set.Sprites()[i].width, set.Sprites()[i].height});
            members.push_back(i);
        }
        PackResult packed = AtlasPacker(maxSize).Pack(sizes);
        if (!packed.error.empty()) {
            // The packer numbers sprites within the group it was given, so the number means little
            // without the group's name.
            error = groups[g] + ": " + packed.error;
            return false;
        }
        const int firstPage = static_cast<int>(atlas.pages.size());
        for (const PackSize& size : packed.pages) {
            atlas.pages.emplace_back(size.w, size.h);
            atlas.pageGroups.push_back(groups[g]);
        }
        for (size_t k = 0; k < members.size(); ++k) {
            Placement p = packed.placements[k];
            // The packer counts pages from 0 for each group. If earlier groups took 2 pages, this
            // group's page 0 becomes page 2 of the atlas.
            p.page += firstPage;
            atlas.placements[members[k]] = p;
        }
    }
    for (size_t i = 0; i < set.Sprites().size(); ++i) {
        const Sprite& s = set.Sprites()[i];
        const Placement& p = atlas.placements[i];
        RgbaImage& page = atlas.pages[p.page];
        // The order is fixed: the edge is copied from pixels already in straight alpha, and the
        // bleed starts from the sprite with its new border, hence the rectangle 1 px larger on
        // each side. Colour under zero alpha can only be kept in straight alpha.
        UnpremultiplyInto(s.pixels.data(), s.width, s.height, page, p.x, p.y);
        Extrude(page, p.x, p.y, s.width, s.height);
        BleedColour(page, p.x - 1, p.y - 1, s.width + 2, s.height + 2);
    }
    return true;
}

// Writes the pages first, then clears old ones, and writes the index last, so a page that fails to
// write leaves the earlier index as it was.
bool AtlasBuilder::Write(const SpriteSet& set, const Atlas& atlas, const std::string& dir,
                         std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) {
        error = "cannot create " + dir + ": " + ec.message();
        return false;
    }
    for (size_t i = 0; i < atlas.pages.size(); ++i) {
        if (!WriteQoi(dir + "/" + AtlasFileName(i), atlas.pages[i], error)) return false;
    }
    // Pages beyond the current count are left-overs of a larger earlier build, and PNG pages
    // are left-overs of builds before the atlases became QOI.
    std::vector<fs::path> stale;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir, ec)) {
        const std::string name = entry.path().filename().string();
        const fs::path ext = entry.path().extension();
        // Touches only names that start with "atlas_" and have one of the two picture endings, so
        // atlas.json and other files in the folder stay.
        if (name.rfind("atlas_", 0) != 0 || (ext != ".png" && ext != ".qoi")) continue;
        bool current = false;
        for (size_t i = 0; i < atlas.pages.size() && !current; ++i) current = name == AtlasFileName(i);
        // Paths are collected first and removed after the loop, so the folder does not change
        // while it is being listed.
        if (!current) stale.push_back(entry.path());
    }
    for (const fs::path& path : stale) fs::remove(path, ec);
    return WriteIndex(set, atlas, dir + "/atlas.json", error);
}

}  // namespace art
