#pragma once
// A text widget. Sizes are canvas units; the picture is made at the screen's pixel size so
// it stays sharp, and is kept until the text, its look or the screen's scale changes (colour
// alpha and group fades never re-make it).
#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextRasterizer.h"

struct SDL_Texture;

namespace eng {

class Font;
class RenderSystem;

class TurnedPicture;

class Text : public Graphic {
public:
    Text();
    ~Text() override;
    void OnDisable() override;

    std::string text;
    const Font* font = nullptr;
    float fontSize = 32;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;  // at the rectangle's width; otherwise lines run past it
    float lineSpacing = 1;
    bool richText = true;
    bool outline = false;
    Color outlineColor = Color(0, 0, 0, 0.5f);
    float outlineDistance = 1.5f;
    bool shadow = false;
    Color shadowColor = Color(0, 0, 0, 0.5f);
    Vec2 shadowOffset{1.5f, -1.5f};
    // Shrink to fit: when the text at `fontSize` runs past its rectangle (too tall, or a word too
    // wide to wrap), it is drawn at the largest size down to `minFontSize` that fits. Labels whose
    // words change with the language use it, so a longer translation never spills.
    bool bestFit = false;
    float minFontSize = 12;

    void SetText(std::string_view value) {
        if (text != value) text.assign(value);
    }
    // Size the text needs at its rectangle's width (wrapping) in canvas units.
    Vec2 PreferredSize() const;
    // The size in canvas units it is drawn at: `fontSize`, or less to fit (see bestFit).
    float FittedFontSize() const;
    float PreferredHeight() const { return PreferredSize().y; }
    // How often the picture was made; stays put while nothing changes.
    int RenderCount() const { return renderCount_; }

    void Awake() override;
    void Paint(UiPainter& painter, const UiNode& node) override;

private:
    TextStyle StyleFor(const UiNode& node) const;
    TextStyle StyleAt(float scale, float rectWidth) const;
    // The pixel size that fits the rectangle, kept until the text or its box changes.
    int FitPixelSize(const TextStyle& style, float scale, Vec2 box) const;
    void Rebuild(const TextStyle& style);

    RenderSystem* render_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int textureW_ = 0, textureH_ = 0;
    TextImage image_;
    TextStyle builtStyle_;
    std::string builtText_;
    bool built_ = false;
    int renderCount_ = 0;
    // Its picture turned, while it is drawn turned on the software renderer (the prize wheel's values).
    std::unique_ptr<TurnedPicture> turned_;
    mutable std::string fitText_;
    mutable int fitFrom_ = 0, fitWrap_ = 0, fitHeight_ = 0, fitSize_ = 0;
};

}  // namespace eng
