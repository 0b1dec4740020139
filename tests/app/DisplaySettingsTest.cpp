/*
 * Checks how the display settings file and the command line combine into the frame rate and
 * renderer held in AppOptions. The flag values go into the options first, then Apply reads the
 * file on top of them, and a captured log shows whether it complained. The last test covers the
 * parser's side of the same two options.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "AppOptions.h"
#include "DisplaySettings.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {

struct Case {
    const char* file;  // nullptr: no file at all
    int fpsFlag;       // 0: not on the command line
    const char* rendererFlag;
    int fps;
    const char* renderer;
    bool warned;
};

// The file fills in what the command line left open; a bad file or value changes nothing and
// says so; unknown keys are named.
TEST(DisplaySettings, TheFileFillsWhatTheFlagsLeaveAndRefusesBadValues) {
    // In the third row the flags 120 and opengl survive a file saying 30 and software, without a
    // warning. The sixth row takes fps 50 although its unknown key is warned about.
    const Case cases[] = {
        {nullptr, 0, "", 0, "", false},
        {R"({"fps": 30, "renderer": "software"})", 0, "", 30, "software", false},
        {R"({"fps": 30, "renderer": "software"})", 120, "opengl", 120, "opengl", false},
        {R"({"fps": 0})", 0, "", 0, "", true},
        {R"({"fps": "fast", "renderer": 3})", 0, "", 0, "", true},
        {R"({"vsync": true, "fps": 50})", 0, "", 50, "", true},
        {"not json", 0, "", 0, "", true},
        {"[30]", 0, "", 0, "", true},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        const std::string path = folder / "display.json";
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // Apply reads it.
        if (c.file) std::ofstream(path) << c.file;
        AppOptions options;
        options.fps = c.fpsFlag;
        options.renderer = c.rendererFlag;
        LogCapture log;
        DisplaySettings::Apply(path, options);
        const std::string what = c.file ? c.file : "(no file)";
        EXPECT_EQ(options.fps, c.fps) << what;
        EXPECT_EQ(options.renderer, c.renderer) << what;
        EXPECT_EQ(!log.lines.empty(), c.warned) << what;
    }
}

TEST(AppOptions, ReadsTheDisplayFlagsAndRefusesBadRates) {
    AppOptions o;
    std::string error;
    ASSERT_TRUE(AppOptions::Parse({"--fps", "30", "--renderer", "software"}, o, error)) << error;
    EXPECT_EQ(o.fps, 30);
    EXPECT_EQ(o.renderer, "software");
    // Zero and 1001 are numbers but out of range; sixty is not a number.
    for (const char* bad : {"0", "1001", "sixty"}) {
        AppOptions b;
        EXPECT_FALSE(AppOptions::Parse({"--fps", bad}, b, error)) << bad;
    }
    AppOptions none;
    EXPECT_FALSE(AppOptions::Parse({"--renderer"}, none, error));
}

}  // namespace
