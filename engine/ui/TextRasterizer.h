#pragma once
// Turns a UTF-8 text into an RGBA picture: rich-text colour tags (<color=#RRGGBB> or
// #RRGGBBAA ... </color>), word wrapping at a width, line alignment, and an outline and a
// drop shadow with their own colours. Only run when a text or its look changes; the
// output buffers keep their capacity.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class Font;

enum class HorizontalAlign { Left, Center, Right };

struct TextStyle {
    const Font* font = nullptr;
    int pixelSize = 16;
    Color color = Color::White();  // alpha ignored: applied when drawn, so fades cost nothing
    HorizontalAlign align = HorizontalAlign::Left;
    int wrapWidth = 0;  // pixels; 0 = no wrapping
    float lineSpacing = 1;
    bool richText = true;
    bool outline = false;
    Color outlineColor = Color(0, 0, 0, 1);
    int outlineDistance = 1;  // pixels
    bool shadow = false;
    Color shadowColor = Color(0, 0, 0, 0.5f);
    int shadowX = 1, shadowY = -1;  // pixels, y up
    bool operator==(const TextStyle&) const = default;
};

struct TextImage {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;  // RGBA32 bytes, rows from the top, straight alpha
    // The text itself inside the picture, without the outline and shadow margins.
    int bodyLeft = 0, bodyTop = 0, bodyWidth = 0, bodyHeight = 0;
};

class TextRasterizer {
public:
    // False (and an empty picture) when there is nothing to draw or no font.
    static bool Render(std::string_view text, const TextStyle& style, TextImage& out);
    // Size of the text body in pixels: the widest line (or the wrap width) by the lines' height.
    static Vec2 Measure(std::string_view text, const TextStyle& style);
    // The text without its tags, as shown.
    static std::string StripTags(std::string_view text);
};

}  // namespace eng
