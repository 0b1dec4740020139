/*
 * Checks the template catalogue from two sides. The real data under assets/data must load and give
 * the expected kinds, hit counts, features and covered cells, while a broken template must make
 * Load return false with a telling message. The first side shares the catalogue that RealCatalogue
 * loads once, and the second builds a small folder tree of its own for each case.
 */
#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "tests/support/TempFolder.h"
#include "tests/tools/levels/Fixtures.h"
#include "tools/levels/design/Catalogue.h"
#include "tools/levels/design/Painter.h"

namespace {

TEST(Catalogue, ReadsKindsHitsAndCoveredCells) {
    const levels::Catalogue& c = RealCatalogue();
    ASSERT_TRUE(c.Find("block_steel"));
    EXPECT_TRUE(c.Find("block_steel")->isSteel);
    EXPECT_EQ(c.Find("block_red")->hits, 1);
    EXPECT_EQ(c.Find("block_red_hp4")->hits, 4);
    EXPECT_EQ(c.Find("block_radioactive")->feature, levels::Feature::Radioactive);
    const auto* turel = c.Find("item_turel");
    ASSERT_TRUE(turel);
    EXPECT_TRUE(turel->isItem && turel->isTurret);
    // A board stores a turret only at its anchor; the other three cells it covers come from this
    // list.
    EXPECT_EQ(turel->cells.size(), 4u);
    const auto* crystal = c.Find("item_crystall");
    ASSERT_TRUE(crystal);
    EXPECT_FALSE(crystal->isTurret);
    EXPECT_EQ(crystal->hits, 50);
    // Every block the painter can name exists.
    for (char colour : std::string("ROYGCBPK"))
        for (int hits = 1; hits <= 4; ++hits)
            EXPECT_TRUE(c.Find(levels::Painter::BlockName(colour, hits)))
                << levels::Painter::BlockName(colour, hits);
}

TEST(Catalogue, RefusesATemplateItCannotUse) {
    struct Case {
        const char* file;
        const char* text;
        const char* complaint;
    };
    const Case cases[] = {
        {"Item/item_bad.json", "{\"cells\":[[0,0]],\"turel\":{\"isTurel\":true},\"crystall\":{}}",
         "exactly one"},
        {"Item/item_bad.json", "{\"cells\":[[1,0]],\"crystall\":{}}", "does not cover its own cell"},
        {"Block/steel.json", "{\"isSteel\":true}", "must start with \"block_\""},
        {"Block/block_x.json", "[1,2", "block_x.json"},
    };
    for (const Case& k : cases) {
        // A fresh folder for each case: two cases write the same file name, and a bad file left
        // behind could cause the next refusal.
        TempFolder dir;
        // Both folders exist though only one gets a file, so a missing folder cannot be the
        // complaint.
        ASSERT_TRUE(eng::Files::CreateFolders(dir / "Block"));
        ASSERT_TRUE(eng::Files::CreateFolders(dir / "Item"));
        ASSERT_TRUE(eng::Files::WriteText(dir / k.file, k.text));
        levels::Catalogue c;
        std::string error;
        EXPECT_FALSE(c.Load(dir.Path(), error)) << k.file;
        EXPECT_NE(error.find(k.complaint), std::string::npos) << error;
    }
}

}  // namespace
