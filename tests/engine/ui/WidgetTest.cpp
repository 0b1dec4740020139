/*
 * Drives the slider, scroll view, text field, toggle and dropdown with simulated fingers and keys,
 * and checks their values, geometry and notifications. Each fixture builds its widget in its
 * constructor on the shared 720 x 1280 canvas, where canvas units are pixels, so touch points can
 * be worked out from the placed rectangles. The finger and typing helpers run a frame after each
 * event, and the checks read what that frame left behind. Listeners append to vectors that the
 * tests compare whole, so a missing, repeated or misordered notification fails as surely as a
 * wrong value.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Dropdown.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiFixture.h"

namespace eng::test {
namespace {

// A 400-wide slider track from x 160 to 560 at height 640, with fill and handle.
struct SliderFixture : UiFixture {
    Slider* slider = nullptr;
    RectTransform* fill = nullptr;
    std::vector<float> changes;

    SliderFixture() {
        Image& track = Box(canvas->Rect(), "Track", {360, 640}, {400, 40});
        slider = track.GetObject().AddComponent<Slider>();
        fill = &UiBuilder::CreateImage(track.Rect(), "Fill").Rect();
        // With no size of its own the fill is sized by its anchors alone, which is why the tests
        // can read its length from anchorMax.x.
        fill->sizeDelta = {};
        slider->fillRect = fill;
        slider->handleRect = &UiBuilder::CreateImage(track.Rect(), "Handle").Rect();
        slider->SetRange(0, 100);
        // Added after SetRange, so changes holds nothing from the setup.
        slider->onValueChanged.Add([this](float v) { changes.push_back(v); });
    }
};

TEST_F(SliderFixture, FollowsTheFingerAndStaysInRange) {
    Down({160 + 100, 640});  // a quarter along: jumps there at once
    EXPECT_NEAR(slider->Value(), 25, 0.01);
    Move({160 + 300, 640});
    EXPECT_NEAR(slider->Value(), 75, 0.01);
    EXPECT_NEAR(fill->anchorMax.x, 0.75, 1e-4) << "the fill follows";
    // x 900 would be (900 - 160) / 400 = 1.85 of the track, held at 1. The track is only 620 to
    // 660 high, so y 700 also shows that a drag, once begun, is followed outside it.
    Move({900, 700});  // far past the end, and off the track
    EXPECT_FLOAT_EQ(slider->Value(), 100);
    Move({-50, 640});
    EXPECT_FLOAT_EQ(slider->Value(), 0);
    Up({-50, 640});
    // Five events but four values: lifting the finger where the last move left it reports nothing
    // new.
    EXPECT_EQ(changes, (std::vector<float>{25, 75, 100, 0}));
}

TEST_F(SliderFixture, RangeWholeNumbersAndLocks) {
    slider->SetValue(150);
    EXPECT_FLOAT_EQ(slider->Value(), 100) << "set past the maximum, it holds the maximum";
    slider->SetRange(0, 40);
    EXPECT_FLOAT_EQ(slider->Value(), 40) << "a narrower range clamps the value";
    slider->wholeNumbers = true;
    // 12.6 tells rounding from cutting off, which would give 12.
    slider->SetValue(12.6f);
    EXPECT_FLOAT_EQ(slider->Value(), 13);
    changes.clear();
    slider->SetValueWithoutNotify(5);
    EXPECT_TRUE(changes.empty());

    slider->interactable = false;
    // The drag runs the whole length of the track, so a slider that listened would end at 100, not
    // at 5.
    Drag({160, 640}, {560, 640}, 4);
    EXPECT_FLOAT_EQ(slider->Value(), 5) << "a locked slider (a boss bar) ignores the finger";
}

// A 400 x 300 viewport with a masked, top-anchored content list of 1000.
struct ScrollFixture : UiFixture {
    ScrollView* scroll = nullptr;
    RectTransform* content = nullptr;
    Image* view = nullptr;

    // The view covers y 490 to 790. The content hangs from its top edge by its own top edge, so
    // anchoredPosition.y is 0 at the top of the list and grows as the content moves up, as far as
    // 1000 - 300 = 700.
    ScrollFixture() {
        view = &Box(canvas->Rect(), "View", {360, 640}, {400, 300});
        view->GetObject().AddComponent<RectMask>();
        scroll = view->GetObject().AddComponent<ScrollView>();
        content = &UiBuilder::CreateRect(view->Rect(), "Content");
        content->anchorMin = {0, 1};
        content->anchorMax = {1, 1};
        content->pivot = {0.5f, 1};
        // Zero width on top of anchors from 0 to 1 gives the content the width of the view.
        content->sizeDelta = {0, 1000};
        scroll->content = content;
    }
};

TEST_F(ScrollFixture, DragIsClampedToTheContent) {
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1, 1e-5) << "starts at the top";
    // Both drags in this test start inside the view, then go 2000 units in steps of 200, far more
    // than the 700 there is to scroll.
    Drag({360, 560}, {360, 560 + 2000}, 10);
    EXPECT_NEAR(content->anchoredPosition.y, 700, 1e-3) << "bottom of the content at the bottom of the view";
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0, 1e-5);
    for (int i = 0; i < 120; ++i) Frame();
    EXPECT_NEAR(content->anchoredPosition.y, 700, 1e-3) << "a fling cannot push past the end";
    Drag({360, 700}, {360, 700 - 2000}, 10);
    for (int i = 0; i < 120; ++i) Frame();
    EXPECT_NEAR(content->anchoredPosition.y, 0, 1e-3);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1, 1e-5);
}

TEST_F(ScrollFixture, FlingGlidesThenStops) {
    Drag({360, 520}, {360, 640}, 4);  // 30 units a frame, released
    const float released = content->anchoredPosition.y;
    Frame();
    const float next = content->anchoredPosition.y;
    EXPECT_GT(next, released) << "keeps going after the finger lifts";
    // Ten seconds of frames, ample for the glide to die down; the extra frame after it shows that
    // the position has really stopped.
    for (int i = 0; i < 600; ++i) Frame();
    const float settled = content->anchoredPosition.y;
    Frame();
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, settled) << "and comes to rest";
    EXPECT_FLOAT_EQ(scroll->Velocity().y, 0);
    EXPECT_LE(settled, 700);
    EXPECT_GT(settled, next);
}

TEST_F(ScrollFixture, ShortContentStaysAtTheTopAndMaskClipsPointers) {
    content->sizeDelta = {0, 200};
    Drag({360, 600}, {360, 750}, 5);
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_NEAR(content->anchoredPosition.y, 0, 1e-3);
    // 200 of content in a view of 300 gives a range of 0, not -100.
    EXPECT_FLOAT_EQ(scroll->ScrollRange().y, 0);

    // A child reaching outside the viewport cannot be hit outside it.
    content->sizeDelta = {0, 1000};
    Image& item = UiBuilder::CreateImage(*content, "Long Item");
    item.Rect().Stretch();
    EXPECT_EQ(ui.Raycast({360, 640}), &item);
    // The item is as tall as the content, from y 790 down to -210, so this point lies on it. Only
    // the mask, whose lower edge is at 490, keeps the hit away.
    EXPECT_EQ(ui.Raycast({360, 300}), nullptr) << "below the viewport";
}

TEST_F(ScrollFixture, NormalizedPositionSetsTheContent) {
    // The normalized position counts from the bottom: 0.5 leaves (1 - 0.5) * 700 = 350, and -3 is
    // held at 0, which gives the full 700.
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(content->anchoredPosition.y, 350, 1e-3);
    scroll->SetVerticalNormalizedPosition(-3);
    EXPECT_NEAR(content->anchoredPosition.y, 700, 1e-3);
}

struct FieldFixture : UiFixture {
    TextField* field = nullptr;
    Text* shown = nullptr;
    Image* placeholder = nullptr;
    std::vector<std::string> ended;
    const Vec2 at{360, 640};

    FieldFixture() {
        Image& back = Box(canvas->Rect(), "Field", at, {400, 80});
        shown = &UiBuilder::CreateText(back.Rect(), "Text", "", nullptr, 30);
        placeholder = &UiBuilder::CreateImage(back.Rect(), "Placeholder");
        field = back.GetObject().AddComponent<TextField>();
        field->textComponent = shown;
        field->placeholder = placeholder;
        field->onEndEdit.Add([this](const std::string& s) { ended.push_back(s); });
    }
    // The text waits in the input until the frame runs, so the field's text can be checked only
    // after that frame.
    void Type(const char* s) {
        input.AddText(s);
        Frame();
    }
    void Backspace() {
        input.PressBackspace();
        Frame();
    }
};

TEST_F(FieldFixture, DigitsOnlyKeepsDigits) {
    field->contentType = ContentType::DigitsOnly;
    field->characterLimit = 5;
    Type("12");
    EXPECT_EQ(field->GetText(), "") << "nothing reaches a field that is not focused";
    Tap(at);
    EXPECT_TRUE(field->IsFocused());
    EXPECT_TRUE(keyboard.shown);
    Type("1a2-3 б4");
    EXPECT_EQ(field->GetText(), "1234");
    EXPECT_EQ(shown->text, "1234");
    EXPECT_FALSE(placeholder->Enabled());
    // Four digits are already there and the limit is 5, so only the 5 of these fits.
    Type("5678");
    EXPECT_EQ(field->GetText(), "12345") << "cut at the limit";
    Backspace();
    EXPECT_EQ(field->GetText(), "1234");
    field->SetText("x9y8");
    EXPECT_EQ(field->GetText(), "98") << "set text is filtered like typed text";

    Tap({50, 50});  // elsewhere: editing ends
    EXPECT_FALSE(field->IsFocused());
    EXPECT_FALSE(keyboard.shown);
    // One entry, holding the text as it stood when editing ended; neither typing nor SetText
    // reports here.
    EXPECT_EQ(ended, (std::vector<std::string>{"98"}));
}

TEST_F(FieldFixture, BackspaceRemovesWholeCyrillicLettersAndBackEndsEditing) {
    Tap(at);
    Type("Ёж");
    // Each of these letters takes two bytes in UTF-8, so removing a single byte would leave half a
    // letter behind.
    Backspace();
    EXPECT_EQ(field->GetText(), "Ё");
    Backspace();
    // The field is empty by now; one more backspace must do no harm.
    Backspace();
    EXPECT_EQ(field->GetText(), "");
    EXPECT_TRUE(placeholder->Enabled());
    input.PressBack();
    Frame();
    EXPECT_FALSE(keyboard.shown);
    // Editing has already ended through the back button, so switching the field off must not
    // report the end a second time.
    field->GetObject().SetActive(false);
    Frame();
    EXPECT_EQ(ended.size(), 1u);
}

TEST_F(UiFixture, ToggleFlipsOnClick) {
    Image& box = Box(canvas->Rect(), "Box", {360, 640}, {60, 60});
    Image& check = UiBuilder::CreateImage(box.Rect(), "Check");
    auto* toggle = box.GetObject().AddComponent<Toggle>();
    toggle->checkmark = &check;
    std::vector<bool> seen;
    toggle->onValueChanged.Add([&](bool on) { seen.push_back(on); });
    // The toggle starts off, and after this frame its checkmark agrees.
    Frame();
    EXPECT_FALSE(check.Enabled());
    Tap({360, 640});
    Tap({360, 640});
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST_F(UiFixture, DropdownOpensChoosesAndCloses) {
    Image& back = Box(canvas->Rect(), "Dropdown", {360, 800}, {300, 60});
    Text& caption = UiBuilder::CreateText(back.Rect(), "Caption", "", nullptr, 24);
    auto* dd = back.GetObject().AddComponent<Dropdown>();
    dd->captionText = &caption;
    dd->options = {"English", "Русский", "Deutsch"};
    // Fills the caption without a notification, so the first entry in chosen can come only from a
    // tap.
    dd->SetValueWithoutNotify(0);
    std::vector<int> chosen;
    dd->onValueChanged.Add([&](int i) { chosen.push_back(i); });
    EXPECT_EQ(caption.text, "English");

    Tap({360, 800});
    ASSERT_TRUE(dd->IsExpanded());
    // Items hang below the dropdown, 60 each: the third is centred 150 below its bottom.
    Tap({360, 800 - 30 - 150});
    // The dropdown's bottom is at 770, so the items are centred at 740, 680 and 620; the tap at
    // 620 picks index 2.
    EXPECT_FALSE(dd->IsExpanded());
    EXPECT_EQ(chosen, (std::vector<int>{2}));
    EXPECT_EQ(caption.text, "Deutsch");

    Tap({360, 800});
    Tap({50, 1200});  // outside: closes, no choice
    EXPECT_FALSE(dd->IsExpanded());
    EXPECT_EQ(chosen.size(), 1u);
}

}  // namespace
}  // namespace eng::test
