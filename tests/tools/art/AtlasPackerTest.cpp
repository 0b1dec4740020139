/*
 * Feeds lists of sprite sizes to AtlasPacker::Pack and checks the page sizes, the placements and
 * the error text that come back. Layouts that should succeed go through ExpectLaidOutCleanly,
 * which joins placements and sizes by index and then compares sprites that share a page. Refusals
 * are judged by a non-empty error alone, and repeatability by packing one list twice.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tools/art/AtlasPacker.h"
#include "tools/art/Rng.h"

namespace art {
namespace {

struct Rect {
    int page, x, y, w, h;
};

std::vector<Rect> Rects(const PackResult& r, const std::vector<PackSize>& sizes) {
    std::vector<Rect> out;
    // Placement i must belong to size i, so the packer has to keep the input order in its result.
    for (size_t i = 0; i < sizes.size(); ++i) {
        out.push_back({r.placements[i].page, r.placements[i].x, r.placements[i].y, sizes[i].w, sizes[i].h});
    }
    return out;
}

// Sprites must sit inside their page and keep 2 * Margin px clear of each other (extrusion + padding).
void ExpectLaidOutCleanly(const PackResult& r, const std::vector<PackSize>& sizes, int maxSize) {
    // A fatal assertion leaves only this helper, not the test that called it. It comes first
    // because the placements are indexed right after it.
    ASSERT_TRUE(r.error.empty()) << r.error;
    const std::vector<Rect> rects = Rects(r, sizes);
    for (const PackSize& page : r.pages) {
        EXPECT_LE(page.w, maxSize);
        EXPECT_LE(page.h, maxSize);
    }
    const int m = AtlasPacker::Margin;
    for (size_t i = 0; i < rects.size(); ++i) {
        const Rect& a = rects[i];
        // Asserted rather than expected: the page number indexes r.pages below.
        ASSERT_GE(a.page, 0);
        ASSERT_LT(a.page, static_cast<int>(r.pages.size()));
        EXPECT_GE(a.x, m) << i;
        EXPECT_GE(a.y, m) << i;
        EXPECT_LE(a.x + a.w + m, r.pages[a.page].w) << i;
        EXPECT_LE(a.y + a.h + m, r.pages[a.page].h) << i;
        for (size_t j = i + 1; j < rects.size(); ++j) {
            const Rect& b = rects[j];
            if (a.page != b.page) continue;
            // A gap along one axis is enough. With a margin of 2, a sprite at x = 10 that is 20
            // wide lets its neighbour start at 34 or later, whatever their rows.
            const bool apart = a.x + a.w + 2 * m <= b.x || b.x + b.w + 2 * m <= a.x ||
                               a.y + a.h + 2 * m <= b.y || b.y + b.h + 2 * m <= a.y;
            EXPECT_TRUE(apart) << "sprites " << i << " and " << j << " overlap or touch";
        }
    }
}

TEST(AtlasPacker, MixedSizesDoNotOverlapAndStayInside) {
    Rng rng(42);
    std::vector<PackSize> sizes;
    for (int i = 0; i < 300; ++i) sizes.push_back({8 + rng.Below(180), 8 + rng.Below(120)});
    sizes.push_back({640, 1424});  // a tall backdrop among small sprites
    sizes.push_back({1080, 180});
    const PackResult r = AtlasPacker(2048).Pack(sizes);
    ExpectLaidOutCleanly(r, sizes, 2048);
}

TEST(AtlasPacker, OverflowOpensAnotherPage) {
    // Four 600 px squares cannot share one 1024 px page.
    const std::vector<PackSize> sizes(4, PackSize{600, 600});
    const PackResult r = AtlasPacker(1024).Pack(sizes);
    ExpectLaidOutCleanly(r, sizes, 1024);
    EXPECT_EQ(r.pages.size(), 4u);
}

TEST(AtlasPacker, AFewSpritesGoOnANarrowPageRatherThanTheTopOfAWideOne) {
    // 2048 wide: one 1024 x 1008 page; 512 wide: the small one under the tall one, half the pixels.
    const std::vector<PackSize> sizes{{500, 1000}, {200, 100}};
    const PackResult r = AtlasPacker(2048).Pack(sizes);
    ExpectLaidOutCleanly(r, sizes, 2048);
    ASSERT_EQ(r.pages.size(), 1u);
    EXPECT_EQ(r.pages[0].w, 512);
    // The heights add up to 1100. The other 20 px must hold the margin above, the double margin
    // between and the margin below.
    EXPECT_EQ(r.pages[0].h, 1120);
}

TEST(AtlasPacker, RefusesWhatCannotFitAnyPage) {
    // A full-width sprite leaves no room for margins, nor does 2046 px of height. The last case
    // shows that one bad size fails the whole list.
    const std::vector<std::vector<PackSize>> cases{
        {{2048, 10}}, {{10, 2046}}, {{0, 10}}, {{16, 16}, {-1, 4}}};
    for (const auto& sizes : cases) {
        const PackResult r = AtlasPacker(2048).Pack(sizes);
        EXPECT_FALSE(r.error.empty()) << sizes[0].w << "x" << sizes[0].h;
    }
}

TEST(AtlasPacker, SameInputSamePlacement) {
    std::vector<PackSize> sizes;
    Rng rng(7);
    for (int i = 0; i < 120; ++i) sizes.push_back({4 + rng.Below(100), 4 + rng.Below(100)});
    const PackResult a = AtlasPacker().Pack(sizes), b = AtlasPacker().Pack(sizes);
    ASSERT_EQ(a.placements.size(), b.placements.size());
    for (size_t i = 0; i < a.placements.size(); ++i) {
        EXPECT_EQ(a.placements[i].x, b.placements[i].x);
        EXPECT_EQ(a.placements[i].y, b.placements[i].y);
        EXPECT_EQ(a.placements[i].page, b.placements[i].page);
    }
}

}  // namespace
}  // namespace art
