// Shrink to fit: a text too long for its box is drawn smaller, a short one at its own size.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"

namespace {

using eng::test::UiRig;

TEST(TextFit, ALongTextShrinksIntoItsBoxAndAShortOneKeepsItsSize) {
    UiRig rig;
    auto font = eng::Font::Load(std::string(TESSARON_ASSETS_DIR) + "/fonts/DejaVuSans-Bold.ttf");
    ASSERT_TRUE(font);
    struct Case {
        const char* text;
        bool wrap;
        bool shrinks;
    };
    const Case cases[] = {
        {"OK", true, false},
        {"СМОТРЕТЬ РЕКЛАМУ", true, true},      // wraps onto a second line the box has no room for
        {"ПРОДОЛЖИТЬПРОДОЛЖИТЬ", true, true},  // one word wider than the box cannot wrap
        {"СМОТРЕТЬ РЕКЛАМУ", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        eng::Text& t = eng::UiBuilder::CreateText(rig.canvas->Rect(), "Label", c.text, font.get(), 44);
        t.Rect().Place({0.5f, 0.5f}, {0, 0}, {340, 60});
        t.wrap = c.wrap;
        t.bestFit = true;
        const float fitted = t.FittedFontSize();
        if (!c.shrinks) {
            EXPECT_EQ(fitted, 44);
            continue;
        }
        EXPECT_LT(fitted, 44);
        EXPECT_GE(fitted, t.minFontSize);
        t.fontSize = fitted;
        t.bestFit = false;
        const eng::Vec2 need = t.PreferredSize();
        EXPECT_LE(need.x, 341);
        EXPECT_LE(need.y, 61);
    }
}

}  // namespace
