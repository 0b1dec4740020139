/*
 * Paints a picture, or a plain colour when no sprite is set, over the node's local rectangle.
 * Paint picks one of three routes: the whole picture, a straight cut for a linear fill, or
 * PaintRadial for a sweep around the centre. The fills work out position and uv together, so a
 * partial fill uncovers the picture instead of squeezing it. Awake must run before SetSpriteByName
 * can find anything, because it fetches the render system.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/TurnedPicture.h"
#include "engine/ui/UiPainter.h"

namespace eng {

Image::Image() = default;
Image::~Image() = default;

// Frees the turned picture while the image is off; Paint makes a new one when needed.
void Image::OnDisable() { turned_.reset(); }

void Image::Awake() {
    Graphic::Awake();
    render_ = GetScene().GetSystem<RenderSystem>();
}

bool Image::SetSpriteByName(std::string_view name) {
    const Sprite* found = render_ ? render_->Atlas().Find(name) : nullptr;
    // An unknown name leaves the current sprite in place.
    if (!found) return false;
    sprite = found;
    return true;
}

void Image::Paint(UiPainter& painter, const UiNode& node) {
    const Color c = DrawColor(node);
    if (c.a <= 0) return;
    SDL_Texture* tex = nullptr;
    Vec2 uvMin{0, 1}, uvMax{1, 0};  // bottom-left and top-right of the picture
    if (sprite && sprite->texture) {
        tex = sprite->texture->Handle();
        if (!tex) return;  // its page could not be read: nothing rather than a white shape
        sprite->Uv(uvMin, uvMax);
    }
    Vec2 min = node.local.min, max = node.local.max;
    if (type == ImageType::Simple || fillAmount >= 1) {
        // Nonzero off-diagonal terms mean rotation or shear, for which SpriteRect is also given
        // the cached turned picture.
        const bool turned = node.toScreen.b != 0 || node.toScreen.c != 0;
        if (turned && !turned_) turned_ = std::make_unique<TurnedPicture>();
        if (sprite && sprite->texture &&
            painter.SpriteRect(*sprite, node.toScreen, min, max, c, turned ? turned_.get() : nullptr))
            return;
        // Reached without a usable sprite or when SpriteRect returns false; a null texture goes
        // with a plain colour.
        painter.Quad(tex, node.toScreen, min, max, uvMin, uvMax, c);
        return;
    }
    const float f = math::Clamp01(fillAmount);
    if (f <= 0) return;
    if (fillMethod == FillMethod::Radial360) {
        PaintRadial(painter, node, tex, uvMin, uvMax, c);
        return;
    }
    // A linear fill keeps the picture in place and cuts it: rectangle and uv alike.
    Vec2 cutMin = min, cutMax = max, uvCutMin = uvMin, uvCutMax = uvMax;
    if (fillMethod == FillMethod::Horizontal) {
        if (fillOrigin == FillOrigin::Right) {
            // With x from -100 to 100 and f = 0.25 the cut starts at 100 - 200 * 0.25 = 50, and a
            // uv range of 0 to 1 starts at 0.75.
            cutMin.x = max.x - (max.x - min.x) * f;
            uvCutMin.x = uvMax.x - (uvMax.x - uvMin.x) * f;
        } else {
            cutMax.x = min.x + (max.x - min.x) * f;
            uvCutMax.x = uvMin.x + (uvMax.x - uvMin.x) * f;
        }
    } else {
        if (fillOrigin == FillOrigin::Top) {
            cutMin.y = max.y - (max.y - min.y) * f;
            uvCutMin.y = uvMax.y - (uvMax.y - uvMin.y) * f;
        } else {
            cutMax.y = min.y + (max.y - min.y) * f;
            uvCutMax.y = uvMin.y + (uvMax.y - uvMin.y) * f;
        }
    }
    painter.Quad(tex, node.toScreen, cutMin, cutMax, uvCutMin, uvCutMax, c);
}

void Image::PaintRadial(UiPainter& painter, const UiNode& node, SDL_Texture* texture, Vec2 uvMin, Vec2 uvMax,
                        Color c) {
    const UiRect& r = node.local;
    const Vec2 center = r.Center(), half = r.Size() * 0.5f;
    // An empty rectangle would make uvOf divide by zero.
    if (half.x <= 0 || half.y <= 0) return;
    // Angles in degrees counter-clockwise from +x; the sweep runs from the origin's side.
    const float start = fillOrigin == FillOrigin::Right  ? 0
                        : fillOrigin == FillOrigin::Top  ? 90
                        : fillOrigin == FillOrigin::Left ? 180
                                                         : 270;
    const float dir = fillClockwise ? -1.0f : 1.0f;
    const float sweep = 360 * math::Clamp01(fillAmount);
    // Point on the rectangle's edge in a direction, by scaling the direction to the edge.
    auto edge = [&](float deg) {
        float rad = deg * Deg2Rad, cx = std::cos(rad), cy = std::sin(rad);
        // The nearer side wins. With half sizes 100x50, 45 degrees gives min(141.4, 70.7) = 70.7
        // and the point (50, 50) from the centre; 1e30 rules out a side the ray runs parallel to.
        float t = std::min(std::fabs(cx) > 1e-6f ? half.x / std::fabs(cx) : 1e30f,
                           std::fabs(cy) > 1e-6f ? half.y / std::fabs(cy) : 1e30f);
        return center + Vec2{cx, cy} * t;
    };
    auto uvOf = [&](Vec2 p) {
        Vec2 t{(p.x - r.min.x) / (r.max.x - r.min.x), (p.y - r.min.y) / (r.max.y - r.min.y)};
        return Vec2{uvMin.x + (uvMax.x - uvMin.x) * t.x, uvMin.y + (uvMax.y - uvMin.y) * t.y};
    };
    // The corners' angles relative to the start, in the sweep's direction.
    const float cornerDeg = std::atan2(half.y, half.x) * Rad2Deg;
    const float corners[4] = {cornerDeg, 180 - cornerDeg, 180 + cornerDeg, 360 - cornerDeg};
    float stops[6];
    int n = 0;
    stops[n++] = 0;
    float rel[4];
    for (int i = 0; i < 4; ++i) {
        // Adding 720 keeps the fmod argument positive. On a square from Top, clockwise, the 45
        // degree corner becomes 45 and the 135 degree corner -45, hence 315.
        float a = std::fmod((corners[i] - start) * dir + 720.0f, 360.0f);
        rel[i] = a;
    }
    std::sort(rel, rel + 4);
    // Corners at the very start or past the sweep add no point. A half fill of that square gives
    // stops 0, 45, 135, 180 and so three triangles.
    for (float a : rel)
        if (a > 0 && a < sweep) stops[n++] = a;
    stops[n++] = sweep;
    // Fan of triangles from the centre through the edge points; corners keep it on the edges.
    for (int i = 0; i + 1 < n; ++i) {
        Vec2 p[3] = {center, edge(start + dir * stops[i]), edge(start + dir * stops[i + 1])};
        Vec2 screen[3], uv[3];
        for (int k = 0; k < 3; ++k) {
            screen[k] = node.toScreen.Apply(p[k]);
            uv[k] = uvOf(p[k]);
        }
        painter.Polygon(texture, screen, uv, 3, c);
    }
}

}  // namespace eng
