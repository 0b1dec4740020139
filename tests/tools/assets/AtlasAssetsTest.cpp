// Checks the packaged sprites as the game will read them: the index, the atlas pages, the names.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>

namespace {

const std::string Sprites = std::string(TESSARON_ASSETS_DIR) + "/sprites/";

struct Entry {
    std::string name;
    int page, x, y, w, h;
};

class AtlasAssets : public ::testing::Test {
protected:
    // Loaded once for the suite; a load failure fails every test that uses it.
    static void SetUpTestSuite() { loadError = Load(); }
    void SetUp() override { ASSERT_TRUE(loadError.empty()) << loadError; }

    static std::string Load() {
        std::ifstream in(Sprites + "atlas.json");
        if (!in) return "missing " + Sprites + "atlas.json";
        index = nlohmann::json::parse(in, nullptr, false);
        if (index.is_discarded() || !index.contains("atlases")) return "atlas.json is not a valid index";
        if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != IMG_INIT_PNG) return IMG_GetError();
        for (const auto& atlas : index.at("atlases")) {
            const std::string file = Sprites + atlas.at("file").get<std::string>();
            SDL_Surface* loaded = IMG_Load(file.c_str());
            if (!loaded) return file + ": " + IMG_GetError();
            pages.push_back(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
            SDL_FreeSurface(loaded);
            for (const auto& s : atlas.at("sprites")) {
                entries.push_back({s.at("name"), static_cast<int>(pages.size() - 1), s.at("x"), s.at("y"),
                                   s.at("w"), s.at("h")});
            }
        }
        return "";
    }
    static void TearDownTestSuite() {
        for (SDL_Surface* s : pages) SDL_FreeSurface(s);
        pages.clear();
        entries.clear();
        IMG_Quit();
    }

    static uint8_t Alpha(const SDL_Surface* s, int x, int y) {
        return static_cast<const uint8_t*>(s->pixels)[y * s->pitch + x * 4 + 3];
    }

    static inline std::string loadError;
    static inline nlohmann::json index;
    static inline std::vector<SDL_Surface*> pages;
    static inline std::vector<Entry> entries;
};

TEST_F(AtlasAssets, PagesMatchTheIndexAndStayWithinLimits) {
    ASSERT_FALSE(pages.empty());
    EXPECT_EQ(index.at("ppu"), 128);
    for (size_t i = 0; i < pages.size(); ++i) {
        const auto& atlas = index["atlases"][i];
        EXPECT_EQ(atlas.at("file"), "atlas_" + std::to_string(i) + ".png");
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
        ASSERT_TRUE(e.w > 0 && e.h > 0 && e.x >= 0 && e.y >= 0 && e.x + e.w <= page->w &&
                    e.y + e.h <= page->h)
            << e.name << " lies outside its atlas";
        bool visible = false;
        for (int y = e.y; y < e.y + e.h && !visible; ++y)
            for (int x = e.x; x < e.x + e.w && !visible; ++x) visible = Alpha(page, x, y) > 0;
        EXPECT_TRUE(visible) << e.name << " is fully transparent";
    }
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
        if (std::regex_match(e.name, m, frame)) series[m[1]].insert(std::stoi(m[2]));
    }
    EXPECT_FALSE(series.empty());
    for (const auto& [name, frames] : series) {
        EXPECT_EQ(*frames.begin(), 0) << name;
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
                                    "crystal"};
    for (const char* colour : {"red", "orange", "yellow", "green", "cyan", "blue", "purple", "pink"}) {
        const std::string base = std::string("block_") + colour;
        needed.push_back(base);
        for (const char* stage : {"1", "2", "3"}) {
            needed.push_back(base + "_stage" + stage);
            needed.push_back(base + "_hover" + stage);
        }
    }
    for (int i = 0; i < 4; ++i) needed.push_back("paddle_skin" + std::to_string(i));
    for (const char* piece : {"center", "left", "right"})
        for (int i = 0; i < 3; ++i)
            needed.push_back(std::string("paddle_") + piece + "_crack" + std::to_string(i));

    std::set<std::string> names;
    for (const Entry& e : entries) names.insert(e.name);
    for (const std::string& n : needed) EXPECT_TRUE(names.count(n)) << "missing sprite " << n;
}

TEST_F(AtlasAssets, BlocksFillExactlyOneCell) {
    // 0.9 x 0.45 world units at 128 px per unit.
    for (const Entry& e : entries) {
        if (e.name.rfind("block_", 0) != 0 || e.name.find("drip") != std::string::npos) continue;
        EXPECT_EQ(e.w, 115) << e.name;
        EXPECT_EQ(e.h, 58) << e.name;
    }
}

}  // namespace
