#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

namespace eng {
namespace {

struct Rgba {
    int r, g, b, a;
    bool operator==(const Rgba&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Rgba& c) {
    return os << "(" << c.r << "," << c.g << "," << c.b << "," << c.a << ")";
}

// 100 x 100 pixels, camera of half-height 5 at the origin: 10 pixels per unit.
struct HeadlessFrame : ::testing::Test {
    std::unique_ptr<Display> display = Display::OpenHeadless(100, 100);
    Scene scene;
    RenderSystem* render = nullptr;

    void SetUp() override {
        ASSERT_TRUE(display);
        render = &scene.AddSystem<RenderSystem>(display.get());
        Object& cam = scene.CreateObject("Main Camera");
        render->mainCamera = cam.AddComponent<Camera>();
        render->mainCamera->orthographicSize = 5;
        render->mainCamera->backgroundColor = Color::Black();
    }

    const Sprite* Square(const char* name, std::uint32_t rgbaBytes) {
        std::vector<std::uint32_t> px(20 * 20, rgbaBytes);
        return render->Atlas().Add(name, Texture::FromPixels(display->Renderer(), 20, 20, px.data()),
                                   {0.5f, 0.5f}, 10);
    }

    SpriteRenderer* Place(const Sprite* sprite, Vec2 at, int order) {
        Object& o = scene.CreateObject(sprite->name);
        o.GetTransform().localPosition = at;
        auto* sr = o.AddComponent<SpriteRenderer>();
        sr->sprite = sprite;
        sr->sortingOrder = order;
        return sr;
    }

    Rgba PixelAt(int x, int yFromTop) {
        std::vector<std::uint32_t> px;
        EXPECT_TRUE(display->ReadPixels(px));
        auto* c = reinterpret_cast<const std::uint8_t*>(&px[static_cast<size_t>(yFromTop) * 100 + x]);
        return {c[0], c[1], c[2], c[3]};
    }
};

// Little-endian RGBA32 bytes R, G, B, A packed into one word.
constexpr std::uint32_t Red = 0xff0000ffu, Blue = 0xffff0000u, Green = 0xff00ff00u;

TEST_F(HeadlessFrame, SpritesLandWhereTheCameraPutsThemInSortingOrder) {
    const Sprite* red = Square("red", Red);
    const Sprite* blue = Square("blue", Blue);
    Place(blue, {1, 0}, 2);  // registered first, drawn last: the order decides
    Place(red, {0, 0}, 1);
    scene.RunFrame(1 / 60.0f);
    EXPECT_EQ(PixelAt(45, 50), (Rgba{255, 0, 0, 255}));  // red only
    EXPECT_EQ(PixelAt(55, 50), (Rgba{0, 0, 255, 255}));  // overlap: blue on top
    EXPECT_EQ(PixelAt(65, 50), (Rgba{0, 0, 255, 255}));  // blue only, 1 unit right
    EXPECT_EQ(PixelAt(35, 50), (Rgba{0, 0, 0, 255}));    // outside both
    EXPECT_EQ(PixelAt(45, 35), (Rgba{0, 0, 0, 255}));    // above the red square (y up in the world)
}

TEST_F(HeadlessFrame, AdditiveBlendingAndFlashAndTint) {
    const Sprite* red = Square("red", Red);
    const Sprite* green = Square("green", Green);
    Place(red, {-2, 0}, 0);
    Place(green, {-2, 0}, 1)->blend = BlendMode::Additive;  // red + green = yellow
    SpriteRenderer* flashed = Place(red, {2, 0}, 0);
    flashed->flashColor = Color::White();
    flashed->flashAmount = 1;
    SpriteRenderer* half = Place(red, {0, 3}, 0);
    half->color = {1, 1, 1, 0.5f};
    scene.RunFrame(1 / 60.0f);
    EXPECT_EQ(PixelAt(30, 50), (Rgba{255, 255, 0, 255}));
    EXPECT_EQ(PixelAt(70, 50), (Rgba{255, 255, 255, 255}));
    Rgba tinted = PixelAt(50, 20);
    EXPECT_NEAR(tinted.r, 128, 2);
    EXPECT_EQ(tinted.g, 0);
}

TEST_F(HeadlessFrame, RotatedParentAndScreenshotFile) {
    const Sprite* red = Square("red", Red);
    Object& pivot = scene.CreateObject("pivot");
    pivot.GetTransform().localRotation = 90;
    SpriteRenderer* sr = Place(red, {0, 0}, 0);
    sr->GetTransform().SetParent(&pivot.GetTransform(), false);
    sr->GetTransform().localPosition = {3, 0};  // turned to (0, 3)
    auto path = std::filesystem::temp_directory_path() / "tessaron_render_test.png";
    std::filesystem::remove(path);
    render->RequestScreenshot(path.string());
    scene.RunFrame(1 / 60.0f);
    EXPECT_EQ(PixelAt(50, 20), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(PixelAt(80, 50), (Rgba{0, 0, 0, 255}));
    EXPECT_TRUE(render->LastScreenshotOk());
    EXPECT_GT(std::filesystem::file_size(path), 100u);
    std::filesystem::remove(path);
}

TEST_F(HeadlessFrame, SoftwareCopiesAtScreenSizeMatchTheGeneralPath) {
    // 20 px at 20 px per unit is one unit: 10 px on this screen, by either path.
    std::vector<std::uint32_t> px(20 * 20, Red);
    const Sprite* small =
        render->Atlas().Add("small", Texture::FromPixels(display->Renderer(), 20, 20, px.data()), {0, 0}, 20);
    Place(small, {0, 0}, 0);                              // plain: resampled copy
    Place(small, {-3, 0}, 0)->color = {1, 1, 1, 0.999f};  // tinted: the general path
    scene.RunFrame(1 / 60.0f);
    for (int x0 : {50, 20}) {  // pivot at the bottom-left corner
        EXPECT_EQ(PixelAt(x0 + 5, 45), (Rgba{255, 0, 0, 255})) << x0;
        EXPECT_EQ(PixelAt(x0 + 11, 45), (Rgba{0, 0, 0, 255})) << x0;
        EXPECT_EQ(PixelAt(x0 + 5, 38), (Rgba{0, 0, 0, 255})) << x0;
    }
}

TEST_F(HeadlessFrame, OnlyWhatMovedIsDrawnAgainAndTheRestStays) {
    SpriteRenderer* red = Place(Square("red", Red), {-2, 0}, 0);
    SpriteRenderer* blue = Place(Square("blue", Blue), {2, 2}, 1);
    Place(Square("green", Green), {3, -3}, 2);
    scene.RunFrame(1 / 60.0f);
    scene.RunFrame(1 / 60.0f);
    EXPECT_EQ(render->LastRedraw(), DrawList::Redraw::None);

    red->GetTransform().localPosition = {-2, 1};
    scene.RunFrame(1 / 60.0f);
    ASSERT_EQ(render->LastRedraw(), DrawList::Redraw::Partial);
    // The red square's old and new places, nothing near the others.
    ASSERT_EQ(render->LastDamage().size(), 1u);
    const PixelBox d = render->LastDamage()[0];
    EXPECT_LE(d.x0, 20);
    EXPECT_GE(d.x1, 30);
    EXPECT_LE(d.y0, 40);
    EXPECT_GE(d.y1, 60);
    EXPECT_LT(d.x1, 60) << "the blue and green squares were left alone";
    EXPECT_EQ(PixelAt(25, 42), (Rgba{255, 0, 0, 255}));  // where it is now
    EXPECT_EQ(PixelAt(25, 58), (Rgba{0, 0, 0, 255}));    // where it was: cleared
    EXPECT_EQ(PixelAt(70, 30), (Rgba{0, 0, 255, 255}));  // blue kept from the last frame
    EXPECT_EQ(PixelAt(80, 80), (Rgba{0, 255, 0, 255}));  // green too

    blue->SetEnabled(false);
    scene.RunFrame(1 / 60.0f);
    EXPECT_EQ(render->LastRedraw(), DrawList::Redraw::Partial);
    EXPECT_EQ(PixelAt(70, 30), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(PixelAt(80, 80), (Rgba{0, 255, 0, 255}));

    render->mainCamera->backgroundColor = Color(0, 0, 1, 1);
    scene.RunFrame(1 / 60.0f);
    EXPECT_EQ(render->LastRedraw(), DrawList::Redraw::Full);
    EXPECT_EQ(PixelAt(70, 30), (Rgba{0, 0, 255, 255}));
}

TEST_F(HeadlessFrame, ASpriteMovingInsideABatchDamagesOnlyItsOwnPlaces) {
    // Tinted sprites take the general path: both quads go to one batch on the same texture.
    const Sprite* red = Square("red", Red);
    SpriteRenderer* moving = Place(red, {-3, 0}, 0);
    SpriteRenderer* still = Place(red, {3, 3}, 0);
    moving->color = still->color = {1, 1, 1, 0.999f};
    scene.RunFrame(1 / 60.0f);
    moving->GetTransform().localPosition = {-3, -2};
    scene.RunFrame(1 / 60.0f);
    ASSERT_EQ(render->LastRedraw(), DrawList::Redraw::Partial);
    for (const PixelBox& d : render->LastDamage()) EXPECT_LT(d.x1, 50) << "the still square was left alone";
    EXPECT_GT(PixelAt(20, 70).r, 250);                 // where it is now
    EXPECT_EQ(PixelAt(20, 50), (Rgba{0, 0, 0, 255}));  // where it was
    EXPECT_GT(PixelAt(80, 20).r, 250);                 // the other, from the last frame
}

// A square drawn again frame after frame over layers that stay the same (a wheel turning over a
// dimmed map and a window's panel) is drawn over a kept picture of those layers instead of the
// layers again. Whatever changes beneath it must still show: a frame drawn so must equal the
// same frame drawn whole, also when a layer under the square changes or something moves into it.
// 300 x 300 pixels, 10 a unit: room for a square worth keeping far from a glow.
struct BigHeadlessFrame : HeadlessFrame {
    BigHeadlessFrame() { display = Display::OpenHeadless(300, 300); }
    void SetUp() override {
        HeadlessFrame::SetUp();
        render->mainCamera->orthographicSize = 15;
    }
};

TEST_F(BigHeadlessFrame, WhatStaysUnderAChangingSquareIsKeptAndNeverGoesStale) {
    std::vector<std::uint32_t> px(100 * 100, 0xff306090u);
    const Sprite* backdrop = render->Atlas().Add(
        "backdrop", Texture::FromPixels(display->Renderer(), 100, 100, px.data()), {0.5f, 0.5f}, 10);
    std::vector<std::uint32_t> half(20 * 20, 0x80000000u);
    const Sprite* dim = render->Atlas().Add(
        "dim", Texture::FromPixels(display->Renderer(), 20, 20, half.data()), {0.5f, 0.5f}, 2);
    Place(backdrop, {0, 0}, 0)->GetTransform().localScale = {3, 3};
    SpriteRenderer* glow = Place(Square("glow", Green), {-12, 12}, 1);  // far from the square
    Place(dim, {0, 0}, 2)->GetTransform().localScale = {3, 3};
    SpriteRenderer* panel = Place(Square("panel", Blue), {1, -1}, 3);
    panel->GetTransform().localScale = {9, 9};
    SpriteRenderer* mover = Place(Square("mover", Red), {-12, -12}, 4);
    SpriteRenderer* wheel = Place(Square("wheel", Red), {1, -1}, 5);
    wheel->GetTransform().localScale = {7, 7};
    int frame = 0;
    auto step = [&] {
        ++frame;
        wheel->color = {1, 1, 1, 0.5f + 0.4f * static_cast<float>(frame % 2)};  // same place, new look
        glow->color = {1, 1, 1, 0.3f + 0.1f * static_cast<float>(frame % 5)};
        scene.RunFrame(1 / 60.0f);
        ASSERT_EQ(render->LastRedraw(), DrawList::Redraw::Partial);
        std::vector<std::uint32_t> parts, whole;
        ASSERT_TRUE(display->ReadPixels(parts));
        render->DrawLastFrameAgainWhole();
        ASSERT_TRUE(display->ReadPixels(whole));
        ASSERT_TRUE(parts == whole) << "frame " << frame << " drawn in parts differs from it drawn whole";
    };
    scene.RunFrame(1 / 60.0f);
    step();
    step();
    const int withoutKept = render->List().Replayed();
    for (int i = 0; i < 3; ++i) step();
    const DrawList& list = render->List();
    ASSERT_EQ(list.KeptCount(), 1) << "the square changes in place every frame over layers that stay";
    EXPECT_LT(render->List().Replayed(), withoutKept) << "the layers under the square were drawn again";

    // A layer under the square changes, then something moves into the square from outside.
    // A picture dropped soon after it was kept makes the next wait a while: 40 frames each.
    panel->color = {1, 1, 1, 0.7f};
    for (int i = 0; i < 40; ++i) step();
    std::vector<std::uint32_t> shown;
    ASSERT_TRUE(display->ReadPixels(shown));
    EXPECT_GT(shown[160 * 300 + 160] >> 16 & 0xff, 0u) << "the panel shows through the square";
    EXPECT_EQ(list.KeptCount(), 1);
    mover->GetTransform().localPosition = {0.5f, -0.5f};  // under the square
    for (int i = 0; i < 40; ++i) step();
    EXPECT_EQ(list.KeptCount(), 1);
}

TEST(Camera, ConversionsAtTwoScreenSizes) {
    Scene scene;
    Object& o = scene.CreateObject("cam");
    o.GetTransform().localPosition = {1, 2};
    Camera* cam = o.AddComponent<Camera>();
    struct Case {
        Vec2 screen;
        float size;
        Vec2 pixel, world;
    };
    const Case cases[] = {
        {{720, 1280}, 8, {360, 640}, {1, 2}},         // centre
        {{720, 1280}, 8, {0, 0}, {1 - 4.5f, 2 - 8}},  // bottom-left: 80 px per unit
        {{1080, 2400}, 10 * 2400.0f / 1080 * 0.5f, {1080, 2400}, {1 + 5, 2 + 10 * 2400.0f / 1080 * 0.5f}},
    };
    for (const Case& c : cases) {
        cam->screenSize = c.screen;
        cam->orthographicSize = c.size;
        Vec2 w = cam->ScreenToWorld(c.pixel);
        EXPECT_NEAR(w.x, c.world.x, 1e-3f);
        EXPECT_NEAR(w.y, c.world.y, 1e-3f);
        Vec2 back = cam->WorldToScreen(w);
        EXPECT_NEAR(back.x, c.pixel.x, 1e-2f);
        EXPECT_NEAR(back.y, c.pixel.y, 1e-2f);
    }
}

}  // namespace
}  // namespace eng

namespace eng {
namespace {

// A 20 x 20 picture, red on its left half and blue on its right, drawn 2 x 2 units at the
// centre: shifted by a fraction of its width, the picture wraps round inside its own rectangle
// (on its own or with the flash), and the rectangle itself stays where it was.
TEST_F(HeadlessFrame, ATextureOffsetScrollsThePictureInsideItsRectangle) {
    std::vector<std::uint32_t> px(20 * 20);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) px[static_cast<size_t>(y * 20 + x)] = x < 10 ? Red : Blue;
    const Sprite* halves = render->Atlas().Add(
        "halves", Texture::FromPixels(display->Renderer(), 20, 20, px.data()), {0.5f, 0.5f}, 10);
    SpriteRenderer* sr = Place(halves, {0, 0}, 0);
    const Rgba red{255, 0, 0, 255}, blue{0, 0, 255, 255}, black{0, 0, 0, 255};
    struct Case {
        Vec2 offset;
        float flash;
        Rgba left, right;
    } cases[] = {
        {{0, 0}, 0, red, blue},
        {{0.5f, 0}, 0, blue, red},       // half a width: the halves change places
        {{1.5f, 0}, 0, blue, red},       // whole widths wrap away
        {{-0.5f, 0.25f}, 0, blue, red},  // a shift along y leaves the columns alone
        {{0.5f, 0}, 1, {255, 255, 255, 255}, {255, 255, 255, 255}},  // the flash covers it all
    };
    for (const Case& c : cases) {
        sr->textureOffset = c.offset;
        sr->flashAmount = c.flash;
        scene.RunFrame(1 / 60.0f);
        EXPECT_EQ(PixelAt(45, 50), c.left) << c.offset.x << "," << c.offset.y;
        EXPECT_EQ(PixelAt(55, 50), c.right) << c.offset.x << "," << c.offset.y;
        EXPECT_EQ(PixelAt(38, 50), black) << "the rectangle does not move";
        EXPECT_EQ(PixelAt(62, 50), black);
    }
}

// Changes close together are drawn as one rectangle only when that rectangle is little more
// than the two: a small glow beside a big turning picture keeps a rectangle of its own.
TEST(DamageRectangles, CloseChangesMergeOnlyWhenTheUnionIsNotMuchBigger) {
    std::unique_ptr<Display> display = Display::OpenHeadless(400, 400);
    ASSERT_TRUE(display);
    Scene scene;
    RenderSystem& render = scene.AddSystem<RenderSystem>(display.get());
    render.mainCamera = scene.CreateObject("Main Camera").AddComponent<Camera>();
    render.mainCamera->orthographicSize = 20;  // 10 pixels a unit, the origin at (200, 200)
    std::vector<std::uint32_t> px(100 * 100, Red);
    const Sprite* square = render.Atlas().Add(
        "square", Texture::FromPixels(display->Renderer(), 100, 100, px.data()), {0, 1}, 10);
    std::vector<std::uint32_t> dot(10 * 10, Blue);
    const Sprite* small =
        render.Atlas().Add("small", Texture::FromPixels(display->Renderer(), 10, 10, dot.data()), {0, 1}, 10);
    struct Case {
        const char* what;
        const Sprite* second;
        Vec2 at;  // the second's top-left corner, world units; the square's is (-10, 10)
        size_t rectangles;
    };
    const Case cases[] = {
        {"a big square and a small one 12 px off its corner", small, {1.2f, -1.2f}, 2},
        {"two small ones 12 px apart", nullptr, {-7.8f, 10}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Object& a = scene.CreateObject("A");
        auto* ra = a.AddComponent<SpriteRenderer>();
        ra->sprite = c.second ? square : small;
        a.GetTransform().localPosition = {-10, 10};
        Object& b = scene.CreateObject("B");
        auto* rb = b.AddComponent<SpriteRenderer>();
        rb->sprite = c.second ? c.second : small;
        b.GetTransform().localPosition = c.at;
        for (int i = 0; i < 3; ++i) scene.RunFrame(1 / 60.0f);
        ra->color = rb->color = {1, 1, 1, 0.5f};  // both change, neither moves
        scene.RunFrame(1 / 60.0f);
        ASSERT_EQ(render.LastRedraw(), DrawList::Redraw::Partial);
        EXPECT_EQ(render.LastDamage().size(), c.rectangles);
        scene.Destroy(&a);
        scene.Destroy(&b);
        scene.RunFrame(1 / 60.0f);
    }
}

// A big picture that is mostly transparent (a layer of stars) is drawn as its visible parts
// alone: every visible pixel still lands, nothing else is drawn, and moving it by a pixel
// draws the same picture in part as whole.
TEST(SparsePicture, IsDrawnAsItsVisiblePartsAndNothingIsLost) {
    std::unique_ptr<Display> display = Display::OpenHeadless(400, 400);
    ASSERT_TRUE(display);
    Scene scene;
    RenderSystem& render = scene.AddSystem<RenderSystem>(display.get());
    Object& cam = scene.CreateObject("Main Camera");
    render.mainCamera = cam.AddComponent<Camera>();
    render.mainCamera->orthographicSize = 20;  // 10 pixels a unit
    render.mainCamera->backgroundColor = Color::Black();
    constexpr int Side = 300;  // not a whole number of tiles
    std::vector<std::uint32_t> px(Side * Side, 0);
    const std::pair<int, int> dots[] = {{0, 0},     {31, 31}, {32, 32}, {150, 40},
                                        {299, 299}, {299, 0}, {5, 290}};
    for (auto [x, y] : dots) px[static_cast<size_t>(y) * Side + x] = Red;
    const Sprite* stars = render.Atlas().Add(
        "stars", Texture::FromPixels(display->Renderer(), Side, Side, px.data()), {0.5f, 0.5f}, 10);
    Object& o = scene.CreateObject("Stars");
    o.AddComponent<SpriteRenderer>()->sprite = stars;
    for (int i = 0; i < 40; ++i) scene.RunFrame(1 / 60.0f);  // the copy at screen size is made
    EXPECT_GT(render.LastDrawCalls(), 1) << "drawn as one picture, not its visible parts";
    std::vector<std::uint32_t> shown;
    ASSERT_TRUE(display->ReadPixels(shown));
    int red = 0;
    for (std::uint32_t p : shown) red += p == Red ? 1 : 0;
    EXPECT_EQ(red, static_cast<int>(std::size(dots)));
    for (auto [x, y] : dots)
        EXPECT_EQ(shown[static_cast<size_t>(y + 50) * 400 + x + 50], Red) << x << "," << y;

    o.GetTransform().localPosition = {0.1f, 0};  // one pixel to the right
    scene.RunFrame(1 / 60.0f);
    ASSERT_TRUE(display->ReadPixels(shown));
    render.DrawLastFrameAgainWhole();
    std::vector<std::uint32_t> whole;
    ASSERT_TRUE(display->ReadPixels(whole));
    EXPECT_TRUE(shown == whole) << "the frame drawn in part differs from the same frame drawn whole";
    EXPECT_EQ(whole[static_cast<size_t>(50) * 400 + 51], Red);
}

}  // namespace
}  // namespace eng
