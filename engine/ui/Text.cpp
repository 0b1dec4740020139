/*
 * Turns the text into a picture with TextRasterizer, uploads it to an SDL texture and draws it as
 * a quad. Paint works out the style in pixels for the canvas scale, calls Rebuild only when the
 * style or text differs from the last build, then places the text body by the alignment. For a
 * rotated widget it first tries the painter's TurnedPixels and falls back to the quad. The size
 * found for bestFit is remembered separately from the picture.
 */
#include "engine/ui/Text.h"

#include <SDL.h>

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/render/Display.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/render/TurnedPicture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPainter.h"

namespace eng {

Text::Text() = default;

Text::~Text() {
    if (texture_) SDL_DestroyTexture(texture_);
}

// Paint makes this again when it next needs it.
void Text::OnDisable() { turned_.reset(); }

void Text::Awake() {
    Graphic::Awake();
    render_ = GetScene().GetSystem<RenderSystem>();
    raycastTarget = false;  // labels let presses through to their button
}

TextStyle Text::StyleAt(float scale, float rectWidth) const {
    TextStyle s;
    s.font = font;
    s.pixelSize = std::max(1, static_cast<int>(std::lround(fontSize * scale)));
    const Color c = color * tint;
    // Alpha is fixed at 1 so that a fade leaves the style equal and causes no rebuild; Paint puts
    // the real alpha on the quad.
    s.color = {c.r, c.g, c.b, 1};
    // The anchors are listed three to a row. LowerCenter is 7: 7 % 3 = 1 is the centre column, and
    // in Paint 7 / 3 = 2 is the bottom row.
    const int column = static_cast<int>(alignment) % 3;
    s.align = column == 0   ? HorizontalAlign::Left
              : column == 1 ? HorizontalAlign::Center
                            : HorizontalAlign::Right;
    // 0 means no wrapping, so a wrapped text in a very narrow rectangle must keep at least 1.
    s.wrapWidth = wrap ? std::max(1, static_cast<int>(std::lround(rectWidth * scale))) : 0;
    s.lineSpacing = lineSpacing;
    s.richText = richText;
    s.outline = outline;
    s.outlineColor = outlineColor;
    s.outlineDistance = std::max(1, static_cast<int>(std::lround(outlineDistance * scale)));
    s.shadow = shadow;
    s.shadowColor = shadowColor;
    s.shadowX = static_cast<int>(std::lround(shadowOffset.x * scale));
    s.shadowY = static_cast<int>(std::lround(shadowOffset.y * scale));
    return s;
}

TextStyle Text::StyleFor(const UiNode& node) const {
    TextStyle s = StyleAt(node.canvasScale, node.local.Width());
    if (bestFit) s.pixelSize = FitPixelSize(s, node.canvasScale, {node.local.Width(), node.local.Height()});
    return s;
}

// Works in whole pixels. The remembered size is used again only while the text, the starting size
// and the box in pixels stay the same.
int Text::FitPixelSize(const TextStyle& style, float scale, Vec2 box) const {
    const int height = static_cast<int>(std::lround(box.y * scale));
    const int width = std::max(1, static_cast<int>(std::lround(box.x * scale)));
    if (fitSize_ > 0 && fitText_ == text && fitFrom_ == style.pixelSize && fitWrap_ == width &&
        fitHeight_ == height)
        return fitSize_;
    const int smallest = std::max(1, static_cast<int>(std::lround(minFontSize * scale)));
    TextStyle probe = style;
    // From 40 the sizes tried are 40, 36, 32, 28 and so on. The loop ends at the smallest size
    // even if the text still runs over there. The half pixel allows for rounding of the box.
    while (probe.pixelSize > smallest) {
        const Vec2 need = TextRasterizer::Measure(text, probe);
        if (need.x <= static_cast<float>(width) + 0.5f && need.y <= static_cast<float>(height) + 0.5f) break;
        // A tenth smaller at a time: a few measures even for a long text.
        probe.pixelSize = std::max(smallest, std::min(probe.pixelSize - 1, probe.pixelSize * 9 / 10));
    }
    fitText_ = text;
    fitFrom_ = style.pixelSize;
    fitWrap_ = width;
    fitHeight_ = height;
    fitSize_ = probe.pixelSize;
    return fitSize_;
}

float Text::FittedFontSize() const {
    if (!bestFit) return fontSize;
    const Canvas* canvas = Rect().GetCanvas();
    const float scale = canvas ? canvas->ScaleFactor() : 1;
    const UiRect r = Rect().Rect();
    // The fit is found in pixels, so it is divided by the scale to come back to canvas units.
    return static_cast<float>(FitPixelSize(StyleAt(scale, r.Width()), scale, {r.Width(), r.Height()})) /
           scale;
}

Vec2 Text::PreferredSize() const {
    const Canvas* canvas = Rect().GetCanvas();
    const float scale = canvas ? canvas->ScaleFactor() : 1;
    // Uses StyleAt, not StyleFor, so this is the size at the full fontSize even when bestFit draws
    // it smaller.
    Vec2 px = TextRasterizer::Measure(text, StyleAt(scale, Rect().Rect().Width()));
    return px / scale;
}

void Text::Rebuild(const TextStyle& style) {
    // Noted before the steps that can fail, so a text that gives no picture is not tried again at
    // each paint until its text or style changes.
    builtStyle_ = style;
    builtText_ = text;
    built_ = true;
    ++renderCount_;
    SDL_Renderer* r = render_ && render_->GetDisplay() ? render_->GetDisplay()->Renderer() : nullptr;
    if (!TextRasterizer::Render(text, style, image_) || !r) return;
    // In the renderer's own layout: the software renderer blends it without converting each pixel.
    const std::uint32_t format = Texture::NativeFormat(r);
    // A texture's size is fixed once created, so it is replaced only when the picture's size
    // changes; otherwise just its pixels are updated.
    if (!texture_ || textureW_ != image_.width || textureH_ != image_.height) {
        if (texture_) SDL_DestroyTexture(texture_);
        texture_ = SDL_CreateTexture(r, format, SDL_TEXTUREACCESS_STATIC, image_.width, image_.height);
        textureW_ = image_.width;
        textureH_ = image_.height;
        if (!texture_) return;
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    }
    thread_local std::vector<std::uint32_t> native;
    SDL_UpdateTexture(
        texture_, nullptr,
        Texture::InNativeFormat(r, image_.width, image_.height, image_.pixels.data(), 0, native),
        image_.width * 4);
    DrawList::Changed(texture_);  // new words in the same picture look the same to the draw list
}

void Text::Paint(UiPainter& painter, const UiNode& node) {
    const TextStyle style = StyleFor(node);
    if (!built_ || !(style == builtStyle_) || text != builtText_) Rebuild(style);
    if (!texture_ || image_.width == 0) return;
    const float k = node.canvasScale;
    const UiRect& r = node.local;
    // Place the text body by the alignment, in canvas units.
    const Vec2 body{image_.bodyWidth / k, image_.bodyHeight / k};
    const int column = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
    float x = column == 0 ? r.min.x : column == 1 ? r.Center().x - body.x * 0.5f : r.max.x - body.x;
    if (wrap) x = r.min.x;  // lines are aligned inside a picture as wide as the rectangle
    float yTop = row == 0 ? r.max.y : row == 1 ? r.Center().y + body.y * 0.5f : r.min.y + body.y;
    // Whole pixels keep glyphs sharp when nothing rotates or scales the widget.
    const Affine& m = node.toScreen;
    // The offset to the nearest pixel is divided by the scale to return to own space: 10.3 on
    // screen with m.a = 2 moves x by -0.15.
    if (m.b == 0 && m.c == 0 && m.a > 0 && m.d > 0) {
        Vec2 s = m.Apply({x, yTop});
        x += (std::round(s.x) - s.x) / m.a;
        yTop += (std::round(s.y) - s.y) / m.d;
    }
    // The body sits inside a picture that may be larger. bodyTop counts down from the picture's
    // top while y runs up: with height 50, bodyTop 4 and k = 2, the bottom edge lies 23 units
    // below yTop.
    const Vec2 min{x - image_.bodyLeft / k, yTop - (image_.height - image_.bodyTop) / k};
    const Vec2 max{min.x + image_.width / k, min.y + image_.height / k};
    // White, because the text's colours are already in the picture; only the alpha is still to be
    // applied.
    Color c{1, 1, 1, DrawColor(node).a};
    if (m.b != 0 || m.c != 0) {
        if (!turned_) turned_ = std::make_unique<TurnedPicture>();
        if (painter.TurnedPixels(*turned_, image_.pixels.data(), image_.width, image_.height, renderCount_, m,
                                 min, max, c))
            return;
    }
    // The picture's rows run downwards and y runs up, so the v coordinates are flipped.
    painter.Quad(texture_, m, min, max, {0, 1}, {1, 0}, c);
}

}  // namespace eng
