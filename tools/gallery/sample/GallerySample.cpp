/*
 * Builds one demo window in a scene, with a title, wrapped text, two filled images, a slider, a
 * toggle, a text field, a dropdown and a button, and hands back pointers to the parts worth
 * inspecting. The fonts must be loaded first, because the builder looks them up by the names
 * "regular" and "bold" that loading registers. Everything sits on one panel, most of it hung from
 * the top edge at growing negative offsets, with the button fixed to the bottom. Composite widgets
 * are made in steps: plain images and texts first, then the component, then its links, then its
 * value.
 */
#include "tools/gallery/sample/GallerySample.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiSystem.h"

using namespace eng;

namespace {

// Prefers the copy under the assets folder. The system path is returned without a check, so a font
// missing from both places shows up only when LoadFont returns null.
std::string FontPath(const std::string& assetsDir, const char* file) {
    std::string packaged = assetsDir + "/fonts/" + file;
    if (std::filesystem::exists(packaged)) return packaged;
    return std::string("/usr/share/fonts/truetype/dejavu/") + file;
}

}  // namespace

// Both fonts are tried even if the first fails, and both are required, since Build uses each of
// them.
bool GallerySample::LoadFonts(UiSystem& ui, const std::string& assetsDir) {
    bool regular = ui.LoadFont("regular", FontPath(assetsDir, "DejaVuSans.ttf")) != nullptr;
    bool bold = ui.LoadFont("bold", FontPath(assetsDir, "DejaVuSans-Bold.ttf")) != nullptr;
    return regular && bold;
}

// The returned struct holds plain pointers to objects that live in the scene, so they must not be
// used after the scene is gone.
SampleWindow GallerySample::Build(Scene& scene, UiSystem& ui) {
    const Font* regular = ui.FindFont("regular");
    const Font* bold = ui.FindFont("bold");
    SampleWindow w;
    w.canvas = &UiBuilder::CreateCanvas(scene, "Gallery");
    RectTransform& root = w.canvas->Rect();

    Image& backdrop = UiBuilder::CreateImage(root, "Backdrop", Color::Hex(0x14161f));
    backdrop.Rect().Stretch();
    w.panel = &UiBuilder::CreateImage(root, "Panel", Color::Hex(0x2e3347));
    // On a 720x1280 canvas a centred panel of this size leaves 40 units at the left and right and
    // 60 above and below.
    w.panel->Rect().sizeDelta = {640, 1160};
    RectTransform& panel = w.panel->Rect();

    w.title = &UiBuilder::CreateText(panel, "Title", "Настройки", bold, 64);
    // Anchor {0.5, 1} is the middle of the panel's top edge, so a more negative y moves an element
    // further down. A new row needs an offset that clears its neighbours: the title is at -40, the
    // body at -160, the fill track at -320.
    w.title->Rect().Place({0.5f, 1}, {0, -40}, {600, 100});
    w.title->alignment = TextAnchor::MiddleCenter;
    w.title->outline = true;
    w.title->outlineColor = Color(0, 0, 1, 1);
    w.title->outlineDistance = 3;

    // A Russian pangram, so every letter of the alphabet gets drawn. The colour tag covers only
    // the last word, which puts rich text and wrapping into the same sample.
    w.body = &UiBuilder::CreateText(
        panel, "Body", "Съешь же ещё этих мягких французских булок, да выпей <color=#ffd040>чаю</color>.",
        regular, 30, Color::Hex(0xe8e8f0));
    w.body->Rect().Place({0.5f, 1}, {0, -160}, {560, 120});
    w.body->shadow = true;
    w.body->shadowOffset = {2, -2};

    w.fillTrack = &UiBuilder::CreateImage(panel, "Fill Track", Color::Hex(0x505050));
    w.fillTrack->Rect().Place({0.5f, 1}, {0, -320}, {500, 48});
    // The fill is a child stretched over the track, so the uncovered part shows the track's grey:
    // at 0.6 of 500 units, 300 are red and 200 grey.
    w.fill = &UiBuilder::CreateImage(w.fillTrack->Rect(), "Fill", Color(1, 0.2f, 0.2f, 1));
    w.fill->Rect().Stretch();
    w.fill->type = ImageType::Filled;
    w.fill->fillMethod = FillMethod::Horizontal;
    w.fill->fillAmount = 0.6f;

    w.radial = &UiBuilder::CreateImage(panel, "Radial", Color(1, 0.85f, 0.1f, 1));
    w.radial->Rect().Place({0.5f, 1}, {0, -420}, {140, 140});
    w.radial->type = ImageType::Filled;
    w.radial->fillMethod = FillMethod::Radial360;
    // The sweep starts at the top, and 0.75 covers 270 of the 360 degrees, leaving one quarter
    // open.
    w.radial->fillOrigin = FillOrigin::Top;
    w.radial->fillAmount = 0.75f;

    // Slider: track, fill area, handle.
    Image& track = UiBuilder::CreateImage(panel, "Slider", Color::Hex(0x404660));
    track.Rect().Place({0.5f, 1}, {0, -610}, {500, 24});
    w.slider = track.GetObject().AddComponent<Slider>();
    Image& sliderFill = UiBuilder::CreateImage(track.Rect(), "Fill", Color::Hex(0x3fa0ff));
    Image& handle = UiBuilder::CreateImage(track.Rect(), "Handle", Color::White());
    handle.Rect().sizeDelta = {36, 48};
    // Both parts are linked before SetValue below, so the value 0.7 already has a fill and a
    // handle to act on.
    w.slider->fillRect = &sliderFill.Rect();
    w.slider->handleRect = &handle.Rect();
    sliderFill.Rect().sizeDelta = {};
    w.slider->SetValue(0.7f);

    Image& box = UiBuilder::CreateImage(panel, "Toggle", Color::Hex(0x404660));
    box.Rect().Place({0.5f, 1}, {-200, -680}, {56, 56});
    Image& check = UiBuilder::CreateImage(box.Rect(), "Checkmark", Color::Hex(0x3fd070));
    check.Rect().Stretch(10);
    // The component goes on the box, while the checkmark is a separate child image that it is told
    // about before being switched on.
    w.toggle = box.GetObject().AddComponent<Toggle>();
    w.toggle->checkmark = &check;
    w.toggle->SetIsOn(true);
    Text& toggleLabel = UiBuilder::CreateText(box.Rect(), "Label", "Звук", regular, 32);
    toggleLabel.Rect().Place({1, 0.5f}, {20, 0}, {300, 56});
    // With the pivot on the label's left edge, the text begins 20 units to the right of the box
    // instead of being placed by its centre. It is set after Place so that it has the last word.
    toggleLabel.Rect().pivot = {0, 0.5f};
    toggleLabel.alignment = TextAnchor::MiddleLeft;

    Image& fieldBack = UiBuilder::CreateImage(panel, "Field", Color::Hex(0x1c1f2b));
    fieldBack.Rect().Place({0.5f, 1}, {0, -780}, {500, 70});
    // Starts empty because the field supplies the text through textComponent.
    Text& fieldText = UiBuilder::CreateText(fieldBack.Rect(), "Text", "", regular, 34);
    fieldText.Rect().Stretch(12);
    fieldText.alignment = TextAnchor::MiddleLeft;
    w.field = fieldBack.GetObject().AddComponent<TextField>();
    w.field->textComponent = &fieldText;
    // The content type is chosen before the text, and "1250" consists of digits only, so it
    // satisfies the rule.
    w.field->contentType = ContentType::DigitsOnly;
    w.field->SetText("1250");

    Image& dropBack = UiBuilder::CreateImage(panel, "Dropdown", Color::Hex(0x404660));
    dropBack.Rect().Place({0.5f, 1}, {0, -870}, {500, 70});
    Text& caption = UiBuilder::CreateText(dropBack.Rect(), "Caption", "", regular, 32);
    caption.Rect().Stretch(14);
    caption.alignment = TextAnchor::MiddleLeft;
    w.dropdown = dropBack.GetObject().AddComponent<Dropdown>();
    w.dropdown->captionText = &caption;
    w.dropdown->options = {"English", "Русский", "Deutsch"};
    // Index 1 is the second entry, "Русский". The options and the caption must be in place before
    // this call.
    w.dropdown->SetValue(1);

    w.button = &UiBuilder::CreateButton(panel, "Play", "Играть", bold, 48, Color(0.1f, 0.7f, 0.3f, 1));
    w.button->GetObject().GetComponent<RectTransform>()->Place({0.5f, 0}, {0, 40}, {420, 100});
    // The builder returns only the button, so its label is fetched from the children to be
    // outlined. The result is used unchecked: CreateButton has to have made a Text child.
    Text* label = w.button->GetObject().GetComponentInChildren<Text>();
    label->outline = true;
    label->outlineColor = Color(0, 0.25f, 0.1f, 1);
    label->outlineDistance = 2;
    return w;
}
