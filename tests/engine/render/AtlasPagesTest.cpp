#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "tests/support/TempFolder.h"

namespace eng {
namespace {

constexpr std::uint32_t Red = 0xff0000ffu, Green = 0xff00ff00u;  // RGBA32 bytes R, G, B, A

// An atlas of two pages read on demand: "always" holds a red square, "sometimes" a green one
// beside a clear strip. 100 x 100 pixels, camera of half-height 5: a square is two units.
struct AtlasPages : ::testing::Test {
    std::unique_ptr<Display> display = Display::OpenHeadless(100, 100);
    Scene scene;
    RenderSystem* render = nullptr;
    TempFolder folder;
    std::vector<std::string> errors;
    int sink = Log::AddSink([this](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error) errors.emplace_back(text);
    });

    void SetUp() override {
        ASSERT_TRUE(display);
        Log::SetQuiet(true);
        render = &scene.AddSystem<RenderSystem>(display.get());
        Object& cam = scene.CreateObject("Main Camera");
        render->mainCamera = cam.AddComponent<Camera>();
        render->mainCamera->orthographicSize = 5;
        render->mainCamera->backgroundColor = Color::Black();
        std::filesystem::create_directories(folder / "sprites");
        WritePage("always.png", 20, 20, Red);
        WritePage("sometimes.png", 40, 20, Green);
        std::ofstream(folder / "sprites/atlas.json") << R"({"ppu": 10, "atlases": [
            {"file": "always.png", "width": 20, "height": 20, "group": "always",
             "sprites": [{"name": "red", "x": 0, "y": 0, "w": 20, "h": 20}]},
            {"file": "sometimes.png", "width": 40, "height": 20, "group": "sometimes",
             "sprites": [{"name": "green", "x": 0, "y": 0, "w": 20, "h": 20}]}]})";
        ASSERT_TRUE(render->Atlas().Load(display->Renderer(), folder.Path()));
    }
    void TearDown() override {
        Log::RemoveSink(sink);
        Log::SetQuiet(false);
    }

    // The left half coloured, the right half clear.
    void WritePage(const std::string& file, int w, int h, std::uint32_t colour) {
        std::vector<std::uint32_t> px(static_cast<size_t>(w) * h, 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < 20; ++x) px[static_cast<size_t>(y) * w + x] = colour;
        SDL_Surface* s =
            SDL_CreateRGBSurfaceWithFormatFrom(px.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
        ASSERT_EQ(IMG_SavePNG(s, (folder / ("sprites/" + file)).c_str()), 0);
        SDL_FreeSurface(s);
    }

    SpriteRenderer& Place(const char* name, Vec2 at) {
        Object& o = scene.CreateObject(name);
        o.GetTransform().localPosition = at;
        auto* sr = o.AddComponent<SpriteRenderer>();
        sr->sprite = render->Atlas().Find(name);
        EXPECT_TRUE(sr->sprite) << name;
        return *sr;
    }

    std::uint32_t PixelAt(int x, int yFromTop) {
        std::vector<std::uint32_t> px;
        EXPECT_TRUE(display->ReadPixels(px));
        return px[static_cast<size_t>(yFromTop) * 100 + x];
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.RunFrame(1 / 60.0f);
    }
};

TEST_F(AtlasPages, APageNeverReadIsReadWhenASpriteOnItIsFirstDrawn) {
    EXPECT_EQ(render->Atlas().ResidentPages(), 0);
    Place("green", {-2, 0});
    Place("red", {2, 0}).GetTransform().localRotation = 90;  // the general path, not a copy at screen size
    Frames(1);
    EXPECT_EQ(PixelAt(30, 50), Green);
    EXPECT_EQ(PixelAt(70, 50), Red);
    EXPECT_EQ(render->Atlas().ResidentPages(), 2);
    EXPECT_EQ(render->Atlas().ResidentBytes(), size_t{(20 * 20 + 40 * 20) * 4});
    EXPECT_TRUE(errors.empty());
}

TEST_F(AtlasPages, AnIdlePageIsGivenBackUnlessKeptAndComesBackWhenNeeded) {
    SpriteAtlas& atlas = render->Atlas();
    atlas.Keep({"always"});
    ASSERT_TRUE(atlas.ReadGroups({"always", "sometimes"}));
    EXPECT_EQ(atlas.ResidentPages(), 2);
    SpriteRenderer& green = Place("green", {0, 0});
    // Drawn from every frame: it stays, however long.
    Frames(SpriteAtlas::IdleFrames + 5);
    EXPECT_EQ(atlas.ResidentPages(), 2);
    green.GetObject().SetActive(false);
    Frames(SpriteAtlas::IdleFrames);
    EXPECT_EQ(atlas.ResidentPages(), 1);  // the kept one, never drawn, stays
    EXPECT_EQ(atlas.ResidentBytes(), size_t{20 * 20 * 4});
    EXPECT_EQ(PixelAt(50, 50), 0xff000000u);
    green.GetObject().SetActive(true);
    Frames(1);
    EXPECT_EQ(PixelAt(50, 50), Green);
    EXPECT_EQ(atlas.ResidentPages(), 2);
    // Held by the sprites a level names: read ahead, kept while hidden, let go at the end.
    green.GetObject().SetActive(false);
    Frames(SpriteAtlas::IdleFrames);
    ASSERT_EQ(atlas.ResidentPages(), 1);
    const Sprite* named[] = {atlas.Find("green"), atlas.Find("red")};
    EXPECT_TRUE(atlas.Hold(named));
    EXPECT_EQ(atlas.ResidentPages(), 2);
    Frames(SpriteAtlas::IdleFrames * 2);
    EXPECT_EQ(atlas.ResidentPages(), 2);
    atlas.LetGo(named);
    Frames(SpriteAtlas::IdleFrames);
    EXPECT_EQ(atlas.ResidentPages(), 1);
    EXPECT_TRUE(errors.empty());
}

// A page that cannot be read is named in the log, draws nothing (not a white square) and the
// rest of the atlas works.
TEST_F(AtlasPages, AMissingBrokenOrMisSizedPageIsReportedAndDrawsNothing) {
    struct Case {
        const char* what;
        void (*spoil)(const std::string& path);
    };
    const Case cases[] = {
        {"missing", [](const std::string& path) { std::filesystem::remove(path); }},
        {"broken", [](const std::string& path) { std::ofstream(path, std::ios::trunc) << "not a picture"; }},
        {"mis-sized", nullptr},
    };
    for (const Case& c : cases)
        for (const bool ahead : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (ahead ? ", read ahead" : ", read now"));
            const std::string path = folder / "sprites/sometimes.png";
            if (c.spoil)
                c.spoil(path);
            else
                WritePage("sometimes.png", 20, 20, Green);
            Scene fresh;
            auto& system = fresh.AddSystem<RenderSystem>(display.get());
            system.mainCamera = fresh.CreateObject("Main Camera").AddComponent<Camera>();
            system.mainCamera->orthographicSize = 5;
            system.mainCamera->backgroundColor = Color::Black();
            ASSERT_TRUE(system.Atlas().Load(display->Renderer(), folder.Path()));
            errors.clear();
            if (ahead) {
                // Reported when it comes to be drawn, once.
                system.Atlas().ReadAhead({"sometimes"});
            } else {
                EXPECT_FALSE(system.Atlas().ReadGroups({"sometimes"}));
                ASSERT_EQ(errors.size(), 1u);
                EXPECT_NE(errors[0].find("sometimes.png"), std::string::npos) << errors[0];
            }
            for (const char* name : {"green", "red"}) {
                Object& o = fresh.CreateObject(name);
                o.GetTransform().localPosition = {name[0] == 'g' ? -2.0f : 2.0f, 0};
                o.AddComponent<SpriteRenderer>()->sprite = system.Atlas().Find(name);
            }
            for (int i = 0; i < 3; ++i) fresh.RunFrame(1 / 60.0f);
            EXPECT_EQ(PixelAt(30, 50), 0xff000000u);
            EXPECT_EQ(PixelAt(70, 50), Red);
            ASSERT_EQ(errors.size(), 1u);  // not read again on every frame
            EXPECT_NE(errors[0].find("sometimes.png"), std::string::npos) << errors[0];
            WritePage("sometimes.png", 40, 20, Green);
        }
}

// Pages read ahead decode on other threads: nothing waits until a sprite on one is drawn, the
// file is read once, and pages nobody draws yet become textures one a frame.
TEST_F(AtlasPages, PagesReadAheadAreReadOnceAndArriveOneAFrame) {
    SpriteAtlas& atlas = render->Atlas();
    std::vector<std::string> readWhenNeeded;
    const int lines = Log::AddSink([&](LogLevel, std::string_view text) {
        if (text.find("when first needed") != std::string_view::npos) readWhenNeeded.emplace_back(text);
    });
    atlas.ReadAhead({"always", "sometimes"});
    atlas.ReadAhead({"always", "sometimes"});  // already on their way: nothing more
    EXPECT_EQ(atlas.ResidentPages(), 0);
    Place("green", {0, 0});
    Frames(1);
    EXPECT_EQ(PixelAt(50, 50), Green);
    // The drawn page waited for its decoding; the other arrives by itself, in a later frame.
    int resident = atlas.ResidentPages();
    EXPECT_GE(resident, 1);
    for (int frame = 0; resident < 2 && frame < 5000; ++frame) {
        SDL_Delay(1);
        Frames(1);
        EXPECT_LE(atlas.ResidentPages(), resident + 1);
        resident = atlas.ResidentPages();
    }
    EXPECT_EQ(resident, 2);
    EXPECT_TRUE(readWhenNeeded.empty()) << readWhenNeeded.front();
    // Once there, they are given back like any other page when not drawn from.
    Frames(SpriteAtlas::IdleFrames);
    EXPECT_EQ(atlas.ResidentPages(), 1);
    Log::RemoveSink(lines);
    EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace eng
