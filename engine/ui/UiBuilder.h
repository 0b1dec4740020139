#pragma once
// Short ways to make the common widgets in code: a canvas, a rectangle, an image, a text and
// a button with its label. Each returns the new widget with its RectTransform placed at the
// parent's centre (100 x 100) unless told otherwise.
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace eng {

class Button;
class Canvas;
class Font;
class Image;
class RectTransform;
class Scene;
class Text;

class UiBuilder {
public:
    static Canvas& CreateCanvas(Scene& scene, std::string name = "Canvas");
    static RectTransform& CreateRect(RectTransform& parent, std::string name);
    static Image& CreateImage(RectTransform& parent, std::string name, Color color = Color::White());
    static Text& CreateText(RectTransform& parent, std::string name, std::string_view text, const Font* font,
                            float size, Color color = Color::White());
    // A button on a plain image, with a centred label stretched over it.
    static Button& CreateButton(RectTransform& parent, std::string name, std::string_view label,
                                const Font* font, float size, Color background);
};

}  // namespace eng
