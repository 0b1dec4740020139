/*
 * Builds widgets by stacking calls: CreateRect makes a child object with a RectTransform,
 * CreateImage and CreateText add a graphic to such an object, and CreateButton combines both.
 */
#include "engine/ui/UiBuilder.h"

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace eng {

Canvas& UiBuilder::CreateCanvas(Scene& scene, std::string name) {
    Object& o = scene.CreateObject(std::move(name));
    return *o.AddComponent<Canvas>();
}

RectTransform& UiBuilder::CreateRect(RectTransform& parent, std::string name) {
    // The new object hangs under the parent's transform and is made in the parent's scene, so the
    // caller passes no scene.
    Object& o = parent.GetScene().CreateObject(std::move(name), &parent.GetTransform());
    return *o.AddComponent<RectTransform>();
}

Image& UiBuilder::CreateImage(RectTransform& parent, std::string name, Color color) {
    Image& image = *CreateRect(parent, std::move(name)).GetObject().AddComponent<Image>();
    image.color = color;
    return image;
}

Text& UiBuilder::CreateText(RectTransform& parent, std::string name, std::string_view text, const Font* font,
                            float size, Color color) {
    Text& t = *CreateRect(parent, std::move(name)).GetObject().AddComponent<Text>();
    t.text = text;
    t.font = font;
    t.fontSize = size;
    t.color = color;
    return t;
}

Button& UiBuilder::CreateButton(RectTransform& parent, std::string name, std::string_view label,
                                const Font* font, float size, Color background) {
    Image& image = CreateImage(parent, std::move(name), background);
    // The label is a child of the image's object, while the Button below joins the image on that
    // object itself. The label takes CreateText's default colour, white.
    Text& t = CreateText(image.Rect(), "Label", label, font, size);
    t.Rect().Stretch();
    t.alignment = TextAnchor::MiddleCenter;
    return *image.GetObject().AddComponent<Button>();
}

}  // namespace eng
