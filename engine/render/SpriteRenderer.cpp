#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"

namespace eng {

SpriteRenderer::~SpriteRenderer() {
    if (system_) system_->Unregister(this);
}

void SpriteRenderer::Awake() {
    system_ = GetScene().GetSystem<RenderSystem>();
    if (system_) system_->Register(this);
}

bool SpriteRenderer::SetSpriteByName(std::string_view name) {
    const Sprite* found = system_ ? system_->Atlas().Find(name) : nullptr;
    if (!found) return false;
    sprite = found;
    return true;
}

bool SpriteRenderer::Visible() const { return sprite && color.a > 0 && IsActiveAndEnabled(); }

Bounds SpriteRenderer::WorldBounds() const {
    const Transform& t = GetObject().GetTransform();
    if (!sprite) return {t.Position(), {}};
    Bounds lb = sprite->LocalBounds();
    Affine m = t.LocalToWorld();
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (Vec2 c : {lb.Min(), lb.Max(), Vec2{lb.Min().x, lb.Max().y}, Vec2{lb.Max().x, lb.Min().y}}) {
        Vec2 w = m.Apply(c);
        lo = {std::min(lo.x, w.x), std::min(lo.y, w.y)};
        hi = {std::max(hi.x, w.x), std::max(hi.y, w.y)};
    }
    return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

bool SpriteRenderer::DrawPixelExact(DrawList& list, const Affine& m) {
    // Only plain, unrotated, untinted sprites: everything else takes the general path.
    if (!list.PixelExact() || flashAmount > 0 || flipX || flipY || !(color == Color::White()) ||
        textureOffset.x != 0 || textureOffset.y != 0)
        return false;
    if (std::fabs(m.b) > 1e-5f || std::fabs(m.c) > 1e-5f || m.a <= 0 || m.d <= 0) return false;
    const float k = list.PixelsPerUnit() / sprite->pixelsPerUnit;
    const int w = std::max(1, static_cast<int>(std::lround(sprite->w * k * m.a)));
    const int h = std::max(1, static_cast<int>(std::lround(sprite->h * k * m.d)));
    const Texture* copy = sprite->OnScreen(w, h, list.Frame()).get();
    if (!copy) return false;
    Vec2 p = list.WorldToScreen({m.tx, m.ty});
    float left = std::round(p.x - sprite->pivot.x * w), top = std::round(p.y - (1 - sprite->pivot.y) * h);
    if (copy->VisibleAreas().empty()) {
        list.PixelRect(copy->Handle(), blend, left, top, static_cast<float>(w), static_cast<float>(h), color,
                       copy->Opaque());
        return true;
    }
    // A sparse picture (stars): only its visible parts on the screen, so that a frame drawn whole
    // blends those pixels alone.
    for (const PixelArea& a : copy->VisibleAreas()) {
        const float x = left + static_cast<float>(a.x), y = top + static_cast<float>(a.y);
        if (x >= list.ScreenWidth() || y >= list.ScreenHeight() || x + a.w <= 0 || y + a.h <= 0) continue;
        list.PixelRect(copy->Handle(), blend, x, y, static_cast<float>(a.w), static_cast<float>(a.h), color,
                       false, &a);
    }
    return true;
}

void SpriteRenderer::ScrolledQuad(DrawList& list, const Texture* tex, BlendMode mode, const Affine& m,
                                  const Bounds& lb, Vec2 uvMin, Vec2 uvMax, Color c) const {
    const float ox = textureOffset.x - std::floor(textureOffset.x);
    const float oy = textureOffset.y - std::floor(textureOffset.y);
    if (ox == 0 && oy == 0) {
        list.Quad(tex->Handle(), mode, m, lb.Min(), lb.Max(), uvMin, uvMax, c);
        return;
    }
    // Along each axis the rectangle splits where the picture wraps: the first piece shows the
    // picture from the offset to its end, the second its start up to the offset.
    struct Span {
        float from, to, picFrom, picTo;
    };
    const Vec2 lo = lb.Min(), size = lb.Size();
    const Span xs[2] = {{0, 1 - ox, ox, 1}, {1 - ox, 1, 0, ox}};
    const Span ys[2] = {{0, 1 - oy, oy, 1}, {1 - oy, 1, 0, oy}};
    for (const Span& sx : xs) {
        if (sx.to <= sx.from) continue;
        for (const Span& sy : ys) {
            if (sy.to <= sy.from) continue;
            const Vec2 qMin{lo.x + sx.from * size.x, lo.y + sy.from * size.y};
            const Vec2 qMax{lo.x + sx.to * size.x, lo.y + sy.to * size.y};
            const Vec2 tMin{uvMin.x + (uvMax.x - uvMin.x) * sx.picFrom,
                            uvMin.y + (uvMax.y - uvMin.y) * sy.picFrom};
            const Vec2 tMax{uvMin.x + (uvMax.x - uvMin.x) * sx.picTo,
                            uvMin.y + (uvMax.y - uvMin.y) * sy.picTo};
            list.Quad(tex->Handle(), mode, m, qMin, qMax, tMin, tMax, c);
        }
    }
}

void SpriteRenderer::Draw(DrawList& list) {
    Texture* tex = sprite->texture;
    // Asked even where a copy at screen size is drawn: a page read on demand is read now, and
    // the atlas sees it in use. A page that cannot be read draws nothing.
    if (!tex || !tex->Handle()) return;
    Vec2 uvMin, uvMax;
    sprite->Uv(uvMin, uvMax);
    if (flipX) std::swap(uvMin.x, uvMax.x);
    if (flipY) std::swap(uvMin.y, uvMax.y);
    Bounds lb = sprite->LocalBounds();
    Affine m = GetObject().GetTransform().RenderMatrix();
    if (DrawPixelExact(list, m)) return;
    if (flashAmount <= 0) {
        ScrolledQuad(list, tex, blend, m, lb, uvMin, uvMax, color);
        return;
    }
    // Picture dimmed by the amount, plus the silhouette in the flash colour added on top:
    // together they give lerp(picture, flash, amount) under the sprite's alpha.
    float k = std::min(flashAmount, 1.0f);
    Color base{color.r * (1 - k), color.g * (1 - k), color.b * (1 - k), color.a};
    Color glow{flashColor.r * k, flashColor.g * k, flashColor.b * k, color.a};
    ScrolledQuad(list, tex, blend, m, lb, uvMin, uvMax, base);
    const Texture* white = sprite->Silhouette();
    if (!white) return;
    // The silhouette holds the sprite's rectangle alone.
    Vec2 sMin{0, 1}, sMax{1, 0};
    if (flipX) std::swap(sMin.x, sMax.x);
    if (flipY) std::swap(sMin.y, sMax.y);
    ScrolledQuad(list, white, BlendMode::Additive, m, lb, sMin, sMax, glow);
}

}  // namespace eng
