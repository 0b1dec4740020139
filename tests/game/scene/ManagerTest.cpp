// The game manager: the order of Init and of the frame loop, the class-wide state it reads at
// start, and loading level files from the private storage.
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/LevelFile.h"
#include "game/core/LevelPaths.h"
#include "game/core/Loader.h"
#include "game/core/Manager.h"
#include "game/play/EffectPool.h"
#include "game/progress/GameGPS.h"
#include "game/progress/LocationManager.h"

namespace {

// Checks the manager in a freshly built scene, from its start-up to its level loading. The step
// lists are compared by name, so a step that is added, dropped or moved shows up in the failure
// text. The other tests put state in place first (preferences, class-wide fields or level files),
// then run Init, frames or Load and read the fields and log lines left behind. Init has to follow
// Build, and Load has to follow Init, which reads the templates.
std::vector<std::string> Names(std::span<const Manager::Step> steps) {
    std::vector<std::string> names;
    for (const Manager::Step& s : steps) names.emplace_back(s.name);
    return names;
}

}  // namespace

using ManagerTest = SceneFixture;

TEST_F(ManagerTest, InitRunsItsStepsInOrderAndReadsTheProfileFirst) {
    EXPECT_EQ(Names(Manager::InitSteps()), (std::vector<std::string>{"use",
                                                                     "progress pointer",
                                                                     "grid",
                                                                     "Platform",
                                                                     "UpgradeManager",
                                                                     "GameParam",
                                                                     "Journal",
                                                                     "Settings",
                                                                     "Parallax",
                                                                     "Shop",
                                                                     "MenuCat",
                                                                     "lose flash colour",
                                                                     "templates",
                                                                     "GameplayMenu",
                                                                     "BallManager",
                                                                     "MoveBackground",
                                                                     "Bonus",
                                                                     "EffectPool",
                                                                     "PowerField",
                                                                     "LocationManager",
                                                                     "MainMenu",
                                                                     "Boost",
                                                                     "Defence",
                                                                     "paddle locked",
                                                                     "Background fader",
                                                                     "AchievementManager",
                                                                     "Roulette",
                                                                     "Daily",
                                                                     "AppNotificationsMenegar",
                                                                     "GameTimer",
                                                                     "rate counter",
                                                                     "IsInitialized"}));
    EXPECT_EQ(Names(Manager::FrameSteps()),
              (std::vector<std::string>{
                  "radioactive bullets", "board", "free crystals", "Platform", "BallManager",
                  "MoveBackground", "Bonus", "EffectPool", "SwarmManager", "GameplayMenu", "LocationManager",
                  "Settings", "Parallax", "Defence", "BossManager", "Roulette", "lose flash", "win test"}));

    Build();
    // The stored pointer is set between Build and Init because Init reads it in its second step,
    // before the subsystems that follow.
    GameGPS::SetInt("locID", 3);
    GameGPS::SetInt("lvlID", 42);
    bool sawEverything = false;
    // IsInitialized is the last step, so the listener can check the results of the earlier ones. A
    // rate counter of 1 is the first launch counted up from nothing. The flag stays false if the
    // event never fires.
    parts.manager->IsInitialized.Add([&] {
        // Listeners see a finished manager.
        sawEverything = Manager::use == parts.manager && EffectPool::use == parts.effectPool &&
                        Manager::locID == 3 && Manager::lvlID == 42 && Manager::rateCounter == 1 &&
                        parts.manager->templates.HasBlock("block_steel") &&
                        parts.manager->dead->color.a == 0 && parts.manager->locationManager &&
                        LocationManager::use == parts.manager->locationManager;
    });
    parts.manager->Init();
    EXPECT_TRUE(sawEverything);
}

TEST_F(ManagerTest, TheRateCounterCountsLaunchesUnlessNeverAskAgain) {
    // A stored count goes up by one at each Init, from 0 to 1 or from 5 to 6. The value -1 means
    // never ask again and must stay: counting it up would give 0 and start the count afresh.
    const std::pair<int, int> cases[] = {{0, 1}, {5, 6}, {-1, -1}};
    for (auto [stored, after] : cases) {
        prefs->SetInt("Rate", stored);
        prefs->Flush();
        Build();
        parts.manager->Init();
        EXPECT_EQ(Manager::rateCounter, after) << stored;
        // A second Preferences object reads the file itself, so this sees what Init flushed and
        // not a value held in memory; the default of 99 would give away a missing key.
        EXPECT_EQ(eng::Preferences(storage->PreferencesFile()).GetInt("Rate", 99), after)
            << "flushed, " << stored;
    }
}

TEST_F(ManagerTest, TheFrameLoopWaitsForTheLevelPackAndRunsTheLoseFlashInRealTime) {
    Build();
    // The level-pack phase ends within a few frames (here without a pack: nothing to restore).
    for (int i = 0; i < 10 && !Loader::complete; ++i) Frames(1);
    ASSERT_TRUE(Loader::complete);
    parts.manager->Init();
    Manager& m = *parts.manager;
    // Closing the gate by hand after Init isolates it: the flash is armed with _dead and a target
    // alpha of 0.5, yet five frames leave the alpha at 0.
    Loader::complete = false;
    m._dead = true;
    m.deadVal = 0.5f;
    Frames(5);
    EXPECT_EQ(m.dead->color.a, 0) << "no frame-loop work before the level pack is ready";

    Loader::complete = true;
    // With the time scale at 0 scaled time stands still, so the fade can only advance on unscaled
    // time.
    m.SetPause(true);
    EXPECT_TRUE(Manager::Pause);
    EXPECT_EQ(scene->time.timeScale, 0);
    // 3 alpha per second: half in 1/6 s, back to nothing in as long, even while paused.
    Frames(10);
    // At 60 frames a second each frame adds 3 / 60 = 0.05, so ten frames reach 0.5. On arrival the
    // target drops to 0 while _dead stays set; the next ten frames bring the alpha down and clear
    // _dead.
    EXPECT_EQ(m.dead->color.a, 0.5f);
    EXPECT_EQ(m.deadVal, 0);
    EXPECT_TRUE(m._dead);
    Frames(10);
    EXPECT_EQ(m.dead->color.a, 0);
    EXPECT_FALSE(m._dead);
    EXPECT_EQ(m.dead->color.r, 0.85f) << "the flash keeps its colour";
}

TEST_F(ManagerTest, DeltaIsTheScreenHeightOver720) {
    Manager::ScreenHeight = 2400;
    EXPECT_FLOAT_EQ(Manager::Delta(), 2400.0f / 720.0f);
}

// Starts each test from an initialised manager, since Load checks block and item names against the
// templates. The tests write their own level files, so a level that was not written is a missing
// file.
class LevelLoadTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        Build();
        parts.manager->Init();
        levels = parts.manager->LevelsPath();
    }
    void Write(int lvl, int loc, const LevelMap& map) {
        WriteFile(LevelPaths::LevelPath(levels, lvl, loc), *LevelFile::Scramble(LevelFile::ToJson(map)));
    }
    // A small valid level for the tests to use or spoil: 187 cells are 17 rows of 11, and index 60
    // = 5 * 11 + 5 puts the turret at (5, 5), where its two by two cells fit on the board.
    static LevelMap Level(int cells = 187, std::string boss = {}) {
        LevelMap map;
        map.blocks.resize(static_cast<size_t>(cells));
        map.blocks[0].id = "block_simple";
        map.blocks[60].id = "item_turel";
        map.boss = std::move(boss);
        return map;
    }
    std::string levels;
};

TEST_F(LevelLoadTest, LoadsALevelFileFromThePrivateStorage) {
    EXPECT_EQ(levels, data.Path() + "/Levels");
    LevelMap map = Level();
    map.crystall = true;
    Write(7, 3, map);
    EXPECT_TRUE(parts.manager->IsLevel(7, 3));
    EXPECT_FALSE(parts.manager->IsLevel(8, 3));
    ASSERT_TRUE(parts.manager->Load(7, 3));
    EXPECT_TRUE(parts.manager->levelMap.crystall);
    EXPECT_EQ(parts.manager->levelMap.blocks[60].id, "item_turel");
    EXPECT_TRUE(Logged("Level 7 of location 3 loaded, with crystals"));

    Manager::locID = 3;
    Manager::lvlID = 7;
    // The map is emptied first, so 187 cells afterwards can only come from PlayNext loading the
    // level that locID and lvlID point at.
    parts.manager->levelMap = {};
    parts.manager->PlayNext();
    EXPECT_EQ(parts.manager->levelMap.blocks.size(), 187u);
}

TEST_F(LevelLoadTest, BossNamesReadInAnyCase) {
    Write(100, 2, Level(187, "BOSS_05"));
    // GetBossType takes a location and finds the boss in its level 100. Location 4 has no such
    // file, so it gives no value and logs the single error; the capital letters of location 2 log
    // none.
    EXPECT_EQ(parts.manager->GetBossType(2), BossType::boss_05);
    EXPECT_TRUE(parts.manager->Load(100, 2));
    EXPECT_EQ(parts.manager->GetBossType(4), std::nullopt);
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(LevelLoadTest, ABadLevelIsRefusedWithOneLineAndThePlayerStaysWhereTheyWere) {
    Write(1, 1, Level());
    ASSERT_TRUE(parts.manager->Load(1, 1));
    // Levels 3 to 9 each break one rule: size, block, item, boss, JSON, encoding, file type. Level
    // 2 is never written, and level 1 is already loaded so that there is something to keep.
    LevelMap shortBoard = Level(187);
    shortBoard.blocks.resize(100);
    LevelMap unknownBlock = Level();
    unknownBlock.blocks[5].id = "block_glass";
    LevelMap unknownItem = Level();
    unknownItem.blocks[6].id = "item_cannon";
    Write(3, 1, shortBoard);
    Write(4, 1, unknownBlock);
    Write(5, 1, unknownItem);
    Write(6, 1, Level(187, "boss_12"));
    // Scrambled like a proper file, so the text is recovered and the cut-off JSON is what fails;
    // level 8 skips the scrambling and holds 0xFF, a byte UTF-8 never uses.
    WriteFile(LevelPaths::LevelPath(levels, 7, 1), *LevelFile::Scramble("{\"blocks\":[{\"id\":\"block_"));
    WriteFile(LevelPaths::LevelPath(levels, 8, 1), "\xFF\xFE plain bytes");
    std::filesystem::create_directories(LevelPaths::LevelPath(levels, 9, 1));  // a folder, not a file

    const std::pair<int, const char*> cases[] = {
        {2, "cannot be read"},
        {3, "has 100 cells, the board needs 187"},
        {4, "\"block_glass\""},
        {5, "\"item_cannon\""},
        {6, "unknown boss \"boss_12\""},
        {7, "not JSON"},
        {8, "not UTF-8"},
        {9, "cannot be read"},
    };
    for (auto [lvl, reason] : cases) {
        errors.clear();
        EXPECT_FALSE(parts.manager->Load(lvl, 1)) << lvl;
        ASSERT_EQ(errors.size(), 1u) << lvl;
        EXPECT_NE(errors[0].find("Level " + std::to_string(lvl) + " of location 1 not started"),
                  std::string::npos)
            << errors[0];
        EXPECT_NE(errors[0].find(reason), std::string::npos) << errors[0];
        EXPECT_EQ(parts.manager->levelMap.blocks[0].id, "block_simple") << "the loaded level stays";
        // Still 187 after the 100-cell board of level 3, so a refused map does not replace the
        // loaded one.
        EXPECT_EQ(parts.manager->levelMap.blocks.size(), 187u);
    }
}

TEST_F(LevelLoadTest, WithoutTemplateFoldersLevelsNamingTemplatesAreRefused) {
    std::filesystem::remove_all(assetsDir / "Block");
    // SetUp has already built a scene with the folder in place, so a second Build and Init are
    // needed to read the templates without it.
    Build();
    parts.manager->Init();
    const int line = LineIndex("Manager: no \"Block\" templates under ");
    ASSERT_GE(line, 0);
    EXPECT_TRUE(lines[line].ends_with("; levels that use them will not load")) << lines[line];
    Write(1, 1, Level());
    errors.clear();
    EXPECT_FALSE(parts.manager->Load(1, 1));
    EXPECT_EQ(errors.size(), 1u);
}
