/*
 * Checks the path from drawn sprites to atlas pages. Small sets drawn with cairo go through the
 * builder, and single pixels, placements and page groups are read back from the atlas. The naming
 * rules that choose a page group and number a frame series are tested on their own, and at the end
 * the full catalogue is rendered twice and compared.
 */
#include <gtest/gtest.h>

#include "tools/art/ArtCatalog.h"
#include "tools/art/AtlasBuilder.h"
#include "tools/art/PageGroups.h"

namespace art {
namespace {

// A 4 x 2 sprite: left half opaque red, right half clear, one half-transparent green pixel.
SpriteSet SmallSet() {
    SpriteSet set;
    // Columns 0 and 1 are red in both rows and the green pixel is at (3, 0), which leaves column 2
    // and pixel (3, 1) clear.
    set.Add("probe", 4, 2, [](cairo_t* cr, int, int) {
        cairo_set_source_rgba(cr, 1, 0, 0, 1);
        cairo_rectangle(cr, 0, 0, 2, 2);
        cairo_fill(cr);
        cairo_set_source_rgba(cr, 0, 1, 0, 0.5);
        cairo_rectangle(cr, 3, 0, 1, 1);
        cairo_fill(cr);
    });
    return set;
}

TEST(AtlasBuilder, StraightAlphaExtrudedEdgesAndBledColour) {
    Atlas atlas;
    std::string error;
    const SpriteSet set = SmallSet();
    ASSERT_TRUE(AtlasBuilder::Build(set, atlas, error)) << error;
    const RgbaImage& page = atlas.pages.at(0);
    // The placement points at the sprite's own top left pixel, so the extruded ring starts at p.x
    // - 1 and p.y - 1.
    const Placement p = atlas.placements.at(0);

    const uint8_t* red = page.At(p.x, p.y);
    EXPECT_EQ(red[0], 255);
    EXPECT_EQ(red[1], 0);
    EXPECT_EQ(red[3], 255);
    // Half alpha stays full green in straight alpha.
    const uint8_t* green = page.At(p.x + 3, p.y);
    // Cairo stores colour multiplied by alpha, so this pixel is drawn with green near 128; only
    // dividing by its alpha brings it back to 255.
    EXPECT_EQ(green[1], 255);
    // Half of 255 is 127.5, so the tolerance of 1 allows rounding either way.
    EXPECT_NEAR(green[3], 128, 1);
    // Extrusion repeats the edge one pixel outwards, on every side.
    EXPECT_EQ(page.At(p.x - 1, p.y)[3], 255);
    EXPECT_EQ(page.At(p.x - 1, p.y - 1)[0], 255);
    EXPECT_EQ(page.At(p.x, p.y + 2)[3], 255);
    // The sprite is 4 wide, so x + 4 is the ring's column and repeats the green pixel with its
    // half alpha.
    EXPECT_NEAR(page.At(p.x + 4, p.y)[3], 128, 1);
    // A clear pixel beside red takes red's colour, so filtering never darkens the edge.
    const uint8_t* clear = page.At(p.x + 2, p.y + 1);
    EXPECT_EQ(clear[3], 0);
    // Only a lower bound: the green pixel touches this one diagonally, so the bled colour need not
    // be pure red.
    EXPECT_GT(clear[0], 100);
    // Outside the sprite's extruded ring the page stays empty.
    EXPECT_EQ(page.At(p.x - 2, p.y)[3], 0);
}

TEST(AtlasBuilder, RefusesASetWithErrors) {
    SpriteSet set = SmallSet();
    // A name already taken is refused even at another size, and so is a zero width on the next
    // line; each refusal adds one error to the set.
    EXPECT_FALSE(set.Add("probe", 2, 2, [](cairo_t*, int, int) {}));
    EXPECT_FALSE(set.Add("empty", 0, 2, [](cairo_t*, int, int) {}));
    EXPECT_EQ(set.Errors().size(), 2u);
    Atlas atlas;
    std::string error;
    // The valid first sprite does not save the build: one recorded error fails the whole set, and
    // the message names the sprite.
    EXPECT_FALSE(AtlasBuilder::Build(set, atlas, error));
    EXPECT_NE(error.find("probe"), std::string::npos);
}

TEST(AtlasBuilder, EachPageGroupHasPagesOfItsOwn) {
    SpriteSet set;
    const auto fill = [](cairo_t* cr, int, int) { cairo_paint(cr); };
    // The groups are interleaved on purpose: play and boss_03 each come back after another group,
    // and must rejoin their first page instead of opening a second.
    for (const char* name : {"block_red", "boss_03_hull", "ui_button", "boss_03_core", "ball", "boss_glow"})
        set.Add(name, 8, 8, fill);
    Atlas atlas;
    std::string error;
    ASSERT_TRUE(AtlasBuilder::Build(set, atlas, error)) << error;
    ASSERT_EQ(atlas.pages.size(), atlas.pageGroups.size());
    for (size_t i = 0; i < set.Sprites().size(); ++i) {
        const std::string& name = set.Sprites()[i].name;
        // Placements run parallel to the set's sprites, and page groups parallel to the pages, so
        // one index leads from a sprite to its group.
        EXPECT_EQ(atlas.pageGroups.at(atlas.placements[i].page), PageGroupOf(name)) << name;
    }
    // play, boss_03, menu, boss: one page each, in the order the groups first come.
    EXPECT_EQ(atlas.pageGroups, (std::vector<std::string>{"play", "boss_03", "menu", "boss"}));
}

TEST(PageGroups, SpritesShownTogetherShareAGroup) {
    // The close pairs matter most: a numbered boss has its own group while other boss_ names share
    // one, ui_journal_row leaves the menu group that ui_journal stays in, and "boss" inside
    // hud_boss_icon does not count.
    const std::pair<const char*, const char*> cases[] = {
        {"backdrop_start", "start"},
        {"ui_logo", "start"},
        {"backdrop_map", "map"},
        {"map_planet_03", "map"},
        {"ui_level_boss", "map"},
        {"backdrop_main", "map"},
        {"backdrop_gameplay", "backdrop"},
        {"backdrop_boss_nebula", "backdrop"},
        {"backdrop_stars_near_strip", "play"},
        {"boss_01_hull", "boss_01"},
        {"boss_11_arm_00", "boss_11"},
        {"boss_glow", "boss"},
        {"boss_stone_2", "boss"},
        {"hud_boss_icon", "play"},
        {"ui_wheel_hub", "rewards"},
        {"ui_daily_box", "rewards"},
        {"ui_journal_row", "journal"},
        {"ui_journal", "menu"},
        {"ui_roulette_glow", "menu"},
        {"ui_button", "menu"},
        {"block_swarm", "play"},
        {"swarm_red_00", "play"},
        {"fx_explosion_03", "play"},
    };
    for (const auto& [name, group] : cases) EXPECT_EQ(PageGroupOf(name), group) << name;
}

TEST(SpriteSet, FrameSeriesAreNumberedFromZeroWithTwoDigits) {
    SpriteSet set;
    // Eleven frames run from 00 to 10, which covers both the padded numbers and the first one that
    // needs two digits.
    set.AddSeries("fx", 11, 2, 2, [](cairo_t*, int, int, int, double) {});
    EXPECT_TRUE(set.Find("fx_00"));
    EXPECT_TRUE(set.Find("fx_10"));
    EXPECT_FALSE(set.Find("fx_11"));
}

// The same sources must give the same pixels on every build.
TEST(ArtCatalog, RenderingTwiceGivesIdenticalPixels) {
    const SpriteSet a = BuildAll(), b = BuildAll();
    ASSERT_TRUE(a.Errors().empty()) << a.Errors().front();
    // Has to stop the test on a mismatch, because the loop indexes both sets by the size of the
    // first.
    ASSERT_EQ(a.Sprites().size(), b.Sprites().size());
    for (size_t i = 0; i < a.Sprites().size(); ++i) {
        EXPECT_EQ(a.Sprites()[i].name, b.Sprites()[i].name);
        // Compared inside EXPECT_TRUE so that a failure prints the sprite's name and not its pixel
        // data.
        EXPECT_TRUE(a.Sprites()[i].pixels == b.Sprites()[i].pixels) << a.Sprites()[i].name;
    }
}

}  // namespace
}  // namespace art
