// A location's stored levels: the text the location writes is the text the level loader reads,
// and damaged text loses only the entries it damages.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "ProfileFixture.h"
#include "engine/core/Log.h"
#include "game/progress/Location.h"
#include "game/progress/LocationManager.h"

namespace {

// Checks the comma-separated text in which a location keeps its 100 levels. One test saves through
// Location, reads single entries through LocationManager::CheckCrystals and then reloads
// everything in a new run. The other calls Parse and Join directly with short, damaged and
// overlong text.
class LocationTest : public ProfileFixture {};

TEST_F(LocationTest, SavedLevelsReadBackThroughTheLoadersCheckAndANewRun) {
    Load();
    Location location;
    location.ID = 3;
    location.Init();
    for (int v : location.levels) ASSERT_EQ(v, Location::NeverPlayed);
    location.levels[0] = 12;
    location.levels[1] = 0;
    // Index 99 is the last of the 100 levels. CheckCrystals counts from 1, so it finds this value
    // as level 100, and level 101 reads as -1.
    location.levels[99] = 20;
    location.Save();
    const std::string text = GameGPS::GetString("Location_3");
    EXPECT_TRUE(text.starts_with("12,0,-1,")) << text;
    EXPECT_TRUE(text.ends_with(",-1,20")) << text;
    EXPECT_EQ(LocationManager::CheckCrystals(1, 3), 12);
    EXPECT_EQ(LocationManager::CheckCrystals(2, 3), 0);
    EXPECT_EQ(LocationManager::CheckCrystals(3, 3), -1);
    EXPECT_EQ(LocationManager::CheckCrystals(100, 3), 20);
    EXPECT_EQ(LocationManager::CheckCrystals(101, 3), -1);
    EXPECT_EQ(LocationManager::CheckCrystals(1, 2), -1) << "another location";

    ASSERT_TRUE(GameGPS::Save());
    NewRun();
    Load();
    Location again;
    again.ID = 3;
    again.Init();
    EXPECT_EQ(again.levels, location.levels);
}

TEST_F(LocationTest, DamagedTextKeepsWhatItCanRead) {
    struct Case {
        const char* name;
        std::string text;
        int first, second, last;
        bool whole;
    } cases[] = {
        {"short", "5,6", 5, 6, -1, false},
        {"bad entry", "x,6,z", -1, 6, -1, false},
        {"empty entries", ",,", -1, -1, -1, false},
    };
    // The damaged texts are expected here, so the log is kept quiet until the end of the test.
    eng::Log::SetQuiet(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::array<int, Location::LevelCount> levels;
        // Parse reports only whether the text was whole, so entries it could not read must be
        // recognisable as -1 afterwards.
        levels.fill(Location::NeverPlayed);
        EXPECT_EQ(Location::Parse(c.text, levels), c.whole);
        EXPECT_EQ(levels[0], c.first);
        EXPECT_EQ(levels[1], c.second);
        EXPECT_EQ(levels[99], c.last);
    }
    std::array<int, Location::LevelCount> all;
    all.fill(7);
    const std::string joined = Location::Join(all);
    std::array<int, Location::LevelCount> read{};
    EXPECT_TRUE(Location::Parse(joined, read));
    EXPECT_EQ(read, all);
    // Join wrote exactly 100 values, so this is the 101st.
    EXPECT_FALSE(Location::Parse(joined + ",7", read)) << "more than 100 values";
    eng::Log::SetQuiet(false);
}

}  // namespace
