// Hits and breaks by block kind, the radioactive drip, the glitch replacement, blasts, and the
// counters they keep.
#include "tests/game/board/BoardFixture.h"

namespace {

// These tests call Hit directly instead of flying a ball, so the damage and the flag for ignoring
// steel are whatever the test passes. The block counter and the score are class-wide, and the
// score adds up over all the blocks a test breaks on one board.
class BlockKindsTest : public BoardFixture {
protected:
    // The number of walls sets the starting hp: three walls give hp 3. `n` must be 0 to 3, since
    // the index is not checked. The strings are literals, so the returned pointer stays valid.
    const char* Stages(int n) {
        static const char* walls[] = {R"({"walls": []})", R"({"walls": ["a"]})", R"({"walls": ["a", "b"]})",
                                      R"({"walls": ["a", "b", "c"]})"};
        return walls[n];
    }
};

TEST_F(BlockKindsTest, SteelTakesOnlyHitsThatIgnoreSteel) {
    Board(3, 1);
    BlockComp* steel = Template("block_steel", R"({"isSteel": true})");
    BlockComp* b = Place(1, 0, *steel);
    EXPECT_EQ(Manager::BlockCounter, 0) << "steel is not counted";
    b->Hit(1, false);  // a normal ball
    EXPECT_EQ(b->hp, 0);
    EXPECT_EQ(b->add->color.a, 0) << "no flash";
    EXPECT_TRUE(b->obj->ActiveSelf());
    EXPECT_EQ(LocationManager::Score, 0);
    // The hp was already 0 after the normal hit, so it is the second argument that decides whether
    // steel gives way.
    b->Hit(3, true);  // a fire ball breaks it
    EXPECT_FALSE(b->obj->ActiveSelf());
    EXPECT_TRUE(manager->Cell(1, 0)->IsFree());
    EXPECT_EQ(Manager::BlockCounter, 0);
    EXPECT_EQ(LocationManager::Score, 10) << "removed steel scores too";

    // A normal ball on a frozen cell deals 100 and ignores steel.
    BlockComp* again = Place(0, 0, *steel);
    // The ice only sets the scene here: the 100 damage and the flag are passed by hand on the next
    // line.
    manager->Cell(0, 0)->SetIce(true);
    again->Hit(100, true);
    EXPECT_FALSE(again->obj->ActiveSelf());
    EXPECT_EQ(LocationManager::Score, 20);
}

// Each round ends with the block broken, which leaves the single cell free for the next Place.
TEST_F(BlockKindsTest, ABlockOfNStagesTakesNPlusOneHitsAndShowsItsStage) {
    Board(1, 1);
    for (int n = 0; n <= 3; ++n) {
        BlockComp* b = Place(0, 0, *Template("block_" + std::to_string(n), Stages(n)));
        EXPECT_EQ(Manager::BlockCounter, 1);
        // For n = 3 the hits leave hp 2, 1 and 0, showing walls[2], walls[1] and walls[0]. A block
        // at hp 0 is still alive, and the hit after the loop breaks it. For n = 0 the loop is
        // skipped and that one hit is enough.
        for (int hit = 1; hit <= n; ++hit) {
            b->Hit(1, false);
            ASSERT_TRUE(b->obj->ActiveSelf()) << n << " stages, hit " << hit;
            EXPECT_EQ(b->hp, n - hit);
            EXPECT_EQ(b->hover->sprite, b->walls[static_cast<size_t>(n - hit)]);
            EXPECT_EQ(b->add->color.a, 1) << "the hit flash";
        }
        b->Hit(1, false);
        EXPECT_FALSE(b->obj->ActiveSelf()) << n << " stages";
        EXPECT_EQ(Manager::BlockCounter, 0);
    }
    // Four blocks at 10 each: hits that only take off a stage score nothing.
    EXPECT_EQ(LocationManager::Score, 40);
}

TEST_F(BlockKindsTest, AThreeStageBlockHitByFireIsOnItsLastStage) {
    Board(1, 1);
    BlockComp* b = Place(0, 0, *Template("block_hp3", Stages(3)));
    b->fireHit = true;
    // 3 - 3 leaves exactly 0, which is not yet broken; it takes a hit beyond 0 to remove the
    // block.
    b->Hit(3, true);
    EXPECT_EQ(b->hp, 0);
    EXPECT_TRUE(b->obj->ActiveSelf());
    EXPECT_EQ(b->hover->sprite, b->walls[0]);
    b->Hit(1, false);
    EXPECT_FALSE(b->obj->ActiveSelf());
}

TEST_F(BlockKindsTest, TheHitFlashFadesAtAddFader) {
    Board(1, 1);
    BlockComp* b = Place(0, 0, *Template("block_hp2", Stages(2)));
    b->Hit(1, false);
    Frames(10);  // 1/6 s at 3 per second: half gone
    // One frame fades 0.05, so the tolerance of 0.02 also catches a fade that is a single frame
    // off.
    EXPECT_NEAR(b->add->color.a, 0.5f, 0.02f);
    Frames(12);
    // After 22 frames the fade adds up to 1.1, more than the full alpha, so the exact 0 shows that
    // it stops there.
    EXPECT_EQ(b->add->color.a, 0);
}

TEST_F(BlockKindsTest, ALootBoxBrokenByFireAlwaysBlasts) {
    int blasts = 0, swarms = 0;
    for (unsigned seed = 1; seed <= 12; ++seed) {
        Board(2, 1, seed);
        BlockComp* box = Place(0, 0, *Template("block_lootbox", R"({"isLootbox": true})"));
        // The neighbour serves as the detector: a blast takes its hp from 3 to 2.
        BlockComp* plain = Place(1, 0, *Template("block_hp3", Stages(3)));
        box->fireHit = true;
        box->Hit(3, true);
        Frames(1);  // the blast hits at the end of the frame
        EXPECT_EQ(plain->hp, 2) << "seed " << seed;
    }
    // Without fire it is a coin toss between a blast and a swarm block.
    for (unsigned seed = 1; seed <= 24; ++seed) {
        Board(2, 1, seed);
        BlockComp* box = Place(0, 0, *Template("block_lootbox", R"({"isLootbox": true})"));
        BlockComp* plain = Place(1, 0, *Template("block_hp3", Stages(3)));
        box->Hit(1, false);
        Frames(1);
        (plain->hp == 2 ? blasts : swarms) += 1;
        EXPECT_FALSE(box->obj->ActiveSelf());
    }
    // Only the presence of both outcomes is checked, not their ratio. A swarm is counted by
    // elimination, whenever the neighbour was not hit.
    EXPECT_GT(blasts, 0);
    EXPECT_GT(swarms, 0);
}

TEST_F(BlockKindsTest, BlastsChainThroughTntAndLootBoxesAndBreakNoBlockTwice) {
    Board(6, 1);
    BlockComp* tnt = Template("block_tnt", R"({"isTNT": true})");
    BlockComp* plain = Template("block_plain", Stages(0));
    BlockComp* tough = Template("block_hp3", Stages(3));
    // Columns 0.9 apart: a blast box of 2.9 overlaps the blocks two columns to each side.
    BlockComp* a = Place(0, 0, *tnt);
    BlockComp* b = Place(1, 0, *tnt);
    BlockComp* c = Place(2, 0, *tnt);
    BlockComp* d = Place(3, 0, *plain);
    BlockComp* e = Place(4, 0, *tough);
    BlockComp* f = Place(5, 0, *tough);
    EXPECT_EQ(Manager::BlockCounter, 6);
    // The first blast reaches columns 1 and 2. Column 1 then reaches column 3, and column 2
    // reaches columns 3 and 4, so the plain block lies in two blasts but may count only once.
    // Column 5 is three columns from the nearest TNT.
    a->Hit(1, false);
    Frames(4);
    for (BlockComp* gone : {a, b, c, d}) EXPECT_FALSE(gone->obj->ActiveSelf());
    EXPECT_EQ(e->hp, 2) << "hit by the third TNT only: the plain block does not blast";
    EXPECT_EQ(f->hp, 3) << "out of every blast's reach";
    EXPECT_EQ(Manager::BlockCounter, 2) << "each broken block counted off once";
    EXPECT_EQ(LocationManager::Score, 40) << "each broken block scored once";
}

TEST_F(BlockKindsTest, TheGlitchBlockTurnsIntoAnotherBlockInItsCell) {
    Board(1, 1);
    BlockComp* glitch = Template("block_glitch", R"({"isGlitch": true})");
    // Called for its side effect: the template has to exist under the name that the glitch list
    // gives.
    Template("block_hp2", Stages(2));
    // With a single name in the list the replacement is the same whatever the random draw.
    manager->glitchBlock = {"block_hp2"};
    BlockComp* b = Place(0, 0, *glitch);
    EXPECT_GE(b->blinkTime, 5);
    EXPECT_LE(b->blinkTime, 15);
    b->Hit(1, false);
    Block& cell = *manager->Cell(0, 0);
    ASSERT_NE(cell.comp, nullptr);
    EXPECT_FALSE(cell.comp->isGlitch);
    EXPECT_EQ(cell.comp->hp, 2) << "the replacement is a fresh block of its own kind";
    EXPECT_EQ(cell.comp->add->color.a, 1) << "it shows up with a flash";
    EXPECT_EQ(cell.toCreate, nullptr);
    // The cell holds one counted block again, while the score has only the 10 for the broken
    // glitch block.
    EXPECT_EQ(Manager::BlockCounter, 1);
    EXPECT_EQ(LocationManager::Score, 10);
}

class RadioactiveTest : public BlockKindsTest {
protected:
    // A radioactive block of three stages on a column of four cells, with a drip clip of
    // four frames whose third lets go of the blob.
    BlockComp* Radioactive() {
        Board(1, 4);
        BlockComp* t = Template("block_radioactive", R"({"isRadioactiv": true, "walls": ["a", "b", "c"]})");
        // The release frame is counted from 0, so 2 means the third frame. The clip goes on the
        // template before Place sets up the block from it.
        t->controller = Clip(4, 2);
        return Place(0, 0, *t);
    }
};

TEST_F(RadioactiveTest, DripIntervalsHalveWithHitsExceptAtOneHitPointLeft) {
    BlockComp* b = Radioactive();
    EXPECT_EQ(b->radioactivTimerTMP, 3);
    // The hits leave hp 2, 1 and 0: the interval goes from 3 to 1.5, stays there at hp 1, then
    // halves to 0.75.
    const float expected[] = {1.5f, 1.5f, 0.75f};
    for (float interval : expected) {
        // Each hit sets this flag, so without the reset the third hit would count as one during a
        // drip and leave 1.5.
        b->isAnim = false;  // a hit during a drip leaves the interval alone
        b->Hit(1, false);
        EXPECT_FLOAT_EQ(b->radioactivTimerTMP, interval) << "hp " << b->hp;
        EXPECT_TRUE(b->isAnim) << "each hit starts a drip at once";
    }
}

TEST_F(RadioactiveTest, DripsOnlyOnceHitAfterTheLaunchWithTheCellsBelowFreeAndNotFrozen) {
    BlockComp* b = Radioactive();
    // The wait has to come before the clearing, or a drip under way could let go of a blob
    // afterwards and spoil the next count.
    auto clearBlobs = [this] {
        Frames(30);  // a drip under way finishes
        for (BulletRadioactiv* blob : manager->radioactivs) blob->Clear();
    };
    Manager::GameStarted = true;
    // Four seconds outlast the starting interval of 3 s, so an empty list is not just a timer
    // still running.
    Frames(4 * 60);
    EXPECT_TRUE(manager->radioactivs.empty()) << "locked until the first hit";

    Manager::GameStarted = false;
    b->Hit(1, false);
    EXPECT_TRUE(b->isAnim);
    Frames(3 * 60);
    EXPECT_TRUE(manager->radioactivs.empty()) << "the drip waits for the first ball's launch";
    Manager::GameStarted = true;
    Frames(10);
    EXPECT_EQ(ActiveBlobs(), 1) << "then lets go of its blob";
    clearBlobs();
    // Two seconds hold one interval of 1.5 s but not two, hence exactly one blob.
    Frames(2 * 60);  // the 1.5 s interval
    EXPECT_EQ(ActiveBlobs(), 1);
    clearBlobs();

    manager->Cell(0, 0)->SetIce(true);
    // Clears again after freezing, so that a drip begun before the ice is not counted against it.
    clearBlobs();
    Frames(3 * 60);
    EXPECT_EQ(ActiveBlobs(), 0) << "frozen";
    manager->Cell(0, 0)->SetIce(false);

    eng::Object& below = Occupy(0, 2);
    clearBlobs();
    Frames(3 * 60);
    EXPECT_EQ(ActiveBlobs(), 0) << "something two cells down";
    scene->Destroy(&below);
    Frames(2 * 60);
    EXPECT_GE(ActiveBlobs(), 1) << "free below again";
}

TEST_F(RadioactiveTest, TheBlobFallsFromTheBlocksDripPoint) {
    BlockComp* b = Radioactive();
    Manager::GameStarted = true;
    b->Hit(1, false);
    Frames(8);
    ASSERT_EQ(manager->radioactivs.size(), 1u);
    BulletRadioactiv* blob = manager->radioactivs[0];
    EXPECT_TRUE(blob->Falling());
    // The drop is measured from the drip point, not from where the blob is now, so it includes any
    // fall during the 8 frames before.
    const float start = b->bulletPoint->Position().y;
    Frames(30);
    EXPECT_LT(blob->parent->Position().y, start - 1) << "falls at its speed";
    EXPECT_NEAR(blob->parent->Position().x, b->bulletPoint->Position().x, 1e-4f);
}

}  // namespace
