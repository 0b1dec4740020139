/*
 * Draws widget rectangles by the cheapest route that fits. SpriteRect and TurnedPixels try pixel
 * copies and return false where these do not apply, after which the caller is to use Quad. Quad
 * cuts an upright rectangle directly and sends others through Polygon, which clips them and emits
 * triangles. The clip set by SetClip stays in force for later calls. Widget space and the clip
 * have y up, while pixel copies have y down, so several steps flip through ScreenHeight.
 */
#include "engine/ui/UiPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/TurnedPicture.h"

namespace eng {

namespace {

struct ClipPoint {
    Vec2 p, uv;
};

// One Sutherland-Hodgman pass against the half-plane sign * (p[axis] - edge) >= 0.
int ClipAgainst(const ClipPoint* in, int n, ClipPoint* out, int axis, float edge, float sign) {
    int m = 0;
    auto inside = [&](const ClipPoint& c) { return sign * ((axis == 0 ? c.p.x : c.p.y) - edge) >= 0; };
    for (int i = 0; i < n; ++i) {
        const ClipPoint& a = in[i];
        const ClipPoint& b = in[(i + 1) % n];
        bool ia = inside(a), ib = inside(b);
        if (ia) out[m++] = a;
        if (ia != ib) {
            float da = (axis == 0 ? a.p.x : a.p.y) - edge, db = (axis == 0 ? b.p.x : b.p.y) - edge;
            // From x -2 to 6 against edge 0, da is -2 and db 6, so t = -2 / -8 = 0.25. The two
            // ends lie on different sides here, so the divisor is not zero.
            float t = da / (da - db);
            out[m++] = {Vec2::Lerp(a.p, b.p, t), Vec2::Lerp(a.uv, b.uv, t)};
        }
    }
    return m;
}

}  // namespace

void UiPainter::SetClip(const UiRect* clip) {
    clipOn_ = clip != nullptr;
    // Kept as a copy, so the caller's rectangle may go away afterwards.
    if (clip) clip_ = *clip;
}

void UiPainter::Polygon(SDL_Texture* texture, const Vec2* points, const Vec2* uvs, int count, Color color) {
    if (count < 3 || count > MaxPoints || color.a <= 0) return;
    ClipPoint a[MaxPoints + 8], b[MaxPoints + 8];
    for (int i = 0; i < count; ++i) a[i] = {points[i], uvs[i]};
    int n = count;
    if (clipOn_) {
        // The passes swap the two buffers, and their even number leaves the result in `a`, which
        // the fan below reads. Adding or removing one would break that.
        n = ClipAgainst(a, n, b, 0, clip_.min.x, 1);
        n = ClipAgainst(b, n, a, 0, clip_.max.x, -1);
        n = ClipAgainst(a, n, b, 1, clip_.min.y, 1);
        n = ClipAgainst(b, n, a, 1, clip_.max.y, -1);
    }
    const Color c[3] = {color, color, color};
    // A fan around the first point, which works because clipping keeps a convex polygon convex: 5
    // points give 3 triangles, and fewer than 3 give none.
    for (int i = 1; i + 1 < n; ++i) {
        const Vec2 p[3] = {a[0].p, a[i].p, a[i + 1].p};
        const Vec2 uv[3] = {a[0].uv, a[i].uv, a[i + 1].uv};
        list_.Triangle(texture, BlendMode::Normal, p, uv, c, true);
    }
}

// Compares the lengths of the two axes, allowing a thousandth of difference, and wants a positive
// determinant, which a mirrored map lacks. A quarter turn at scale 2 (a 0, b 2, c -2, d 0) has
// lengths 2 and 2 and determinant 4, so it passes.
bool UiPainter::EvenTurn(const Affine& m) {
    const float sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
    return sx > 0 && std::fabs(sx - sy) <= sx * 1e-3f && m.a * m.d - m.b * m.c > 0;
}

bool UiPainter::TurnedSpriteRect(const Sprite& sprite, const Affine& m, Vec2 min, Vec2 max, Color color,
                                 TurnedPicture* turned) {
    // A turn with the same scale on both axes and no mirroring: two triangles over the sprite's
    // copy resampled to its size on screen. Sampling the full-size picture in the atlas instead
    // strides through far more memory (a turning prize wheel: about a quarter more per frame);
    // SDL's own turned copy is slower still, as it makes a turned picture every time.
    if (!EvenTurn(m)) return false;
    // Lengths along the turned axes, so the copy's size depends on the scale and not on the angle.
    const float w = (max.x - min.x) * std::hypot(m.a, m.b), h = (max.y - min.y) * std::hypot(m.c, m.d);
    const int pw = static_cast<int>(std::round(w)), ph = static_cast<int>(std::round(h));
    if (pw <= 0 || ph <= 0) return false;
    const std::shared_ptr<Texture>& copy = sprite.OnScreen(pw, ph, list_.Frame());
    if (!copy) return false;
    // When the upright copy is refused, for instance by the clip, the triangles below still draw
    // the sprite.
    if (turned && TurnedCopy(copy, m, min, max, color, *turned)) return true;
    const Vec2 p[4] = {m.Apply(min), m.Apply({max.x, min.y}), m.Apply(max), m.Apply({min.x, max.y})};
    // Points have y up but texture rows run down, so the lower corners take v 1.
    const Vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    Polygon(copy->Handle(), p, uv, 4, color);  // cut by the clip there
    return true;
}

UiPainter::Turn UiPainter::TurnOf(const Affine& m, Vec2 min, Vec2 max, float pw, float ph) const {
    const float height = list_.ScreenHeight();
    // Screen pixel (X, Y), y down, to the picture's pixels (y down), through the widget's space.
    const Affine back = m.Inverse();
    auto onPicture = [&](float X, float Y) {
        const Vec2 local = back.Apply({X, height - Y});
        return Vec2{(local.x - min.x) / (max.x - min.x) * pw, (max.y - local.y) / (max.y - min.y) * ph};
    };
    // The mapping is affine, so three samples define it: where screen pixel (0, 0) falls on the
    // picture, and how far one pixel right and one pixel down move there.
    const Vec2 o = onPicture(0, 0), ax = onPicture(1, 0) - o, ay = onPicture(0, 1) - o;
    const Vec2 centre = m.Apply((min + max) * 0.5f);
    return {{o.x, ax.x, ay.x, o.y, ax.y, ay.y},
            centre.x,
            height - centre.y,
            std::hypot(m.a, m.b) * (max.x - min.x) / pw};
}

bool UiPainter::CopyUpright(const TurnedPicture::Placed& placed, Color color) {
    if (!placed.texture) return false;
    const float height = list_.ScreenHeight();
    const float size = static_cast<float>(placed.size);
    const float left = static_cast<float>(placed.left), top = static_cast<float>(placed.top);
    // The square is copied whole or not at all. The clip has y up, so with a screen height of 600,
    // top 100 and size 50 the square spans 450 to 500 there.
    if (clipOn_ && (left < clip_.min.x || height - top - size < clip_.min.y || left + size > clip_.max.x ||
                    height - top > clip_.max.y))
        return false;
    list_.PixelRect(placed.texture, BlendMode::Normal, left, top, size, size, color, false);
    return true;
}

bool UiPainter::TurnedCopy(const std::shared_ptr<const Texture>& copy, const Affine& m, Vec2 min, Vec2 max,
                           Color color, TurnedPicture& turned) {
    const Turn t = TurnOf(m, min, max, static_cast<float>(copy->Width()), static_cast<float>(copy->Height()));
    return CopyUpright(turned.Turn(copy, t.map, t.centreX, t.centreY, t.scale, list_.Frame()), color);
}

bool UiPainter::TurnedPixels(TurnedPicture& turned, const std::uint32_t* rgba, int width, int height,
                             long long revision, const Affine& m, Vec2 min, Vec2 max, Color color) {
    if (!list_.PixelExact() || width <= 0 || height <= 0 || !EvenTurn(m)) return false;
    const Turn t = TurnOf(m, min, max, static_cast<float>(width), static_cast<float>(height));
    const TurnedPicture::Pixels pixels{rgba, width, height, revision, list_.Renderer()};
    return CopyUpright(turned.Turn(pixels, t.map, t.centreX, t.centreY, t.scale, list_.Frame()), color);
}

bool UiPainter::SpriteRect(const Sprite& sprite, const Affine& toScreen, Vec2 min, Vec2 max, Color color,
                           TurnedPicture* turned) {
    if (!list_.PixelExact()) return false;
    if (toScreen.b != 0 || toScreen.c != 0)
        return TurnedSpriteRect(sprite, toScreen, min, max, color, turned);
    if (toScreen.a <= 0 || toScreen.d <= 0) return false;
    const Vec2 lo = toScreen.Apply(min), hi = toScreen.Apply(max);
    // Nothing is cut on this path: a rectangle reaching past the clip is left to Quad.
    if (clipOn_ && (lo.x < clip_.min.x || lo.y < clip_.min.y || hi.x > clip_.max.x || hi.y > clip_.max.y))
        return false;
    // Edges are rounded, not the size, so neighbours sharing an edge meet without a gap: 10.4 to
    // 20.6 becomes 10 to 21, 11 pixels wide, though the length is 10.2.
    const float left = std::round(lo.x), bottom = std::round(lo.y);
    const int w = static_cast<int>(std::round(hi.x) - left), h = static_cast<int>(std::round(hi.y) - bottom);
    if (w <= 0 || h <= 0) return false;
    const float top = list_.ScreenHeight() - bottom - static_cast<float>(h);  // pixels y down
    // Stretched (a dim over the screen): a one-colour sprite needs no copy of its own.
    const Texture* strip = w * h > sprite.w * sprite.h ? sprite.OneColourStrip(w) : nullptr;
    if (strip) {
        // The strip is repeated downwards, the last part cut to the rows left: a height of 2.5
        // times StripRows takes three draws, the last of half a strip.
        for (int row = 0; row < h; row += Sprite::StripRows) {
            const PixelArea part{0, 0, w, std::min(Sprite::StripRows, h - row)};
            list_.PixelRect(strip->Handle(), BlendMode::Normal, left, top + static_cast<float>(row),
                            static_cast<float>(part.w), static_cast<float>(part.h), color, strip->Opaque(),
                            &part);
        }
        return true;
    }
    const std::shared_ptr<Texture>& copy = sprite.OnScreen(w, h, list_.Frame());
    if (!copy) return false;
    list_.PixelRect(copy->Handle(), BlendMode::Normal, left, top, static_cast<float>(w),
                    static_cast<float>(h), color, copy->Opaque());
    return true;
}

void UiPainter::Quad(SDL_Texture* texture, const Affine& toScreen, Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax,
                     Color color) {
    if (color.a <= 0) return;
    if (toScreen.b == 0 && toScreen.c == 0 && toScreen.a > 0 && toScreen.d > 0) {
        // Unturned: clip the rectangle itself (uv in step) and draw it as a rectangle.
        Vec2 lo = toScreen.Apply(min), hi = toScreen.Apply(max);
        Vec2 uvLo = uvMin, uvHi = uvMax;
        if (clipOn_) {
            // Cuts [a, b] to [from, to] and moves the texture range in proportion; false means
            // nothing is left. For 0 to 100 with uv 0 to 1 and limits 25 and 75, the first cut
            // gives ua 0.25, the second takes 0.75 * 25 / 75 off ub, leaving 0.75. It divides by
            // the new b - a because a and ua may have moved.
            auto cut = [](float& a, float& b, float& ua, float& ub, float from, float to) {
                const float span = b - a;
                if (span <= 0) return false;
                if (a < from) {
                    ua += (ub - ua) * (from - a) / span;
                    a = from;
                }
                if (b > to) {
                    ub -= (ub - ua) * (b - to) / (b - a);
                    b = to;
                }
                return b > a;
            };
            if (!cut(lo.x, hi.x, uvLo.x, uvHi.x, clip_.min.x, clip_.max.x)) return;
            if (!cut(lo.y, hi.y, uvLo.y, uvHi.y, clip_.min.y, clip_.max.y)) return;
        }
        list_.ScreenRect(texture, BlendMode::Normal, lo, hi, uvLo, uvHi, color);
        return;
    }
    const Vec2 p[4] = {toScreen.Apply(min), toScreen.Apply({max.x, min.y}), toScreen.Apply(max),
                       toScreen.Apply({min.x, max.y})};
    const Vec2 uv[4] = {uvMin, {uvMax.x, uvMin.y}, uvMax, {uvMin.x, uvMax.y}};
    Polygon(texture, p, uv, 4, color);
}

}  // namespace eng
