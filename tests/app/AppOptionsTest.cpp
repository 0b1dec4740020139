/*
 * Passes argument lists to AppOptions::Parse and checks what comes back. A good line returns true
 * and fills the options; a bad one returns false and leaves a message in the error string. Each
 * case parses into a fresh AppOptions, so no value carries over from another case.
 */
#include <gtest/gtest.h>

#include "AppOptions.h"

namespace {

TEST(AppOptions, ReadsEveryFlag) {
    AppOptions o;
    std::string error;
    ASSERT_TRUE(AppOptions::Parse(
        {"--headless", "--frames", "30", "--screenshot", "a.png", "--screen", "1080x2400", "--level", "2",
         "17", "--seed", "9", "--autoplay", "--data-dir", "d", "--cloud-dir", "c", "--ads-slow", "3"},
        o, error))
        << error;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 30);
    EXPECT_EQ(o.screenshot, "a.png");
    EXPECT_EQ(o.screenWidth, 1080);
    EXPECT_EQ(o.screenHeight, 2400);
    // The level is optional, so this must be a fatal check: the next line dereferences it.
    ASSERT_TRUE(o.level);
    EXPECT_EQ(*o.level, std::make_pair(2, 17));
    EXPECT_EQ(o.seed, 9u);
    EXPECT_TRUE(o.autoplay);
    EXPECT_EQ(o.dataDir, "d");
    EXPECT_EQ(o.services.cloudDir, "c");
    EXPECT_FLOAT_EQ(o.services.adsSlowSeconds, 3);
}

// A run to the end is headless and played by the autoplay, whatever else the line says.
TEST(AppOptions, UntilEndPlaysTheLevelHeadlessWithTheAutoplay) {
    AppOptions o;
    std::string error;
    ASSERT_TRUE(AppOptions::Parse({"--until-end", "--no-draw", "--level", "3", "40", "--max-seconds", "90"},
                                  o, error))
        << error;
    EXPECT_TRUE(o.untilEnd);
    EXPECT_TRUE(o.noDraw);
    // Neither --headless nor --autoplay was passed, so both values must come from --until-end.
    EXPECT_TRUE(o.headless);
    EXPECT_TRUE(o.autoplay);
    EXPECT_EQ(o.maxSeconds, 90);
    EXPECT_EQ(*o.level, std::make_pair(3, 40));
}

// Refusal covers well-formed values too: 10x10 parses as a size and 0 as a number, yet both must
// fail.
TEST(AppOptions, RefusesBadCommandLines) {
    const std::vector<std::vector<std::string>> bad = {
        {"--frames"},
        {"--frames", "ten"},
        {"--frames", "-3"},
        {"--screen", "720"},
        {"--screen", "10x10"},
        {"--level", "1"},
        {"--wat"},
        {"--ads-slow", "soon"},
        // A run to the end needs its level; drawing nothing needs no window and takes no picture.
        {"--until-end"},
        {"--until-end", "--level", "1", "2", "--max-seconds", "0"},
        {"--no-draw"},
        {"--headless", "--no-draw", "--screenshot", "a.png"},
    };
    for (const auto& args : bad) {
        AppOptions o;
        std::string error;
        // The first argument labels a failure, so a new case needs at least one argument.
        EXPECT_FALSE(AppOptions::Parse(args, o, error)) << args[0];
        EXPECT_FALSE(error.empty()) << args[0];
    }
}

}  // namespace
