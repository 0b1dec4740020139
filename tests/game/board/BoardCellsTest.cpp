// The cells and the queries that pick them, on boards small enough to show each rule.
#include <set>

#include "tests/game/board/BoardFixture.h"

namespace {

class BoardCellsTest : public BoardFixture {};

TEST_F(BoardCellsTest, CellsOfAnElevenBySeventeenBoardSitAroundTheMapCentre) {
    Board(11, 17);
    struct Case {
        int x, y;
        eng::Vec2 local;
    } cases[] = {{0, 0, {-4.5f, 3.6f}},
                 {10, 0, {4.5f, 3.6f}},
                 {5, 8, {0, 0}},
                 {0, 16, {-4.5f, -3.6f}},
                 {10, 16, {4.5f, -3.6f}}};
    for (const Case& c : cases) {
        const eng::Vec2 p = manager->CellPosition(c.x, c.y);
        EXPECT_NEAR(p.x, c.local.x, 1e-5f) << c.x << "," << c.y;
        EXPECT_NEAR(p.y, c.local.y, 1e-5f) << c.x << "," << c.y;
        Block* cell = manager->Cell(c.x, c.y);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->GetObject().name, "[" + std::to_string(c.x) + "," + std::to_string(c.y) + "]");
        EXPECT_NEAR(cell->GetTransform().localPosition.x, c.local.x, 1e-5f);
        EXPECT_NEAR(cell->GetTransform().localPosition.y, c.local.y, 1e-5f);
    }
    // The grid and the row-major list are the same cells.
    EXPECT_EQ(manager->blocks.size(), 187u);
    EXPECT_EQ(manager->blocks[3 * 11 + 7], manager->Cell(7, 3));
    EXPECT_EQ(manager->Cell(11, 0), nullptr);
    EXPECT_EQ(manager->Cell(0, 17), nullptr);
    EXPECT_EQ(manager->pool.size(), 187u);
}

TEST_F(BoardCellsTest, FreeBlockPicksOnlyFreeCellsAndADestroyedCoverFreesItsCell) {
    Board(3, 2);
    for (int x = 0; x < 3; ++x) Occupy(x, 0);
    Occupy(0, 1);
    manager->Cell(1, 1)->toCreate = manager->toPool;  // a generated block on its way
    for (int i = 0; i < 20; ++i) EXPECT_EQ(manager->FreeBlock(), manager->Cell(2, 1));
    eng::Object& cover = Occupy(2, 1);
    EXPECT_EQ(manager->FreeBlock(), nullptr);
    scene->Destroy(&cover);
    Frames(1);
    EXPECT_TRUE(manager->Cell(2, 1)->IsFree());
    EXPECT_EQ(manager->FreeBlock(), manager->Cell(2, 1));
}

TEST_F(BoardCellsTest, GenBlockKeepsOutOfTheRadiusAndOffClaimedCells) {
    Board(5, 3);
    const eng::Vec2 center = manager->Cell(2, 1)->parent->Position();
    manager->Cell(0, 0)->vortex = true;
    manager->Cell(4, 0)->isCreate = true;
    Occupy(0, 2);
    const float radius = 2.0f;  // half of it (1.0) covers the centre cell and its four neighbours
    std::set<Block*> picked;
    for (int i = 0; i < 40; ++i) {
        Block* cell = manager->GenBlock(center, radius);
        if (!cell) break;
        EXPECT_GT(eng::Vec2::Distance(cell->parent->Position(), center), radius / 2);
        EXPECT_TRUE(cell->isCreate);
        EXPECT_FALSE(cell->vortex);
        EXPECT_TRUE(picked.insert(cell).second) << "a reserved cell was handed out again";
    }
    // Of the 15 cells: the centre, its 4 near neighbours, the vortex, the generated one and the
    // occupied one are never picked; the 7 others each once, then none.
    EXPECT_EQ(picked.size(), 7u);
    EXPECT_EQ(manager->GenBlock(center, radius), nullptr);
}

TEST_F(BoardCellsTest, VortexSpotsPairStackedFreeCells) {
    // Free cells with no free cell above or below: no spot, the centre back, nothing reserved.
    Board(3, 3);
    const eng::Vec2 far{100, 100};
    Occupy(0, 1);
    Occupy(1, 0);
    Occupy(1, 2);
    Occupy(2, 1);
    std::vector<Block*> target{manager->Cell(0, 0)};
    EXPECT_EQ(manager->VortexBlock(far, 0, target), far);
    EXPECT_TRUE(target.empty());
    for (Block* cell : manager->blocks) EXPECT_FALSE(cell->vortex);

    // One column: the top cell pairs only downwards, the bottom one only upwards.
    Board(1, 2);
    const eng::Vec2 top = manager->Cell(0, 0)->parent->Position();
    const eng::Vec2 bottom = manager->Cell(0, 1)->parent->Position();
    const eng::Vec2 border = (top + bottom) * 0.5f;
    for (unsigned seed = 1; seed <= 8; ++seed) {
        Board(1, 2, seed);
        const eng::Vec2 p = manager->VortexBlock(far, 0, target);
        EXPECT_NEAR(p.x, border.x, 1e-5f);
        EXPECT_NEAR(p.y, border.y, 1e-5f);
        ASSERT_EQ(target.size(), 2u);
        EXPECT_NE(target[0], target[1]);
        EXPECT_TRUE(manager->Cell(0, 0)->vortex && manager->Cell(0, 1)->vortex);
        // Reserved now: a second search finds nothing.
        std::vector<Block*> again;
        EXPECT_EQ(manager->VortexBlock(far, 0, again), far);
    }
}

TEST_F(BoardCellsTest, BossCloneAlwaysGivesFiveCellsMarkingEachWithTheCellBelow) {
    for (unsigned seed = 1; seed <= 10; ++seed) {
        Board(5, 4, seed);  // rows 0 to 2 may be picked; each pick marks the cell below too
        std::vector<Block*> spots = manager->BossClone();
        ASSERT_EQ(spots.size(), 5u);
        std::set<Block*> distinct;
        for (Block* spot : spots) {
            ASSERT_NE(spot, nullptr);
            EXPECT_LT(spot->y, 3) << "the last row has no cell below";
            EXPECT_TRUE(spot->marker);
            EXPECT_TRUE(manager->Cell(spot->x, spot->y + 1)->marker);
            distinct.insert(spot);
        }
        EXPECT_EQ(distinct.size(), 5u) << "a marked cell is not picked again";
        manager->ResetMarker();
        for (Block* cell : manager->blocks) EXPECT_FALSE(cell->marker);
    }
}

TEST_F(BoardCellsTest, CheckRadioactivLooksAtTheTwoCellsBelow) {
    Board(1, 4);
    Block& row0 = *manager->Cell(0, 0);
    Block& row2 = *manager->Cell(0, 2);
    Block& row3 = *manager->Cell(0, 3);
    EXPECT_TRUE(manager->CheckRadioactiv(row3)) << "the last row";
    EXPECT_TRUE(manager->CheckRadioactiv(row2));
    eng::Object& last = Occupy(0, 3);
    EXPECT_FALSE(manager->CheckRadioactiv(row2)) << "the second-to-last row depends on the last";
    EXPECT_TRUE(manager->CheckRadioactiv(row3));
    EXPECT_TRUE(manager->CheckRadioactiv(row0));
    Occupy(0, 2);
    EXPECT_FALSE(manager->CheckRadioactiv(row0)) << "the cell below the one below";
    manager->Cell(0, 2)->form.Reset();
    manager->Cell(0, 1)->toCreate = manager->toPool;
    EXPECT_FALSE(manager->CheckRadioactiv(row0)) << "the cell right below, claimed";
    (void)last;
}

TEST_F(BoardCellsTest, AFrozenCellThawsAfterIceTimerPlayingTheIceInAndOut) {
    Board(1, 1);
    manager->iceIn = Clip(3);
    manager->iceOut = Clip(2);
    BlockComp* t = Template("block_plain", R"({"walls": ["a", "b"]})");
    Place(0, 0, *t);
    Block& cell = *manager->Cell(0, 0);
    cell.SetIce(true);
    EXPECT_TRUE(cell.Ice());
    const auto& in = manager->iceIn->First()->sprites;
    EXPECT_EQ(cell.overlay->sprite, in.front());
    Frames(30);  // half a second: the ice-in clip is over, the last frame stays
    EXPECT_FALSE(cell.anim);
    EXPECT_EQ(cell.overlay->sprite, in.back());
    Frames(9 * 60);  // 9.5 s frozen
    EXPECT_TRUE(cell.Ice());
    Frames(40);  // past 10 s: the thaw plays
    EXPECT_FALSE(cell.Ice());
    EXPECT_TRUE(cell.anim || cell.overlay->sprite == nullptr);
    Frames(30);
    EXPECT_FALSE(cell.anim);
    EXPECT_EQ(cell.overlay->sprite, nullptr) << "a thawed cell shows no ice";
}

}  // namespace
