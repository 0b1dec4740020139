#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiSystem.h"
#include "tools/gallery/sample/GallerySample.h"

namespace eng {
namespace {

struct Rgb {
    int r, g, b;
};

// The gallery's sample window drawn headless at 720 x 1280, as the game's screens are.
struct SampleFrame : ::testing::Test {
    std::unique_ptr<Display> display = Display::OpenHeadless(720, 1280);
    Scene scene;
    Input& input = scene.AddSystem<Input>();
    UiSystem& ui = scene.AddSystem<UiSystem>(input);
    RenderSystem& render = scene.AddSystem<RenderSystem>(display.get());
    SampleWindow w;
    std::vector<std::uint32_t> pixels;

    void SetUp() override {
        ASSERT_TRUE(display);
        ASSERT_TRUE(GallerySample::LoadFonts(ui, TESSARON_ASSETS_DIR));
        w = GallerySample::Build(scene, ui);
        Draw();
    }
    void Draw() {
        scene.RunFrame(1 / 60.0f);
        ASSERT_TRUE(display->ReadPixels(pixels));
    }
    // Screen point with y up, as widgets report them.
    Rgb At(Vec2 p) const {
        int x = static_cast<int>(p.x), y = 1279 - static_cast<int>(p.y);
        auto* c = reinterpret_cast<const std::uint8_t*>(&pixels[static_cast<size_t>(y) * 720 + x]);
        return {c[0], c[1], c[2]};
    }
    static UiRect Bounds(Component* c) {
        return c->GetObject().GetComponent<RectTransform>()->ScreenBounds();
    }
    // Pixels inside a rectangle that pass a test.
    template <class Pred>
    int Count(const UiRect& r, Pred pred) const {
        int n = 0;
        for (int y = static_cast<int>(r.min.y) + 1; y < static_cast<int>(r.max.y); ++y)
            for (int x = static_cast<int>(r.min.x) + 1; x < static_cast<int>(r.max.x); ++x)
                if (pred(At({static_cast<float>(x), static_cast<float>(y)}))) ++n;
        return n;
    }
};

TEST_F(SampleFrame, FilledImageShowsOnlyItsFilledPart) {
    const UiRect bar = Bounds(w.fillTrack);
    const float y = bar.Center().y;
    Rgb filled = At({bar.min.x + bar.Width() * 0.3f, y});
    Rgb empty = At({bar.min.x + bar.Width() * 0.8f, y});
    EXPECT_EQ(filled.r, 255);
    EXPECT_EQ(filled.g, 51);
    EXPECT_EQ(empty.r, 0x50) << "the track shows where the fill stops";
    EXPECT_EQ(empty.g, 0x50);
    // Radial 0.75 from the top, clockwise: the top-left quarter is the part left out.
    const UiRect dial = Bounds(w.radial);
    const Vec2 c = dial.Center(), q = dial.Size() * 0.25f;
    EXPECT_EQ(At({c.x + q.x, c.y + q.y}).g, 217) << "top-right filled";
    EXPECT_EQ(At({c.x - q.x, c.y - q.y}).g, 217) << "bottom-left filled";
    EXPECT_NE(At({c.x - q.x, c.y + q.y}).g, 217) << "top-left empty";
}

TEST_F(SampleFrame, CyrillicTitleIsDrawnWithItsOutline) {
    const UiRect title = Bounds(w.title);
    auto isWhite = [](Rgb p) { return p.r > 240 && p.g > 240 && p.b > 240; };
    auto isOutline = [](Rgb p) { return p.r < 30 && p.g < 30 && p.b > 220; };
    const int letters = Count(title, isWhite), outline = Count(title, isOutline);
    EXPECT_GT(letters, 2000) << "the glyphs of the Cyrillic title are there";
    EXPECT_GT(outline, 1000) << "the blue outline surrounds them";
    EXPECT_GT(w.title->Rect().Size().x, 0);
    // Without the outline the same title has no blue at all.
    w.title->outline = false;
    Draw();
    EXPECT_EQ(Count(title, isOutline), 0);
}

TEST_F(SampleFrame, ButtonTintsWhilePressed) {
    const UiRect b = Bounds(w.button);
    const Vec2 corner{b.min.x + 12, b.min.y + 12};  // away from the label
    Rgb normal = At(corner);
    EXPECT_EQ(normal.g, 179);
    input.FingerDown(0, b.Center());
    Draw();
    Rgb pressed = At(corner);
    EXPECT_NEAR(pressed.g, 179 * 0.78, 2);
    EXPECT_NEAR(pressed.r, 26 * 0.78, 2);
    input.FingerUp(0, b.Center());
    Draw();
    EXPECT_EQ(At(corner).g, 179);
}

TEST_F(SampleFrame, TextIsMadeOnceAndKeptWhileNothingChanges) {
    const int made = w.body->RenderCount();
    EXPECT_EQ(made, 1);
    for (int i = 0; i < 5; ++i) Draw();
    w.body->color.a = 0.5f;  // a fade does not re-make the picture
    Draw();
    EXPECT_EQ(w.body->RenderCount(), made);
    w.body->SetText(w.body->text);
    Draw();
    EXPECT_EQ(w.body->RenderCount(), made) << "the same text again changes nothing";
    w.body->SetText("Другой текст");
    Draw();
    EXPECT_EQ(w.body->RenderCount(), made + 1);
    w.body->fontSize = 40;
    Draw();
    EXPECT_EQ(w.body->RenderCount(), made + 2);
}

// A frame that draws only where something changed must leave the same picture as one drawn
// whole; a frame where nothing changed is not drawn at all and the picture stays.
TEST_F(SampleFrame, FramesDrawnInPartsMatchFramesDrawnWhole) {
    Draw();
    EXPECT_EQ(render.LastRedraw(), DrawList::Redraw::None) << "nothing moved since the first frame";
    const std::vector<std::uint32_t> still = pixels;
    Draw();
    EXPECT_EQ(pixels, still);

    const UiRect b = Bounds(w.button);
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    const Change changes[] = {
        {"the button pressed", [&] { input.FingerDown(0, b.Center()); }},
        {"the button let go", [&] { input.FingerUp(0, b.Center()); }},
        {"new words", [&] { w.body->SetText("Один два"); }},
        // Same length, one line: the new words go into the text's old picture.
        {"new words in the same picture", [&] { w.body->SetText("Три пять"); }},
        {"a faded text", [&] { w.body->color.a = 0.4f; }},
        {"a hidden picture", [&] { w.radial->GetObject().SetActive(false); }},
        {"a fill that grew", [&] { w.fill->fillAmount = 0.9f; }},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        c.apply();
        Draw();
        EXPECT_EQ(render.LastRedraw(), DrawList::Redraw::Partial);
        const std::vector<std::uint32_t> parts = pixels;
        render.DrawLastFrameAgainWhole();
        ASSERT_TRUE(display->ReadPixels(pixels));
        EXPECT_TRUE(parts == pixels) << "the picture differs from the same frame drawn whole";
    }
}

// A turned picture is drawn from its copy at screen size; it must land turned the right way.
TEST_F(SampleFrame, ATurnedPictureKeepsItsSidesWhereTheTurnPutsThem) {
    std::vector<std::uint32_t> px(40 * 40);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) px[static_cast<size_t>(y) * 40 + x] = x < 20 ? 0xff0000ffu : 0xffff0000u;
    const Sprite* halves =
        render.Atlas().Add("halves", Texture::FromPixels(display->Renderer(), 40, 40, px.data()));
    Image& img = UiBuilder::CreateImage(w.canvas->Rect(), "Turned");
    img.sprite = halves;
    img.Rect().Place({0, 0}, {600, 1100}, {100, 100});
    img.Rect().pivot = {0.5f, 0.5f};  // turned about its centre
    for (float degrees : {90.0f, -90.0f}) {
        SCOPED_TRACE(degrees);
        img.GetObject().GetTransform().localRotation = degrees;  // counter-clockwise
        Draw();
        // Turned a quarter to the left, the left (red) half lies below the centre; to the right, above.
        const Rgb below = At({600, 1070}), above = At({600, 1130});
        EXPECT_EQ(degrees > 0 ? below.r : above.r, 255);
        EXPECT_EQ(degrees > 0 ? above.b : below.b, 255);
    }
}

// A small one-colour picture stretched over a big area (a window's dim) is drawn as copies of a
// strip of its colour: it blends as the copy at screen size would, and no such copy is made. A
// picture of two colours is copied as before.
TEST_F(SampleFrame, AOneColourPictureIsFilledAtAnySizeWithNoCopy) {
    const std::uint32_t dim = 0x80402010u;  // RGBA bytes 0x10, 0x20, 0x40, alpha 0x80
    std::vector<std::uint32_t> one(16 * 16, dim), two(one);
    two[5] = 0xff0000ffu;
    const Sprite* flat =
        render.Atlas().Add("one colour", Texture::FromPixels(display->Renderer(), 16, 16, one.data()));
    const Sprite* mixed =
        render.Atlas().Add("two colours", Texture::FromPixels(display->Renderer(), 16, 16, two.data()));
    Image& cover = UiBuilder::CreateImage(w.canvas->Rect(), "Dim");
    cover.sprite = flat;
    cover.Rect().Place({0, 0}, {360, 640}, {720, 1280});
    cover.Rect().pivot = {0.5f, 0.5f};
    Image& other = UiBuilder::CreateImage(w.canvas->Rect(), "Mixed");
    other.sprite = mixed;
    other.Rect().Place({0, 0}, {600, 100}, {160, 160});
    other.Rect().pivot = {0.5f, 0.5f};
    const std::vector<std::uint32_t> under = pixels;
    Draw();
    EXPECT_TRUE(flat->onScreen.empty());
    ASSERT_NE(flat->strip, nullptr);
    EXPECT_EQ(flat->strip->Height(), Sprite::StripRows);
    EXPECT_EQ(mixed->onScreen.size(), 1u);
    EXPECT_EQ(mixed->strip, nullptr);
    // Half of the dim's colour over what was there.
    for (const Vec2 p : {Vec2{40, 1240}, Vec2{360, 640}, Vec2{700, 20}}) {
        const int x = static_cast<int>(p.x), y = 1279 - static_cast<int>(p.y);
        const auto* was = reinterpret_cast<const std::uint8_t*>(&under[static_cast<size_t>(y) * 720 + x]);
        const Rgb is = At(p);
        const int want[3] = {(0x10 * 128 + was[0] * 127) / 255, (0x20 * 128 + was[1] * 127) / 255,
                             (0x40 * 128 + was[2] * 127) / 255};
        EXPECT_NEAR(is.r, want[0], 2);
        EXPECT_NEAR(is.g, want[1], 2);
        EXPECT_NEAR(is.b, want[2], 2);
    }
}

// One picture shown by two widgets at two sizes (a window's button and the buttons under it)
// gets a copy at screen size for each and keeps both: the copies do not take turns being made,
// and neither widget ends up scaled frame after frame.
TEST_F(SampleFrame, APictureShownAtTwoSizesKeepsACopyForEach) {
    std::vector<std::uint32_t> px(60 * 20);
    for (size_t i = 0; i < px.size(); ++i) px[i] = i % 7 == 0 ? 0xff0000ffu : 0xff00ff00u;
    const Sprite* pill =
        render.Atlas().Add("pill", Texture::FromPixels(display->Renderer(), 60, 20, px.data()));
    for (const float width : {300.0f, 240.0f}) {
        Image& img = UiBuilder::CreateImage(w.canvas->Rect(), "Pill");
        img.sprite = pill;
        img.Rect().Place({0, 0}, {360, width}, {width, width / 3});
    }
    for (int frame = 0; frame < 100; ++frame) scene.RunFrame(1 / 60.0f);
    ASSERT_EQ(pill->onScreen.size(), 2u);
    const Texture* first = pill->onScreen[0].texture.get();
    for (int frame = 0; frame < 100; ++frame) scene.RunFrame(1 / 60.0f);
    EXPECT_EQ(pill->onScreen.size(), 2u);
    EXPECT_EQ(pill->onScreen[0].texture.get(), first);
    std::vector<int> widths;
    for (const auto& copy : pill->onScreen) widths.push_back(copy.texture->Width());
    std::sort(widths.begin(), widths.end());
    EXPECT_EQ(widths, (std::vector<int>{240, 300}));
}

// Past its first few copies, a picture still gets a copy for a size it is shown at still (the
// same panel in yet another window), never for sizes that keep changing, and a third size shown
// at the same time as two copied ones does not push them out in turn.
TEST_F(SampleFrame, APictureHeldStillAtANewSizeIsCopiedAndAPulseIsNot) {
    std::vector<std::uint32_t> px(60 * 20);
    for (size_t i = 0; i < px.size(); ++i) px[i] = i % 5 == 0 ? 0xff0000ffu : 0xff00ff00u;
    const Sprite* panel =
        render.Atlas().Add("panel", Texture::FromPixels(display->Renderer(), 60, 20, px.data()));
    Image& img = UiBuilder::CreateImage(w.canvas->Rect(), "Panel");
    img.sprite = panel;
    auto show = [&](Image& image, float width, int frames) {
        image.Rect().Place({0, 0}, {360, 600}, {width, width / 3});
        for (int frame = 0; frame < frames; ++frame) scene.RunFrame(1 / 60.0f);
    };
    for (const float width : {100.0f, 120.0f, 140.0f, 160.0f}) show(img, width, 40);
    ASSERT_EQ(panel->onScreenSizes, Sprite::MostSizes);
    auto widths = [&] {
        std::vector<int> all;
        for (const auto& copy : panel->onScreen) all.push_back(copy.texture->Width());
        std::sort(all.begin(), all.end());
        return all;
    };
    show(img, 300, 40);
    EXPECT_EQ(widths(), (std::vector<int>{160, 300})) << "a fifth size shown still is drawn scaled for good";

    const int made = panel->onScreenSizes;
    for (int frame = 0; frame < 120; ++frame) show(img, 200.0f + static_cast<float>(frame % 7), 1);
    EXPECT_EQ(panel->onScreenSizes, made) << "a pulsing picture was resampled";

    show(img, 240, 40);
    Image& second = UiBuilder::CreateImage(w.canvas->Rect(), "Second");
    second.sprite = panel;
    show(second, 180, 40);
    Image& third = UiBuilder::CreateImage(w.canvas->Rect(), "Third");
    third.sprite = panel;
    const int both = panel->onScreenSizes;
    show(third, 150, 120);
    EXPECT_EQ(panel->onScreenSizes, both) << "three sizes at once took turns being copied";
    EXPECT_EQ(widths(), (std::vector<int>{180, 240}));
}

// A picture turning frame by frame (the prize wheel) is turned into a picture of its own on the
// software renderer: each quarter must land where the turn puts it, and each frame, drawn only
// where it changed, must equal the same frame drawn whole.
TEST_F(SampleFrame, ATurningPictureLandsRightAndRedrawsOnlyWhatItCovers) {
    constexpr int Side = 80;
    const std::uint32_t quarter[4] = {0xff0000ffu, 0xff00ff00u, 0xffff0000u, 0xff00ffffu};  // RGBA bytes
    std::vector<std::uint32_t> px(Side * Side);
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x)  // red top left, green top right, blue bottom left, yellow
            px[static_cast<size_t>(y) * Side + x] = quarter[(y < Side / 2 ? 0 : 2) + (x < Side / 2 ? 0 : 1)];
    const Sprite* quarters =
        render.Atlas().Add("quarters", Texture::FromPixels(display->Renderer(), Side, Side, px.data()));
    Image& img = UiBuilder::CreateImage(w.canvas->Rect(), "Turning");
    img.sprite = quarters;
    const Vec2 centre{360, 500};
    img.Rect().Place({0, 0}, centre, {200, 200});
    img.Rect().pivot = {0.5f, 0.5f};
    const Rgb expected[4] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 0}};
    const Vec2 unturned[4] = {{-50, 50}, {50, 50}, {-50, -50}, {50, -50}};  // y up
    for (int frame = 0; frame < 40; ++frame) {
        const float degrees = 7.5f * frame;
        SCOPED_TRACE(degrees);
        img.GetObject().GetTransform().localRotation = degrees;
        Draw();
        const float r = degrees * 3.14159265f / 180, cs = std::cos(r), sn = std::sin(r);
        for (int q = 0; q < 4; ++q) {
            const Vec2 u = unturned[q];
            const Rgb got = At(centre + Vec2{u.x * cs - u.y * sn, u.x * sn + u.y * cs});
            EXPECT_EQ(got.r, expected[q].r) << "quarter " << q;
            EXPECT_EQ(got.g, expected[q].g) << "quarter " << q;
            EXPECT_EQ(got.b, expected[q].b) << "quarter " << q;
        }
        if (frame < 32) continue;  // the copy at screen size is made once the size has settled
        EXPECT_EQ(render.LastRedraw(), DrawList::Redraw::Partial);
        const std::vector<std::uint32_t> parts = pixels;
        render.DrawLastFrameAgainWhole();
        ASSERT_TRUE(display->ReadPixels(pixels));
        EXPECT_TRUE(parts == pixels) << "the picture differs from the same frame drawn whole";
    }
    // Standing still, nothing is turned or drawn again.
    Draw();
    EXPECT_EQ(render.LastRedraw(), DrawList::Redraw::None);
}

// A turning text (the wheel's values) is turned the same way; new words while it turns show
// at once, and every frame drawn in part equals the same frame drawn whole.
TEST_F(SampleFrame, ATurningTextShowsItsNewWordsAndRedrawsRight) {
    Transform& t = w.body->GetObject().GetTransform();
    std::vector<std::uint32_t> before;
    for (int frame = 0; frame < 12; ++frame) {
        SCOPED_TRACE(frame);
        t.localRotation = 15.0f * std::min(frame + 1, frame == 6 ? 6 : 99);  // frame 6 keeps frame 5's turn
        if (frame == 6) {
            w.body->SetText("Новые слова");
            before = pixels;
        }
        Draw();
        if (frame == 6) {
            EXPECT_FALSE(pixels == before) << "the new words did not show";
        }
        ASSERT_EQ(render.LastRedraw(), DrawList::Redraw::Partial);
        const std::vector<std::uint32_t> parts = pixels;
        render.DrawLastFrameAgainWhole();
        ASSERT_TRUE(display->ReadPixels(pixels));
        EXPECT_TRUE(parts == pixels) << "the picture differs from the same frame drawn whole";
    }
    t.localRotation = 0;  // upright again: drawn as before
    Draw();
    EXPECT_EQ(render.LastRedraw(), DrawList::Redraw::Partial);
}

TEST_F(SampleFrame, PreferredHeightGrowsWithWrappedLines) {
    w.body->SetText("Один");
    const float one = w.body->PreferredHeight();
    w.body->SetText("Один\nдва");
    const float two = w.body->PreferredHeight();
    EXPECT_GT(one, 20);
    EXPECT_NEAR(two, one + w.body->fontSize * 1.16f, w.body->fontSize * 0.2f);
    w.body->SetText(std::string(40, 'x') + " " + std::string(40, 'y'));  // longer than the width: two lines
    EXPECT_NEAR(w.body->PreferredHeight(), two, 1);
    w.body->wrap = false;
    EXPECT_NEAR(w.body->PreferredHeight(), one, 1);
}

TEST(GalleryTool, WritesTheSampleWindow) {
    const std::filesystem::path out = std::filesystem::temp_directory_path() / "tessaron-gallery-test.png";
    std::filesystem::remove(out);
    const std::string tool = std::string(TESSARON_BINARY_DIR) + "/tools/gallery/tessaron-gallery";
    ASSERT_EQ(std::system((tool + " " + out.string() + " > /dev/null").c_str()), 0);
    EXPECT_GT(std::filesystem::file_size(out), 10000u);
}

}  // namespace
}  // namespace eng
