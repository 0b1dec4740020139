#include "engine/render/DrawList.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <utility>

#include "engine/render/Texture.h"

namespace eng {

static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));
static_assert(offsetof(Vertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(Vertex, u) == offsetof(SDL_Vertex, tex_coord));

namespace {

std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(math::Clamp01(v) * 255.0f + 0.5f); }

// The clear colour has always been cut, not rounded, to bytes.
void ClearColour(SDL_Renderer* renderer, Color c) {
    SDL_SetRenderDrawColor(renderer, static_cast<Uint8>(c.r * 255), static_cast<Uint8>(c.g * 255),
                           static_cast<Uint8>(c.b * 255), 255);
}

std::uint8_t Mode(BlendMode blend) {
    return static_cast<std::uint8_t>(blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
}

// Textures whose pixels changed, in the order they changed. Every list reads the marks made
// since it last looked; old marks are let go now and then, and a list that had not read them
// yet draws its next frame whole.
struct ChangeMark {
    SDL_Texture* texture;
    unsigned long long serial;
};
std::vector<ChangeMark>& Marks() {
    static std::vector<ChangeMark> marks;
    return marks;
}
unsigned long long changeSerial = 0;
constexpr size_t MostMarks = 4096;

// Damage rectangles closer than this are drawn as one: each rectangle replays the frame's
// commands, so a few larger ones beat many small ones.
constexpr int MergeGap = 24;
constexpr size_t MostDamage = 6;
// Past this share of the screen a partial frame costs about what a whole one does.
constexpr double MostDamagedShare = 0.9;
// A kept picture copied back fewer times than this before it was dropped did not pay for
// reading it back; after one, no picture is kept for this many frames drawn in parts.
constexpr int KeptPaysAfter = 4;
constexpr int KeepPause = 30;
// Under this many pixels, blending a few layers again costs about what copying back does.
constexpr long long LeastKept = 64 * 64;
// Kept pictures are memory held for as long as something keeps changing over them: all of them
// together cover at most this share of the screen (the prize wheel's square is a third of it).
constexpr double KeptShare = 0.4;

PixelBox Union(const PixelBox& a, const PixelBox& b) {
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

// Close, and one rectangle around both draws little more than the two would: a glow at a
// corner of a turning wheel stays a rectangle of its own instead of widening the wheel's.
bool Near(const PixelBox& a, const PixelBox& b) {
    constexpr long long Slack = 64 * 64;
    return a.x0 <= b.x1 + MergeGap && b.x0 <= a.x1 + MergeGap && a.y0 <= b.y1 + MergeGap &&
           b.y0 <= a.y1 + MergeGap && Union(a, b).Area() <= a.Area() + b.Area() + Slack;
}

}  // namespace

void DrawList::Changed(SDL_Texture* texture) {
    if (!texture) return;
    std::vector<ChangeMark>& marks = Marks();
    if (marks.size() >= MostMarks) marks.erase(marks.begin(), marks.begin() + MostMarks / 2);
    marks.push_back({texture, ++changeSerial});
}

void DrawList::Begin(SDL_Renderer* renderer, float screenWidth, float screenHeight, Vec2 cameraCenter,
                     float pixelsPerUnit) {
    renderer_ = renderer;
    width_ = screenWidth;
    height_ = screenHeight;
    center_ = cameraCenter;
    ppu_ = pixelsPerUnit;
    now_.Clear();
    texture_ = nullptr;
    batchFirst_ = batchIndexFirst_ = 0;
    pixelExact_ = Texture::PixelExactRenderer(renderer);
    ++frame_;
}

PixelBox DrawList::Box(float x0, float y0, float x1, float y1) const {
    // A pixel of margin on every side: SDL rounds edges its own way.
    const int w = static_cast<int>(std::ceil(width_)), h = static_cast<int>(std::ceil(height_));
    PixelBox b{static_cast<int>(std::floor(x0)) - 1, static_cast<int>(std::floor(y0)) - 1,
               static_cast<int>(std::ceil(x1)) + 1, static_cast<int>(std::ceil(y1)) + 1};
    b.x0 = std::clamp(b.x0, 0, w);
    b.y0 = std::clamp(b.y0, 0, h);
    b.x1 = std::clamp(b.x1, 0, w);
    b.y1 = std::clamp(b.y1, 0, h);
    return b;
}

void DrawList::Add(const Command& c) {
    Flush();
    texture_ = nullptr;
    now_.commands.push_back(c);
}

void DrawList::ScreenRect(SDL_Texture* texture, BlendMode blend, Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax,
                          Color color) {
    if (!pixelExact_) {
        ScreenQuad(texture, blend, min, max, uvMin, uvMax, color);
        return;
    }
    Command c{};
    c.blend = Mode(blend);
    c.r = Byte(color.r);
    c.g = Byte(color.g);
    c.b = Byte(color.b);
    c.a = Byte(color.a);
    const float dst[4] = {min.x, height_ - max.y, max.x - min.x, max.y - min.y};
    std::copy(dst, dst + 4, c.dst);
    c.bounds = Box(dst[0], dst[1], dst[0] + dst[2], dst[1] + dst[3]);
    if (!texture) {
        c.kind = Kind::Fill;
        // An opaque fill needs no blending: a plain fill is many times faster.
        if (blend == BlendMode::Normal && color.a >= 1) c.blend = SDL_BLENDMODE_NONE;
    } else {
        c.kind = Kind::Copy;
        c.texture = texture;
        c.turned = true;
        int tw = 0, th = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
        // uv y runs down the picture; the rectangle's min is its bottom edge.
        const float u0 = std::min(uvMin.x, uvMax.x), u1 = std::max(uvMin.x, uvMax.x);
        const float v0 = std::min(uvMin.y, uvMax.y), v1 = std::max(uvMin.y, uvMax.y);
        c.src[0] = static_cast<int>(u0 * tw + 0.5f);
        c.src[1] = static_cast<int>(v0 * th + 0.5f);
        c.src[2] = static_cast<int>((u1 - u0) * tw + 0.5f);
        c.src[3] = static_cast<int>((v1 - v0) * th + 0.5f);
        c.flip = static_cast<std::uint8_t>((uvMin.x > uvMax.x ? SDL_FLIP_HORIZONTAL : 0) |
                                           (uvMin.y < uvMax.y ? SDL_FLIP_VERTICAL : 0));
        MarkScaled(c);
    }
    Add(c);
}

void DrawList::PixelRect(SDL_Texture* texture, BlendMode blend, float left, float top, float w, float h,
                         Color color, bool opaque, const PixelArea* part) {
    // A straight copy: SDL's software renderer blits it without scaling or rasterising.
    Command c{};
    c.kind = Kind::Copy;
    c.texture = texture;
    const bool plain = opaque && blend == BlendMode::Normal && color.a >= 1;
    c.blend = plain ? static_cast<std::uint8_t>(SDL_BLENDMODE_NONE) : Mode(blend);
    c.r = Byte(color.r);
    c.g = Byte(color.g);
    c.b = Byte(color.b);
    c.a = Byte(color.a);
    const float dst[4] = {left, top, w, h};
    std::copy(dst, dst + 4, c.dst);
    if (part) {
        const int src[4] = {part->x, part->y, part->w, part->h};
        std::copy(src, src + 4, c.src);
    }
    c.bounds = Box(left, top, left + w, top + h);
    MarkScaled(c);
    Add(c);
}

Vec2 DrawList::WorldToScreen(Vec2 w) const {
    return {width_ * 0.5f + (w.x - center_.x) * ppu_, height_ * 0.5f - (w.y - center_.y) * ppu_};
}

void DrawList::Use(SDL_Texture* texture, BlendMode blend) {
    if (texture == texture_ && blend == blend_ && now_.indices.size() > static_cast<size_t>(batchIndexFirst_))
        return;
    Flush();
    texture_ = texture;
    blend_ = blend;
}

void DrawList::Push(float x, float y, Color c, float u, float v) {
    now_.vertices.push_back({x, y, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a), u, v});
}

void DrawList::Quad(SDL_Texture* texture, BlendMode blend, const Affine& world, Vec2 min, Vec2 max,
                    Vec2 uvMin, Vec2 uvMax, Color color) {
    Use(texture, blend);
    const int base = static_cast<int>(now_.vertices.size()) - batchFirst_;
    const Vec2 corners[4] = {{min.x, min.y}, {max.x, min.y}, {max.x, max.y}, {min.x, max.y}};
    const Vec2 uvs[4] = {{uvMin.x, uvMin.y}, {uvMax.x, uvMin.y}, {uvMax.x, uvMax.y}, {uvMin.x, uvMax.y}};
    for (int i = 0; i < 4; ++i) {
        Vec2 s = WorldToScreen(world.Apply(corners[i]));
        Push(s.x, s.y, color, uvs[i].x, uvs[i].y);
    }
    for (int i : {0, 1, 2, 0, 2, 3}) now_.indices.push_back(base + i);
}

void DrawList::ScreenQuad(SDL_Texture* texture, BlendMode blend, Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax,
                          Color color) {
    Use(texture, blend);
    const int base = static_cast<int>(now_.vertices.size()) - batchFirst_;
    Push(min.x, height_ - min.y, color, uvMin.x, uvMin.y);
    Push(max.x, height_ - min.y, color, uvMax.x, uvMin.y);
    Push(max.x, height_ - max.y, color, uvMax.x, uvMax.y);
    Push(min.x, height_ - max.y, color, uvMin.x, uvMax.y);
    for (int i : {0, 1, 2, 0, 2, 3}) now_.indices.push_back(base + i);
}

void DrawList::Triangle(SDL_Texture* texture, BlendMode blend, const Vec2 p[3], const Vec2 uv[3],
                        const Color c[3], bool screenSpace) {
    Use(texture, blend);
    const int base = static_cast<int>(now_.vertices.size()) - batchFirst_;
    for (int i = 0; i < 3; ++i) {
        Vec2 s = screenSpace ? Vec2{p[i].x, height_ - p[i].y} : WorldToScreen(p[i]);
        Push(s.x, s.y, c[i], uv[i].x, uv[i].y);
        now_.indices.push_back(base + i);
    }
}

void DrawList::Flush() {
    const int vertexEnd = static_cast<int>(now_.vertices.size());
    const int indexEnd = static_cast<int>(now_.indices.size());
    if (indexEnd > batchIndexFirst_) {
        Command c{};
        c.kind = Kind::Geometry;
        c.texture = texture_;
        c.blend = Mode(blend_);
        c.firstVertex = batchFirst_;
        c.vertexCount = vertexEnd - batchFirst_;
        c.firstIndex = batchIndexFirst_;
        c.indexCount = indexEnd - batchIndexFirst_;
        float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
        for (int i = batchFirst_; i < vertexEnd; ++i) {
            const Vertex& v = now_.vertices[static_cast<size_t>(i)];
            x0 = std::min(x0, v.x);
            y0 = std::min(y0, v.y);
            x1 = std::max(x1, v.x);
            y1 = std::max(y1, v.y);
        }
        c.bounds = Box(x0, y0, x1, y1);
        now_.commands.push_back(c);
    }
    batchFirst_ = vertexEnd;
    batchIndexFirst_ = indexEnd;
}

bool DrawList::Same(const Command& a, const Command& b) const {
    // `a` is from the last frame, `b` from this one.
    if (a.kind != b.kind || a.blend != b.blend || a.flip != b.flip || a.r != b.r || a.g != b.g ||
        a.b != b.b || a.a != b.a || a.texture != b.texture || !(a.bounds == b.bounds))
        return false;
    if (b.texture && std::binary_search(changedNow_.begin(), changedNow_.end(), b.texture)) return false;
    if (a.kind == Kind::Geometry) {
        if (a.vertexCount != b.vertexCount || a.indexCount != b.indexCount) return false;
        const auto* va = &last_.vertices[static_cast<size_t>(a.firstVertex)];
        const auto* vb = &now_.vertices[static_cast<size_t>(b.firstVertex)];
        const auto* ia = &last_.indices[static_cast<size_t>(a.firstIndex)];
        const auto* ib = &now_.indices[static_cast<size_t>(b.firstIndex)];
        return std::memcmp(va, vb, sizeof(Vertex) * static_cast<size_t>(a.vertexCount)) == 0 &&
               std::memcmp(ia, ib, sizeof(int) * static_cast<size_t>(a.indexCount)) == 0;
    }
    return std::equal(a.src, a.src + 4, b.src) && std::equal(a.dst, a.dst + 4, b.dst) && a.turned == b.turned;
}

void DrawList::AddDamage(PixelBox box) {
    if (box.Empty()) return;
    for (size_t i = 0; i < damage_.size();) {
        if (Near(damage_[i], box)) {
            box = Union(box, damage_[i]);
            damage_.erase(damage_.begin() + static_cast<std::ptrdiff_t>(i));
            i = 0;  // the grown box may reach others now
        } else {
            ++i;
        }
    }
    damage_.push_back(box);
    if (damage_.size() > MostDamage) {
        PixelBox all = damage_[0];
        for (const PixelBox& b : damage_) all = Union(all, b);
        damage_.assign(1, all);
    }
}

void DrawList::BatchDamage(const Command& a, const Command& b) {
    // One batch often holds a whole board of sprites on one atlas: when only a ball moved, the
    // triangles that changed are the damage, not the batch's reach.
    const bool sameShape =
        a.kind == Kind::Geometry && b.kind == Kind::Geometry && a.texture == b.texture &&
        a.blend == b.blend && a.vertexCount == b.vertexCount && a.indexCount == b.indexCount &&
        (!b.texture || !std::binary_search(changedNow_.begin(), changedNow_.end(), b.texture)) &&
        std::memcmp(&last_.indices[static_cast<size_t>(a.firstIndex)],
                    &now_.indices[static_cast<size_t>(b.firstIndex)],
                    sizeof(int) * static_cast<size_t>(a.indexCount)) == 0;
    if (!sameShape) {
        AddDamage(a.bounds);
        AddDamage(b.bounds);
        return;
    }
    const Vertex* va = &last_.vertices[static_cast<size_t>(a.firstVertex)];
    const Vertex* vb = &now_.vertices[static_cast<size_t>(b.firstVertex)];
    const int* idx = &now_.indices[static_cast<size_t>(b.firstIndex)];
    for (int t = 0; t + 2 < b.indexCount; t += 3) {
        bool moved = false;
        for (int k = 0; k < 3 && !moved; ++k)
            moved = std::memcmp(&va[idx[t + k]], &vb[idx[t + k]], sizeof(Vertex)) != 0;
        if (!moved) continue;
        for (const Vertex* v : {va, vb}) {
            float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
            for (int k = 0; k < 3; ++k) {
                const Vertex& p = v[idx[t + k]];
                x0 = std::min(x0, p.x);
                y0 = std::min(y0, p.y);
                x1 = std::max(x1, p.x);
                y1 = std::max(y1, p.y);
            }
            AddDamage(Box(x0, y0, x1, y1));
        }
    }
}

void DrawList::FindDamage(Color background) {
    damage_.clear();
    const PixelBox screen = Box(0, 0, width_, height_);
    // The textures changed since the last frame.
    changedNow_.clear();
    const std::vector<ChangeMark>& marks = Marks();
    const bool marksLost = !marks.empty() && marks.front().serial > changesSeen_ + 1;
    for (auto it = marks.rbegin(); it != marks.rend() && it->serial > changesSeen_; ++it)
        changedNow_.push_back(it->texture);
    changesSeen_ = changeSerial;
    std::sort(changedNow_.begin(), changedNow_.end());
    head_ = 0;
    changed_.clear();
    aligned_ = false;
    if (!lastValid_ || marksLost || !(background == lastBackground_)) {
        damage_.assign(1, screen);
        return;
    }
    // The same commands at the start and at the end of both frames; what lies between changed.
    const std::vector<Command>& was = last_.commands;
    const std::vector<Command>& is = now_.commands;
    const size_t n = was.size(), m = is.size();
    size_t head = 0, tail = 0;
    while (head < n && head < m && Same(was[head], is[head])) ++head;
    while (tail < n - head && tail < m - head && Same(was[n - 1 - tail], is[m - 1 - tail])) ++tail;
    head_ = head;
    if (n == m) {
        // The same number of commands: compared one for one, so two things that change far
        // apart make two small rectangles rather than one around everything between them.
        aligned_ = true;
        for (size_t i = head; i < n - tail; ++i)
            if (!Same(was[i], is[i])) {
                changed_.push_back(i);
                BatchDamage(was[i], is[i]);
            }
    } else {
        for (size_t i = head; i < n - tail; ++i) AddDamage(was[i].bounds);
        for (size_t i = head; i < m - tail; ++i) AddDamage(is[i].bounds);
    }
    WholeScaledCopies();
    long long area = 0;
    for (const PixelBox& b : damage_) area += b.Area();
    if (static_cast<double>(area) >= MostDamagedShare * static_cast<double>(screen.Area()))
        damage_.assign(1, screen);
}

void DrawList::MarkScaled(Command& c) {
    int w = c.src[2], h = c.src[3];
    if (w == 0 && SDL_QueryTexture(c.texture, nullptr, nullptr, &w, &h) != 0) return;
    c.scaled = std::lround(c.dst[2]) != w || std::lround(c.dst[3]) != h;
}

void DrawList::WholeScaledCopies() {
    // SDL scales a copy from the part of it the clip leaves, so a scaled copy drawn again in
    // part samples its picture a little differently from the same copy drawn whole: a seam
    // along the rectangle's edge. One that is to be drawn again in part is drawn again whole.
    for (int round = 0; round < 4; ++round) {
        bool grown = false;
        for (const Command& c : now_.commands) {
            if (!c.scaled) continue;
            bool touched = false, inside = false;
            for (const PixelBox& b : damage_) {
                touched = touched || b.Touches(c.bounds);
                inside = inside || b.Contains(c.bounds);
            }
            if (touched && !inside) {
                AddDamage(c.bounds);
                grown = true;
            }
        }
        if (!grown) return;
    }
}

bool DrawList::CoveredAtOnce(const PixelBox& area) const {
    // The first command drawn there: an unblended copy (the backdrop) over all of it sets every
    // pixel, so clearing first would be wasted.
    for (const Command& c : now_.commands) {
        const PixelBox& b = c.bounds;
        if (!b.Touches(area)) continue;
        return c.kind == Kind::Copy && !c.turned && c.blend == SDL_BLENDMODE_NONE && !c.scaled &&
               c.dst[0] <= static_cast<float>(area.x0) && c.dst[1] <= static_cast<float>(area.y0) &&
               c.dst[0] + c.dst[2] >= static_cast<float>(area.x1) &&
               c.dst[1] + c.dst[3] >= static_cast<float>(area.y1);
    }
    return false;
}

void DrawList::Replay(const Recorded& frame, const PixelBox* clip, size_t first, size_t end) {
    for (size_t i = first; i < end; ++i) {
        const Command& c = frame.commands[i];
        if (clip) {
            const PixelBox& b = c.bounds;
            if (!b.Touches(*clip)) continue;
        }
        ++replayed_;
        const auto mode = static_cast<SDL_BlendMode>(c.blend);
        switch (c.kind) {
            case Kind::Geometry:
                if (c.texture) {
                    SDL_SetTextureBlendMode(c.texture, mode);
                    // The vertices carry the colour. SDL's software renderer also applies the
                    // texture's modulation to triangles, which the last copy of the texture left.
                    SDL_SetTextureColorMod(c.texture, 255, 255, 255);
                    SDL_SetTextureAlphaMod(c.texture, 255);
                } else {
                    SDL_SetRenderDrawBlendMode(renderer_, mode);
                }
                SDL_RenderGeometry(
                    renderer_, c.texture,
                    reinterpret_cast<const SDL_Vertex*>(&frame.vertices[static_cast<size_t>(c.firstVertex)]),
                    c.vertexCount, &frame.indices[static_cast<size_t>(c.firstIndex)], c.indexCount);
                break;
            case Kind::Fill: {
                SDL_SetRenderDrawBlendMode(renderer_, mode);
                SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
                const SDL_FRect dst{c.dst[0], c.dst[1], c.dst[2], c.dst[3]};
                SDL_RenderFillRectF(renderer_, &dst);
                break;
            }
            case Kind::Copy: {
                SDL_SetTextureBlendMode(c.texture, mode);
                SDL_SetTextureColorMod(c.texture, c.r, c.g, c.b);
                SDL_SetTextureAlphaMod(c.texture, c.a);
                const SDL_Rect src{c.src[0], c.src[1], c.src[2], c.src[3]};
                const SDL_FRect dst{c.dst[0], c.dst[1], c.dst[2], c.dst[3]};
                const SDL_Rect* part = c.src[2] > 0 ? &src : nullptr;
                if (!c.turned)
                    SDL_RenderCopyF(renderer_, c.texture, part, &dst);
                else
                    SDL_RenderCopyExF(renderer_, c.texture, part, &dst, 0, nullptr,
                                      static_cast<SDL_RendererFlip>(c.flip));
                break;
            }
        }
    }
}

size_t DrawList::FirstChangeIn(const PixelBox& area) const {
    // Matched one for one with the last frame's, the commands that changed elsewhere do not
    // count; else all that follows the first change might have.
    if (!aligned_) return head_;
    for (size_t i : changed_)
        if (last_.commands[i].bounds.Touches(area) || now_.commands[i].bounds.Touches(area)) return i;
    return now_.commands.size();
}

bool DrawList::WorthKeeping(const PixelBox& area) {
    // Big enough, drawn again in the last frame too (a wheel turning in place, not a ball
    // passing by), and more than one command under what changed there: else copying back gains
    // nothing.
    if (keepPause_ > 0 || area.Area() < LeastKept) return false;
    if (std::find(lastDamage_.begin(), lastDamage_.end(), area) == lastDamage_.end()) return false;
    if (!SlotFor(area)) return false;
    int under = 0;
    const size_t first = FirstChangeIn(area);
    for (size_t i = 0; i < first && under < 2; ++i)
        if (now_.commands[i].bounds.Touches(area)) ++under;
    return under >= 2;
}

KeptPixels* DrawList::SlotFor(const PixelBox& area) {
    // A free one, else the smallest if it is smaller than this; and all that is kept, with this
    // in place of what it replaces, within the budget.
    KeptPixels* slot = nullptr;
    KeptPixels* free = nullptr;
    long long kept = 0;
    for (KeptPixels& k : kept_) {
        if (!k.Kept()) {
            free = free ? free : &k;
            continue;
        }
        kept += k.Box().Area();
        if (!slot || k.Box().Area() < slot->Box().Area()) slot = &k;
    }
    const auto budget =
        static_cast<long long>(KeptShare * static_cast<double>(Box(0, 0, width_, height_).Area()));
    if (free) return kept + area.Area() <= budget ? free : nullptr;
    if (!slot || slot->Box().Area() >= area.Area()) return nullptr;
    return kept - slot->Box().Area() + area.Area() <= budget ? slot : nullptr;
}

int DrawList::KeptCount() const {
    return static_cast<int>(
        std::count_if(kept_.begin(), kept_.end(), [](const KeptPixels& k) { return k.Kept(); }));
}

void DrawList::LetGo(KeptPixels& kept) {
    // A picture kept and dropped again at once (a rectangle that stays while what lies under it
    // changes: a pulsing button over the moving board) cost a read-back for little: wait before
    // keeping another.
    if (kept.Kept() && kept.Uses() < KeptPaysAfter) keepPause_ = KeepPause;
    kept.Drop();
}

void DrawList::DrawPart(const PixelBox& b, Color background) {
    const size_t n = now_.commands.size();
    const SDL_Rect r{b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0};
    SDL_RenderSetClipRect(renderer_, &r);
    for (KeptPixels& k : kept_)
        if (k.Covers(b)) {
            k.Restore(b);
            Replay(now_, &b, k.Commands(), n);
            return;
        }
    if (!CoveredAtOnce(b)) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        ClearColour(renderer_, background);
        SDL_RenderFillRect(renderer_, &r);
    }
    if (WorthKeeping(b)) {
        KeptPixels& slot = *SlotFor(b);
        LetGo(slot);
        const size_t first = FirstChangeIn(b);
        Replay(now_, &b, 0, first);
        slot.Keep(renderer_, b, first);
        Replay(now_, &b, first, n);
    } else {
        Replay(now_, &b, 0, n);
    }
}

DrawList::Redraw DrawList::Draw(Color background, bool keepsPicture, bool full) {
    Flush();
    FindDamage(background);
    replayed_ = 0;
    Redraw result = Redraw::Full;
    if (!full && damage_.empty()) {
        result = Redraw::None;
    } else if (full || !keepsPicture || (damage_.size() == 1 && damage_[0] == Box(0, 0, width_, height_))) {
        // Another screen, most likely: the pictures and their memory go.
        for (KeptPixels& k : kept_) {
            LetGo(k);
            k.Release();
        }
        SDL_RenderSetClipRect(renderer_, nullptr);
        const PixelBox screen = Box(0, 0, width_, height_);
        if (!CoveredAtOnce(screen)) {
            ClearColour(renderer_, background);
            SDL_RenderClear(renderer_);
        }
        Replay(now_, nullptr, 0, now_.commands.size());
        damage_.assign(1, Box(0, 0, width_, height_));
    } else {
        result = Redraw::Partial;
        // A kept picture stands for commands that are all still the same, or for nothing.
        for (KeptPixels& k : kept_)
            if (k.Kept() && k.Commands() > FirstChangeIn(k.Box())) LetGo(k);
        if (keepPause_ > 0) --keepPause_;
        for (const PixelBox& b : damage_) DrawPart(b, background);
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
    if (result == Redraw::Partial)
        lastDamage_ = damage_;
    else if (result == Redraw::Full)
        lastDamage_.clear();
    drawCalls_ = static_cast<int>(now_.commands.size());
    std::swap(now_, last_);
    lastValid_ = true;
    lastBackground_ = background;
    return result;
}

}  // namespace eng

namespace eng {

void DrawList::DrawLastAgainWhole(Color background) {
    if (!lastValid_) return;
    SDL_RenderSetClipRect(renderer_, nullptr);
    ClearColour(renderer_, background);
    SDL_RenderClear(renderer_);
    Replay(last_, nullptr, 0, last_.commands.size());
}

}  // namespace eng
