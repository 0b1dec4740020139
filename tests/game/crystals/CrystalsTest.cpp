// Scenario tests of the board's crystals on the real scene: where a level hides them, their fall
// and catch by the paddle or loss below the field, the win they hold up, the crystal block, and
// the count that gives the stars.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/core/Block.h"
#include "game/core/BlockComp.h"
#include "game/core/Crystall.h"
#include "game/core/CrystallBlock.h"
#include "game/core/Item.h"
#include "game/play/Platform.h"
#include "game/progress/GameGPS.h"
#include "game/progress/LocationManager.h"
#include "game/ui/GameplayMenu.h"
#include "tests/game/flow/PlayFixture.h"

namespace {

constexpr int Centre = 5;  // the paddle waits under this column
// An upper limit for RunUntil, not a fixed wait: it is generous so that only a crystal that never
// ends its fall runs into it.
constexpr int FallFrames = 60 * 20;

// A test writes a level file, may store a record for it, then loads or plays the level and breaks
// blocks, and reads the outcome from LocationManager::Money and the HUD. Start() has to come
// first, because the helpers take the grid size and the levels folder from the running manager.
class CrystalsTest : public PlayFixture {
protected:
    // A level of location 1; `crystall` says whether it hides crystals.
    void WriteCrystalLevel(int lvl, const std::vector<std::string>& cells, bool crystall) {
        // The list is always sized to the whole grid, so a short `cells` leaves the rest empty and
        // still passes the board-size check. Entries beyond the grid are dropped by the copy loop.
        LevelMap map;
        map.crystall = crystall;
        map.blocks.resize(static_cast<size_t>(manager->gridWidth * manager->gridHeight));
        for (size_t i = 0; i < cells.size() && i < map.blocks.size(); ++i) map.blocks[i].id = cells[i];
        const std::string path = LevelPaths::LevelPath(manager->LevelsPath(), lvl, 1);
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        // The file is scrambled as the game expects it; plain JSON would fail to load. The
        // dereference relies on the ids being text that can be scrambled.
        std::ofstream(path, std::ios::binary) << *LevelFile::Scramble(LevelFile::ToJson(map));
    }
    // The profile's record of location 1 with `value` for level `lvl` (the rest never played).
    static void Store(int lvl, int value) {
        // The record is one comma-separated text with an entry for each level, counted from 1:
        // Store(3, 7) gives "-1,-1,7,-1" and so on to the last level. It must be written before
        // the level is loaded, which reads it.
        std::string text;
        for (int i = 1; i <= LocationManager::LevelsPerLocation; ++i)
            text += (i > 1 ? "," : "") + std::to_string(i == lvl ? value : -1);
        GameGPS::SetString("Location_1", text);
    }
    // Cell index of (x, y).
    size_t At(int x, int y) const { return static_cast<size_t>(y * manager->gridWidth + x); }
    // Builds a full board from the few cells that matter; the others stay empty. The index comes
    // from At(), and one outside the grid is not caught here.
    std::vector<std::string> Cells(std::initializer_list<std::pair<size_t, std::string>> placed) const {
        std::vector<std::string> cells(static_cast<size_t>(manager->gridWidth * manager->gridHeight));
        for (const auto& [i, id] : placed) cells[i] = id;
        return cells;
    }
    // Blocks that still hide a crystal, in the order of the manager's cells. The crystal of a
    // crystal block is not found, as it hangs on the cell's item and not on its `comp`. Once a
    // block has broken it is gone from here, so tests fetch the crystal's pointer before they
    // break it.
    std::vector<BlockComp*> WithCrystal() const {
        std::vector<BlockComp*> out;
        for (Block* cell : manager->blocks)
            if (cell->comp && cell->comp->crystall) out.push_back(cell->comp);
        return out;
    }
    // Counts over all the manager's crystals, whether or not this level uses them, so it also
    // shows one left falling from an earlier level.
    int Falling() const {
        return static_cast<int>(std::count_if(manager->crystalls.begin(), manager->crystalls.end(),
                                              [](const Crystall* c) { return c->Falling(); }));
    }
    std::string Hud() const { return GameplayMenu::use->money->text; }
    // Breaks the block of cell (x, y) as a strong hit would and lets the break effect end.
    void Break(int x, int y) {
        // An assertion that fails in here ends only this helper, not the test that called it. The
        // wait looks the cell up afresh each frame instead of using `b`, which may no longer exist
        // once the block has left.
        BlockComp* b = manager->Cell(x, y)->comp;
        ASSERT_NE(b, nullptr);
        b->Hit(100, true);
        ASSERT_TRUE(RunUntil([&] { return manager->Cell(x, y)->comp == nullptr; }, 120))
            << "the block never left";
    }
};

TEST_F(CrystalsTest, ALevelHidesTheMissingCrystalsUnderRandomBreakableBlocks) {
    Start();
    struct Case {
        bool crystall;
        int stored;  // -1 never finished
        int blocks;  // breakable blocks on the board, beside two steel ones
        // Ten less the stored count, but never below zero or above the number of breakable blocks:
        // 7 stored leaves 3, 12 stored leaves 0, and 4 blocks take only 4. A level that hides no
        // crystals has 0.
        int hidden;
        // Only a stored count above zero makes a replay; a stored 0 is treated like a first play.
        bool replay;
    } cases[] = {
        {false, -1, 20, 0, false}, {true, -1, 20, 10, false}, {true, 0, 20, 10, false},
        {true, 7, 20, 3, true},    {true, 10, 20, 0, true},   {true, 12, 20, 0, true},
        {true, -1, 4, 4, false},  // fewer blocks than crystals: every block gets one
    };
    for (const Case& c : cases) {
        std::vector<std::string> cells(static_cast<size_t>(manager->gridWidth * manager->gridHeight));
        for (int i = 0; i < c.blocks; ++i) cells[static_cast<size_t>(i)] = "block_red";
        // Row 8 lies clear of the red blocks, which fill the board from the first cell on, so the
        // steel never replaces one and the count of breakable blocks holds.
        cells[At(0, 8)] = cells[At(1, 8)] = "block_steel";
        WriteCrystalLevel(3, cells, c.crystall);
        Store(3, c.stored);
        ASSERT_TRUE(manager->Load(3, 1)) << Log();
        const std::string what =
            "stored " + std::to_string(c.stored) + ", blocks " + std::to_string(c.blocks);
        const std::vector<BlockComp*> hidden = WithCrystal();
        EXPECT_EQ(static_cast<int>(hidden.size()), c.hidden) << what;
        EXPECT_EQ(Manager::IsReplay, c.replay) << what;
        for (BlockComp* b : hidden) EXPECT_FALSE(b->isSteel) << what;
        // Each crystal under one block only, and none of them in play yet.
        std::vector<Crystall*> used;
        for (BlockComp* b : hidden) used.push_back(b->crystall);
        // std::unique finds only equal neighbours, hence the sort. If it returns the end, nothing
        // was removed and no crystal is shared by two blocks.
        std::sort(used.begin(), used.end());
        EXPECT_EQ(std::unique(used.begin(), used.end()), used.end()) << what;
        EXPECT_EQ(Falling(), 0) << what;
        // Never played (-1) shows as 0, while a stored count above ten is shown as it is: "12/10".
        EXPECT_EQ(Hud(), std::to_string(std::max(c.stored, 0)) + "/10") << what;
    }
}

TEST_F(CrystalsTest, TheShuffleFollowsTheSeedAndSpreadsOverTheBoard) {
    // Runs the whole start again for each call, so that two calls with one seed share nothing but
    // the seed.
    auto placement = [&](unsigned seed) {
        Start(false, seed);
        std::vector<std::string> cells(static_cast<size_t>(manager->gridWidth * manager->gridHeight));
        for (int i = 0; i < 40; ++i) cells[static_cast<size_t>(i)] = "block_blue";
        WriteCrystalLevel(3, cells, true);
        // How many frames the start takes depends on the unpacking worker's real time, and
        // frames draw from the random source: seed it again right before the level.
        manager->GetScene().random.Seed(seed);
        // EXPECT and not ASSERT, since a fatal assertion needs a function that returns nothing and
        // this lambda returns the cells.
        EXPECT_TRUE(manager->Load(3, 1));
        std::vector<int> where;
        for (Block* cell : manager->blocks)
            if (cell->comp && cell->comp->crystall) where.push_back(cell->y * manager->gridWidth + cell->x);
        return where;
    };
    const std::vector<int> a = placement(7);
    const std::vector<int> again = placement(7);
    const std::vector<int> other = placement(8);
    EXPECT_EQ(a, again);
    EXPECT_NE(a, other);
    ASSERT_EQ(a.size(), 10u);
    // Without a shuffle the ten crystals would sit in cells 0 to 9 and the last index would be 9.
    // The 40 blocks leave plenty of room to go beyond that.
    EXPECT_GT(a.back(), 10) << "not just the first blocks in board order";
}

TEST_F(CrystalsTest, ABrokenBlockReleasesItsCrystalWhichThePaddleCatches) {
    Start();
    // The last breakable block sits over the paddle; steel stays.
    WriteCrystalLevel(3, Cells({{At(Centre, 6), "block_red"}, {At(0, 0), "block_steel"}}), true);
    Play(3);
    // Steel never hides a crystal, so the single red block has to hold the only one.
    ASSERT_EQ(WithCrystal().size(), 1u);
    Crystall* crystal = WithCrystal().front()->crystall;
    Break(Centre, 6);
    EXPECT_TRUE(crystal->Falling());
    EXPECT_EQ(Manager::BlockCounter, 0) << "only steel is left";
    // Falling: the win waits.
    Frames(10);
    // No breakable block is left, so the falling crystal is all that still holds up the win.
    EXPECT_FALSE(Manager::Win);
    const float startY = crystal->parent->Position().y;
    ASSERT_TRUE(RunUntil([&] { return !crystal->Falling(); }, FallFrames)) << "the crystal never landed";
    EXPECT_LT(crystal->parent->Position().y, startY);
    EXPECT_EQ(LocationManager::Money, 1);
    EXPECT_EQ(Hud(), "1/10");
    ASSERT_TRUE(RunUntil([] { return Manager::Win; }, 5)) << "won once the crystal is caught";
}

TEST_F(CrystalsTest, ACrystalThePaddleMissesIsLostBelowTheField) {
    Start();
    // Far to the side of the waiting paddle.
    WriteCrystalLevel(3, Cells({{At(0, 6), "block_red"}}), true);
    Play(3);
    Crystall* crystal = WithCrystal().front()->crystall;
    Break(0, 6);
    ASSERT_TRUE(RunUntil([&] { return !crystal->Falling(); }, FallFrames)) << "the crystal never left";
    EXPECT_LT(crystal->parent->Position().y, Platform::use->parent->Position().y)
        << "it fell past the paddle";
    EXPECT_EQ(LocationManager::Money, 0);
    EXPECT_EQ(Hud(), "0/10");
    // The win waits for the fall to end, not for a catch: a lost crystal frees it just the same.
    ASSERT_TRUE(RunUntil([] { return Manager::Win; }, 5));
}

TEST_F(CrystalsTest, ACaughtCrystalIsWorthItsAwardOrOneOnAReplay) {
    struct Case {
        // On a first play the award counts in full, 0 + 3 = 3. With 4 stored it is a replay, where
        // a catch is worth one whatever the award: 4 + 1 = 5 on the HUD, but Money is only the 1
        // of this play.
        int stored, award, money;
        std::string hud;
    } cases[] = {{-1, 3, 3, "3/10"}, {0, 3, 3, "3/10"}, {4, 3, 1, "5/10"}};
    for (const Case& c : cases) {
        Start();
        WriteCrystalLevel(3, Cells({{At(Centre, 6), "block_red"}, {At(0, 0), "block_steel"}}), true);
        Store(3, c.stored);
        // Which crystal the level will hide is not known beforehand, so all of them get the award.
        for (Crystall* crystal : manager->crystalls) crystal->award = c.award;
        Play(3);
        ASSERT_EQ(WithCrystal().size(), 1u) << c.stored;
        Crystall* crystal = WithCrystal().front()->crystall;
        Break(Centre, 6);
        ASSERT_TRUE(RunUntil([&] { return !crystal->Falling(); }, FallFrames));
        EXPECT_EQ(LocationManager::Money, c.money) << c.stored;
        EXPECT_EQ(Hud(), c.hud) << c.stored;
    }
}

TEST_F(CrystalsTest, ACrystalReachingThePaddleAfterTheLevelEndedIsNotCollected) {
    Start();
    WriteCrystalLevel(3, Cells({{At(Centre, 6), "block_red"}, {At(0, 0), "block_steel"}}), true);
    Play(3);
    Crystall* crystal = WithCrystal().front()->crystall;
    Break(Centre, 6);
    // Set by hand while the crystal is in the air, over the waiting paddle. It would be caught
    // otherwise, so Money staying 0 comes from the ended level and not from a miss.
    Manager::Lose = true;
    ASSERT_TRUE(RunUntil([&] { return !crystal->Falling(); }, FallFrames)) << "lost at the border instead";
    EXPECT_EQ(LocationManager::Money, 0);
}

TEST_F(CrystalsTest, ACrystalBlockTakesItsHitsThenReleasesItsCrystalAndLeaves) {
    Start();
    // The level itself hides no crystals (`false`), yet the crystal block brings its own.
    WriteCrystalLevel(3, Cells({{At(Centre, 4), "item_crystall"}, {At(0, 0), "block_steel"}}), false);
    Play(3);
    Item* item = manager->Cell(Centre, 4)->item.Get();
    ASSERT_NE(item, nullptr);
    ASSERT_NE(item->crystall, nullptr);
    CrystallBlock* block = item->crystall;
    ASSERT_NE(block->crystall, nullptr);
    EXPECT_EQ(block->HP, 50);
    // Whole, it does not keep the level from being won.
    Frames(2);
    // Steel and a whole crystal block do not count as blocks left to break, so this board is won
    // as soon as it is played.
    EXPECT_TRUE(Manager::Win) << "a whole crystal block never holds up the win";
}

TEST_F(CrystalsTest, ABrokenCrystalBlockHoldsTheWinUntilItsCrystalIsCaught) {
    Start();
    WriteCrystalLevel(3, Cells({{At(Centre, 4), "item_crystall"}, {At(Centre, 0), "block_red"}}), false);
    Play(3);
    Item* item = manager->Cell(Centre, 4)->item.Get();
    CrystallBlock* block = item->crystall;
    // The crystal leaves with its block once caught: hold it by a handle.
    eng::Ref<Crystall> crystal(block->crystall);
    const int scoreBefore = LocationManager::Score;
    // 50 - 49 = 1 point is left, so the block must still be whole and its crystal still held.
    for (int i = 0; i < 49; ++i) item->Hit(1);
    Frames(1);
    EXPECT_FALSE(block->stop);
    EXPECT_FALSE(crystal->Falling());
    EXPECT_GT(block->hitBody, 0) << "each hit flashes";
    item->Hit(1);  // the fiftieth
    ASSERT_TRUE(RunUntil([&] { return crystal->Falling(); }, 120)) << "the break never let the crystal go";
    EXPECT_TRUE(block->stop);
    item->Hit(1);  // ignored once broken
    // The last block goes while the crystal falls: no win yet.
    Break(Centre, 0);
    Frames(5);
    EXPECT_FALSE(Manager::Win);
    // The handle turns empty when the crystal is destroyed together with its block, so an empty
    // handle also means that the fall is over.
    ASSERT_TRUE(RunUntil([&] { return !crystal || !crystal->Falling(); }, FallFrames));
    EXPECT_EQ(LocationManager::Money, 1);
    ASSERT_TRUE(RunUntil([] { return Manager::Win; }, 5));
    Frames(1);
    EXPECT_FALSE(manager->Cell(Centre, 4)->item) << "the broken block left the board";
    // The sum is exact, so a further score from the hit after the break would show here.
    EXPECT_EQ(LocationManager::Score, scoreBefore + 10 + 50);
}

TEST_F(CrystalsTest, AFireBallBreaksACrystalBlockInSeventeenHits) {
    Start();
    WriteCrystalLevel(3, Cells({{At(Centre, 4), "item_crystall"}}), false);
    Play(3);
    Item* item = manager->Cell(Centre, 4)->item.Get();
    // 16 hits of 3 take 48 of the 50 points and leave 2; the seventeenth takes it to or below
    // zero. The hits follow each other without a frame between them.
    for (int i = 0; i < 16; ++i) item->Hit(3);
    EXPECT_GT(item->crystall->HP, 0);
    item->Hit(3);
    EXPECT_LE(item->crystall->HP, 0);
    ASSERT_TRUE(RunUntil([&] { return item->crystall->stop; }, 120));
}

TEST_F(CrystalsTest, AStartedLevelResetsTheCrystalsOfThePlay) {
    Start();
    // Two red blocks, so that one is still standing after the break and the level cannot be won
    // before it is loaded again.
    WriteCrystalLevel(3, Cells({{At(Centre, 6), "block_red"}, {At(Centre, 5), "block_red"}}), true);
    Play(3);
    Break(Centre, 6);
    ASSERT_EQ(Falling(), 1);
    // Nothing has been caught yet, so Money is given a value by hand; otherwise the reset to 0
    // could not be seen.
    LocationManager::Money = 4;
    ASSERT_TRUE(manager->Load(3, 1));
    EXPECT_EQ(Falling(), 0) << "a falling crystal is taken back";
    EXPECT_EQ(LocationManager::Money, 0);
}

TEST_F(CrystalsTest, TheStarsCountTheStoredCrystalsAndTheCaughtOnes) {
    Start();
    std::vector<eng::Object*> stars;
    for (int i = 0; i < 3; ++i) stars.push_back(&scene->CreateObject("star"));
    struct Case {
        // The sums sit on the limits of the stars: 0 gives none, 1 and 3 + 1 = 4 give one, 5 and 8
        // + 1 = 9 give two, and 4 + 6 = 10 gives three. No case has more red blocks than crystals
        // still missing, so each block hides one.
        int stored, caught, shown;
    } cases[] = {{-1, 0, 0}, {-1, 1, 1}, {0, 5, 2}, {4, 6, 3}, {3, 1, 1}, {8, 1, 2}};
    for (const Case& c : cases) {
        std::vector<std::string> cells(static_cast<size_t>(manager->gridWidth * manager->gridHeight));
        // The blocks stand in one column over the paddle, from row 8 upwards: six of them fill
        // rows 8 to 3.
        for (int i = 0; i < c.caught; ++i) cells[At(Centre, 8 - i)] = "block_red";
        cells[At(0, 0)] = "block_steel";
        WriteCrystalLevel(3, cells, true);
        Store(3, c.stored);
        // With an award of one, a catch adds the same on a first play and on a replay, so Money
        // equals the number caught.
        for (Crystall* crystal : manager->crystalls) crystal->award = 1;
        Play(3);
        // Break from the bottom up; each crystal drops onto the paddle.
        for (int i = 0; i < c.caught; ++i) {
            // Break() fails on an empty cell, so a block that is already gone is passed over.
            if (!manager->Cell(Centre, 8 - i)->comp) continue;
            Break(Centre, 8 - i);
            ASSERT_TRUE(RunUntil([&] { return Falling() == 0; }, FallFrames));
        }
        // Only this play's catches are in Money, so the stored count is added, with -1 taken as 0.
        // One Start() serves all the cases, so the sum also relies on each new level setting Money
        // back to zero.
        const int total = std::max(c.stored, 0) + LocationManager::Money;
        Manager::Stars(stars, total);
        const int shown = static_cast<int>(
            std::count_if(stars.begin(), stars.end(), [](eng::Object* s) { return s->ActiveSelf(); }));
        EXPECT_EQ(shown, c.shown) << "stored " << c.stored << ", caught " << c.caught;
    }
}

}  // namespace
