// Checks the packaged sprites as the game will read them: the index, the atlas pages, the names.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>

namespace {

const std::string Sprites = std::string(TESSARON_ASSETS_DIR) + "/sprites/";

// One sprite of the index with its page resolved: page indexes the loaded surfaces, and x, y, w, h
// are pixels on that page. Dividing w or h by ppu gives world units. Load fills this by position,
// so the order of the fields matters.
struct Entry {
    std::string name;
    int page, x, y, w, h, ppu;
};

const char* const Colours[] = {"red", "orange", "yellow", "green", "cyan", "blue", "purple", "pink"};

class AtlasAssets : public ::testing::Test {
protected:
    // Loaded once for the suite; a load failure fails every test that uses it.
    static void SetUpTestSuite() { loadError = Load(); }
    // Runs before each test. A fatal failure here makes GoogleTest skip the test body, so the
    // tests may use pages and entries without asking again whether loading worked.
    void SetUp() override { ASSERT_TRUE(loadError.empty()) << loadError; }

    // Returns an empty string on success and otherwise the reason. It stops at the first failure,
    // so pages and entries may then be only partly filled.
    static std::string Load() {
        std::ifstream in(Sprites + "atlas.json");
        if (!in) return "missing " + Sprites + "atlas.json";
        // The last argument turns parse exceptions off: a malformed file gives a discarded value,
        // tested on the next line. The at() calls further down still throw when a key is missing.
        index = nlohmann::json::parse(in, nullptr, false);
        if (index.is_discarded() || !index.contains("atlases")) return "atlas.json is not a valid index";
        // IMG_Init returns a mask of the formats that are ready, which may hold more bits than
        // were asked for, so only the PNG bit is compared.
        if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != IMG_INIT_PNG) return IMG_GetError();
        for (const auto& atlas : index.at("atlases")) {
            const std::string file = Sprites + atlas.at("file").get<std::string>();
            SDL_Surface* loaded = IMG_Load(file.c_str());
            if (!loaded) return file + ": " + IMG_GetError();
            // RGBA32 means the bytes R, G, B, A in memory on any host. Alpha and Pixel rely on
            // this: four bytes per pixel, with alpha as the fourth. The page is pushed before its
            // sprites are read, so pages.size() - 1 is the right index for them.
            pages.push_back(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
            SDL_FreeSurface(loaded);
            for (const auto& s : atlas.at("sprites")) {
                entries.push_back({s.at("name"), static_cast<int>(pages.size() - 1), s.at("x"), s.at("y"),
                                   s.at("w"), s.at("h"), s.at("ppu")});
            }
        }
        return "";
    }
    static void TearDownTestSuite() {
        // The vector holds plain pointers that this suite owns, so each surface is freed by hand.
        // Clearing both vectors matters when the tests are repeated in one process, because Load
        // only appends.
        for (SDL_Surface* s : pages) SDL_FreeSurface(s);
        pages.clear();
        entries.clear();
        IMG_Quit();
    }

    // Takes page coordinates, not sprite ones. The pitch is the row length in bytes and may exceed
    // four times the width. With a pitch of 8192, pixel (3, 2) has its alpha at byte 2 * 8192 + 3
    // * 4 + 3 = 16399.
    static uint8_t Alpha(const SDL_Surface* s, int x, int y) {
        return static_cast<const uint8_t*>(s->pixels)[y * s->pitch + x * 4 + 3];
    }
    // Takes coordinates relative to the sprite and adds its corner on the page. Rows are counted
    // in whole pixels here, hence pitch / 4. For a sprite at (100, 50) on a page with a pitch of
    // 8192, pixel (2, 1) is element 51 * 2048 + 102 = 104550. Nothing checks the range, so x and y
    // must stay inside the sprite.
    static uint32_t Pixel(const Entry& e, int x, int y) {
        const SDL_Surface* s = pages[e.page];
        return static_cast<const uint32_t*>(s->pixels)[(e.y + y) * (s->pitch / 4) + e.x + x];
    }
    // Returns null when no sprite has the name, and callers assert on that before using the
    // result. The pointer leads into entries, which does not change between Load and the teardown.
    static const Entry* Find(const std::string& name) {
        for (const Entry& e : entries)
            if (e.name == name) return &e;
        return nullptr;
    }
    // The size test comes first so that one loop range suits both sprites. Whole pixels are
    // compared, so a difference in the colour of a fully transparent pixel counts too.
    static bool SamePixels(const Entry& a, const Entry& b) {
        if (a.w != b.w || a.h != b.h) return false;
        for (int y = 0; y < a.h; ++y)
            for (int x = 0; x < a.w; ++x)
                if (Pixel(a, x, y) != Pixel(b, x, y)) return false;
        return true;
    }

    static inline std::string loadError;
    static inline nlohmann::json index;
    static inline std::vector<SDL_Surface*> pages;
    static inline std::vector<Entry> entries;
};

TEST_F(AtlasAssets, PagesMatchTheIndexAndStayWithinLimits) {
    ASSERT_FALSE(pages.empty());
    // This is the scale of the index as a whole. Each sprite also has its own ppu, which may
    // differ, as it does for the interface art.
    EXPECT_EQ(index.at("ppu"), 128);
    for (size_t i = 0; i < pages.size(); ++i) {
        // Load pushes one page per atlas in index order, so the same i names both the surface and
        // its description.
        const auto& atlas = index["atlases"][i];
        EXPECT_EQ(atlas.at("file"), "atlas_" + std::to_string(i) + ".qoi");
        EXPECT_EQ(pages[i]->w, atlas.at("width").get<int>());
        EXPECT_EQ(pages[i]->h, atlas.at("height").get<int>());
        EXPECT_LE(pages[i]->w, 2048);
        EXPECT_LE(pages[i]->h, 2048);
    }
}

TEST_F(AtlasAssets, EverySpriteIsInsideItsPageVisibleAndUniquelyNamed) {
    std::set<std::string> names;
    for (const Entry& e : entries) {
        EXPECT_TRUE(names.insert(e.name).second) << "duplicate sprite name " << e.name;
        const SDL_Surface* page = pages[e.page];
        // Fatal because the scan below reads the page at these coordinates, and a rectangle past
        // the edge would read outside the surface.
        ASSERT_TRUE(e.w > 0 && e.h > 0 && e.x >= 0 && e.y >= 0 && e.x + e.w <= page->w &&
                    e.y + e.h <= page->h)
            << e.name << " lies outside its atlas";
        bool visible = false;
        // Both loops test the flag, so the first pixel with any alpha ends the whole scan.
        for (int y = e.y; y < e.y + e.h && !visible; ++y)
            for (int x = e.x; x < e.x + e.w && !visible; ++x) visible = Alpha(page, x, y) > 0;
        EXPECT_TRUE(visible) << e.name << " is fully transparent";
    }
    // Pivots are not kept in Entry, so they are read from the index again. Both ends of the range,
    // 0 and 1, are allowed.
    for (const auto& atlas : index["atlases"])
        for (const auto& s : atlas["sprites"]) {
            const double px = s.at("pivotX"), py = s.at("pivotY");
            EXPECT_TRUE(px >= 0 && px <= 1 && py >= 0 && py <= 1) << s["name"];
            EXPECT_GT(s.at("ppu").get<int>(), 0) << s["name"];
        }
}

TEST_F(AtlasAssets, SpritesOfAPageDoNotOverlap) {
    for (size_t i = 0; i < entries.size(); ++i)
        for (size_t j = i + 1; j < entries.size(); ++j) {
            const Entry &a = entries[i], &b = entries[j];
            if (a.page != b.page) continue;
            // Rectangles that share an edge pass: one at x = 0 that is 10 wide and one at x = 10
            // are apart. No padding is asked for here.
            const bool apart = a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
            EXPECT_TRUE(apart) << a.name << " overlaps " << b.name;
        }
}

TEST_F(AtlasAssets, FrameSeriesHaveNoGaps) {
    // name_00, name_01, ...: an animation whose frame k exists must have every frame before it.
    std::map<std::string, std::set<int>> series;
    const std::regex frame("(.*)_([0-9]{2})");
    for (const Entry& e : entries) {
        std::smatch m;
        // The pattern must match the whole name and needs exactly two digits after the last
        // underscore. "fx_spark_00" adds frame 0 to the series "fx_spark", while "countdown_3" has
        // a single digit and joins none.
        if (std::regex_match(e.name, m, frame)) series[m[1]].insert(std::stoi(m[2]));
    }
    EXPECT_FALSE(series.empty());
    for (const auto& [name, frames] : series) {
        EXPECT_EQ(*frames.begin(), 0) << name;
        // The set is sorted and free of duplicates, so in a series that starts at 0 the last frame
        // plus one equals the count only if nothing is missing. Frames 0, 1, 3 give 4 against a
        // count of 3.
        EXPECT_EQ(*frames.rbegin() + 1, static_cast<int>(frames.size())) << name << " skips a frame";
    }
}

// Names the game's templates and scene refer to. Frame series are listed by their first frame.
TEST_F(AtlasAssets, EveryPictureTheGameNeedsIsThere) {
    std::vector<std::string> needed{"block_add",
                                    "block_steel",
                                    "block_tnt",
                                    "block_lootbox",
                                    "block_glitch",
                                    "block_glitch_00",
                                    "block_radioactive",
                                    "block_radioactive_drip_00",
                                    "radioactive_blob",
                                    "block_swarm",
                                    "block_gravity",
                                    "block_blink",
                                    "block_blink_glow",
                                    "ball",
                                    "ball_fire",
                                    "ball_ice",
                                    "ball_tennis_00",
                                    "ball_die_00",
                                    "ball_trail",
                                    "paddle_center",
                                    "paddle_left",
                                    "paddle_right",
                                    "paddle_lamp",
                                    "paddle_gun",
                                    "paddle_muzzle_00",
                                    "paddle_magnet_00",
                                    "aim_dot",
                                    "fx_spark_00",
                                    "fx_fire_hit_00",
                                    "fx_ice_hit_00",
                                    "fx_radioactive_hit_00",
                                    "fx_block_break_00",
                                    "fx_explosion_00",
                                    "fx_paddle_explode_00",
                                    "fx_block_born_00",
                                    "fx_crystal_glow_00",
                                    "fx_ice_in_00",
                                    "fx_ice_out_00",
                                    "fx_ice_flower_born_00",
                                    "fx_ice_flower_die_00",
                                    "fx_border_flik",
                                    "border_wall",
                                    "border_corner",
                                    "backdrop_gameplay",
                                    "backdrop_gameplay_nebula",
                                    "backdrop_stars_far",
                                    "backdrop_stars_near",
                                    "hud_top_panel",
                                    "hud_ball_icon",
                                    "hud_health_normal",
                                    "hud_health_empty",
                                    "hud_health_disabled",
                                    "hud_health_marker",
                                    "hud_crystal_icon",
                                    "countdown_3",
                                    "countdown_2",
                                    "countdown_1",
                                    "crystal",
                                    "fx_warning_border",
                                    "fx_lose_flash",
                                    "backdrop_start",
                                    "backdrop_main",
                                    "ui_logo",
                                    "ui_bar_frame",
                                    "ui_bar_fill",
                                    "ui_button",
                                    "ui_button_pressed",
                                    "ui_button_round",
                                    "ui_panel",
                                    "ui_panel_corner",
                                    "ui_panel_edge",
                                    "ui_panel_fill",
                                    "ui_dim",
                                    "touchpad_shade",
                                    "hud_boss_icon",
                                    "hud_pause",
                                    "backdrop_map",
                                    "map_planet_00",
                                    "map_planet_09",
                                    "map_location_locked",
                                    "map_location_actived",
                                    "map_location_complited",
                                    "map_location_blink",
                                    "map_route_dot",
                                    "ui_level_locked",
                                    "ui_level_actived",
                                    "ui_level_boss",
                                    "ui_level_lock",
                                    "ui_level_cross",
                                    "ui_star",
                                    "ui_star_slot",
                                    "ui_close",
                                    "ui_header",
                                    "ui_daily_box",
                                    "ui_daily_box_glow",
                                    "ui_daily_box_border",
                                    "ui_daily_crystal_00",
                                    "ui_wheel",
                                    "ui_wheel_pointer",
                                    "ui_wheel_hub",
                                    "ui_roulette_icon",
                                    "ui_roulette_glow"};
    for (const char* colour : Colours) {
        // Each colour adds ten names: the plain block, three stages, three hovers and three
        // strengths. Strengths start at 2 because the plain block is the face of strength 1.
        const std::string base = std::string("block_") + colour;
        needed.push_back(base);
        for (const char* stage : {"1", "2", "3"}) {
            needed.push_back(base + "_stage" + stage);
            needed.push_back(base + "_hover" + stage);
        }
        for (const char* hp : {"2", "3", "4"}) needed.push_back(base + "_hp" + hp);
    }
    for (int i = 0; i < 4; ++i) needed.push_back("paddle_skin" + std::to_string(i));
    for (const char* piece : {"center", "left", "right"})
        for (int i = 0; i < 3; ++i)
            needed.push_back(std::string("paddle_") + piece + "_crack" + std::to_string(i));

    std::set<std::string> names;
    for (const Entry& e : entries) names.insert(e.name);
    // Expected rather than asserted, so one run reports every missing name.
    for (const std::string& n : needed) EXPECT_TRUE(names.count(n)) << "missing sprite " << n;
}

TEST_F(AtlasAssets, BlocksFillExactlyOneCell) {
    // 0.9 x 0.45 world units at 128 px per unit.
    for (const Entry& e : entries) {
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. Drip frames share the prefix but are not held to the size of a cell.
        if (e.name.rfind("block_", 0) != 0 || e.name.find("drip") != std::string::npos) continue;
        // 0.9 * 128 = 115.2 and 0.45 * 128 = 57.6, each rounded to the nearest whole pixel.
        EXPECT_EQ(e.w, 115) << e.name;
        EXPECT_EQ(e.h, 58) << e.name;
    }
}

TEST_F(AtlasAssets, StrongerBlocksShowTheirStrengthBeforeTheFirstHit) {
    // Each strength has its own face, and the template of that strength uses it as its body.
    for (const char* colour : Colours) {
        const std::string base = std::string("block_") + colour;
        // Index i holds the face of strength i + 1, with the plain block first. Find may put a
        // null here; the loop at the end asserts on it before any pixels are read.
        std::vector<const Entry*> faces{Find(base)};
        for (const char* hp : {"2", "3", "4"}) {
            const std::string name = base + "_hp" + hp;
            faces.push_back(Find(name));
            std::ifstream in(std::string(TESSARON_ASSETS_DIR) + "/Block/" + name + ".json");
            ASSERT_TRUE(in) << "missing template " << name;
            const auto json = nlohmann::json::parse(in, nullptr, false);
            ASSERT_FALSE(json.is_discarded()) << name;
            // A template without a body yields the empty default, which differs from the name and
            // so fails as well.
            EXPECT_EQ(json.value("body", ""), name) << name << " shows another face";
        }
        for (size_t i = 0; i < faces.size(); ++i) {
            ASSERT_NE(faces[i], nullptr) << base << " strength " << i + 1;
            // Only earlier faces are compared, and those have already passed the null check. Four
            // faces make six pairs, each tested once.
            for (size_t j = 0; j < i; ++j)
                EXPECT_FALSE(SamePixels(*faces[i], *faces[j]))
                    << faces[i]->name << " looks like " << faces[j]->name;
        }
    }
}

// Sprites the game stretches along x must look the same in every column; flat fills in every pixel.
TEST_F(AtlasAssets, StretchedSpritesAreUniformWhereTheyStretch) {
    // With flat set, pixels are compared with the sprite's top left one. Without it, each row is
    // compared with its own first pixel, so the colour may still change from row to row.
    struct Case {
        const char* name;
        bool flat;
    };
    const Case cases[] = {{"border_wall", false},       {"ui_bar_fill", false},   {"ui_panel_edge", false},
                          {"fx_warning_border", false}, {"ui_panel_fill", true},  {"ui_dim", true},
                          {"fx_lose_flash", true},      {"touchpad_shade", false}};
    for (const Case& c : cases) {
        const Entry* e = Find(c.name);
        ASSERT_NE(e, nullptr) << c.name;
        bool uniform = true;
        for (int y = 0; y < e->h && uniform; ++y)
            for (int x = 1; x < e->w && uniform; ++x)
                uniform = Pixel(*e, x, y) == (c.flat ? Pixel(*e, 0, 0) : Pixel(*e, 0, y));
        EXPECT_TRUE(uniform) << c.name << (c.flat ? " is not flat" : " changes along x");
    }
}

TEST_F(AtlasAssets, ScreenArtCarriesTheScaleItIsDrawnAt) {
    // Interface pieces are painted at 1.5x the 720 x 1280 reference; full-screen art covers the same
    // 10 x 22.25 units as the gameplay backdrops.
    for (const Entry& e : entries) {
        if (e.name.rfind("ui_", 0) == 0 || e.name.rfind("hud_", 0) == 0) {
            // 1.5 times the index scale of 128 is 192.
            EXPECT_EQ(e.ppu, 192) << e.name;
        }
    }
    for (const char* name :
         {"backdrop_gameplay", "backdrop_boss", "backdrop_start", "backdrop_main", "fx_lose_flash"}) {
        const Entry* e = Find(name);
        ASSERT_NE(e, nullptr) << name;
        // The cast keeps the fraction that integer division would drop. At 64 px per unit, a 640 x
        // 1424 picture gives exactly 10 and 22.25, while 1424 / 64 in integers would be 22.
        EXPECT_DOUBLE_EQ(static_cast<double>(e->w) / e->ppu, 10.0) << name;
        EXPECT_DOUBLE_EQ(static_cast<double>(e->h) / e->ppu, 22.25) << name;
    }
}

// The game tells the sector under the wheel's pointer by its colour: the picture must paint each
// sector exactly in the colour the data table gives it (sector i centred i * 45 degrees
// counter-clockwise from the top).
TEST_F(AtlasAssets, TheWheelPaintsEachSectorInItsTableColour) {
    std::ifstream in(std::string(TESSARON_ASSETS_DIR) + "/Rewards/Rewards.json");
    const nlohmann::json table = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(table.is_discarded()) << "Rewards/Rewards.json";
    const Entry* wheel = Find("ui_wheel");
    ASSERT_NE(wheel, nullptr);
    const auto& sectors = table.at("roulette");
    // Eight sectors of 45 degrees fill the circle, which the angle formula below depends on.
    ASSERT_EQ(sectors.size(), 8u);
    for (size_t i = 0; i < sectors.size(); ++i) {
        const std::string hex = sectors[i].at("color");
        // The first character is dropped and the rest read as hexadecimal, so "#FF8000" becomes
        // 0xFF8000.
        const uint32_t rgb = static_cast<uint32_t>(std::stoul(hex.substr(1), nullptr, 16));
        // A sector reaches 22.5 degrees to each side of its centre, so 15 degrees tests most of
        // its breadth and still keeps clear of the borders.
        for (double off : {-15.0, 0.0, 15.0}) {
            const double a = (static_cast<double>(i) * 45 + off) * M_PI / 180;
            const double r = wheel->w * 0.3;
            // Rows grow downwards, so subtracting the cosine starts at the top, and subtracting
            // the sine turns to the left. Sector 2 at offset 0 has an angle of 90 degrees: x is
            // 0.5 - 0.3 = 0.2 of the width and y is the middle row.
            const int x = static_cast<int>(wheel->w / 2.0 - std::sin(a) * r);
            const int y = static_cast<int>(wheel->h / 2.0 - std::cos(a) * r);
            const uint32_t p = Pixel(*wheel, x, y);  // RGBA bytes
            // On a little-endian host red is the lowest byte of p, so red and blue trade places
            // and alpha is dropped. The bytes 12 34 56 FF read as 0xFF563412 and become 0x123456,
            // the layout of the table's colour.
            const uint32_t painted = ((p & 0xFF) << 16) | (p & 0xFF00) | ((p >> 16) & 0xFF);
            EXPECT_EQ(painted, rgb) << "sector " << i << " at " << off << " degrees";
        }
    }
}

}  // namespace
