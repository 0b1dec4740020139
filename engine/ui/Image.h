#pragma once
// A picture widget: a sprite (or plain colour) stretched over its rectangle, optionally
// filled only partly, horizontally, vertically or around its centre (radial), by a fill
// amount that animation clips can drive.
#include <memory>
#include <string_view>

#include "engine/core/Animatable.h"
#include "engine/ui/Graphic.h"

struct SDL_Texture;

namespace eng {

class RenderSystem;
struct Sprite;
class TurnedPicture;

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
// Horizontal: Left/Right; vertical: Bottom/Top; radial: where the sweep starts.
enum class FillOrigin { Left, Right, Bottom, Top };

class Image : public Graphic, public SpriteTarget, public FillTarget {
public:
    const Sprite* sprite = nullptr;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Left;
    bool fillClockwise = true;
    float fillAmount = 1;

    bool SetSpriteByName(std::string_view name) override;
    float GetFillAmount() const override { return fillAmount; }
    void SetFillAmount(float amount) override { fillAmount = math::Clamp01(amount); }

    Image();
    ~Image() override;
    void Awake() override;
    void OnDisable() override;
    void Paint(UiPainter& painter, const UiNode& node) override;

private:
    void PaintRadial(UiPainter& painter, const UiNode& node, SDL_Texture* texture, Vec2 uvMin, Vec2 uvMax,
                     Color c);
    RenderSystem* render_ = nullptr;
    // Its picture turned, while it is drawn turned on the software renderer (the prize wheel).
    std::unique_ptr<TurnedPicture> turned_;
};

}  // namespace eng
