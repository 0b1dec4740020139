/*
 * Turns text into pixels in stages: Parse cuts it into one-colour pieces, Layout measures them and
 * places them on lines, and Render draws the glyphs into a float layer, then blends shadow,
 * outline and text into bytes. Measure stops after Layout, StripTags after Parse. Measure and
 * Render share one Scratch per thread, so a layout holds only until the next such call on that
 * thread. Entries of its lines past lineCount are leftovers and must not be read.
 */
#include "engine/ui/TextRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/ui/Font.h"

namespace eng {

namespace {

// With both flags false it is a word, or part of one where a colour change splits it.
struct Piece {
    std::string text;
    Color color;
    bool space = false;    // a run of spaces
    bool newline = false;  // a forced line break
    int width = 0;
    int x = 0;  // on its line, set by the layout
};

struct Line {
    std::vector<Piece> pieces;
    int width = 0;
};

// The working vectors of a layout and a rendering, kept between calls (one set per thread) so a
// text redrawn every frame (a counter) allocates nothing once they have grown to its size.
struct Scratch {
    std::vector<Piece> pieces, spaces, word;
    std::vector<Color> stack;
    std::vector<Line> lines;
    size_t lineCount = 0;  // the lines in use; the rest keep their pieces' room for later
    std::vector<float> layer;

    // Reuses an old Line before growing the vector. Growth moves the lines, so a Line pointer or
    // reference taken earlier must be fetched again after this call.
    Line& NewLine() {
        if (lineCount == lines.size()) lines.emplace_back();
        Line& line = lines[lineCount++];
        line.pieces.clear();
        line.width = 0;
        return line;
    }
    Line& LastLine() { return lines[lineCount - 1]; }
};

Scratch& Work() {
    thread_local Scratch scratch;
    return scratch;
}

// "#RRGGBB" or "#RRGGBBAA".
bool ParseHex(std::string_view s, Color& out) {
    if (s.size() != 7 && s.size() != 9) return false;
    if (s[0] != '#') return false;
    unsigned v = 0;
    for (size_t i = 1; i < s.size(); ++i) {
        char c = s[i];
        int d = c >= '0' && c <= '9'   ? c - '0'
                : c >= 'a' && c <= 'f' ? c - 'a' + 10
                : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                       : -1;
        if (d < 0) return false;
        v = v * 16 + static_cast<unsigned>(d);
    }
    // With eight digits the top byte is red and the lowest alpha: #FF000080 gives red 1 and alpha
    // 128/255, about 0.5.
    if (s.size() == 7)
        out = Color::Hex(v);
    else
        out = Color(((v >> 24) & 0xff) / 255.0f, ((v >> 16) & 0xff) / 255.0f, ((v >> 8) & 0xff) / 255.0f,
                    (v & 0xff) / 255.0f);
    return true;
}

// Only ' ' makes a space run, so a tab stays inside a word. "a  b" and a line break become four
// pieces: "a", the two spaces, "b" and the break.
void AddText(std::vector<Piece>& out, std::string_view s, Color color) {
    size_t i = 0;
    while (i < s.size()) {
        if (s[i] == '\n') {
            out.push_back({"", color, false, true});
            ++i;
            continue;
        }
        const bool space = s[i] == ' ';
        size_t j = i;
        while (j < s.size() && s[j] != '\n' && (s[j] == ' ') == space) ++j;
        out.push_back({std::string(s.substr(i, j - i)), color, space, false});
        i = j;
    }
}

// Splits into pieces of one colour that are either words, spaces or line breaks.
void Parse(std::string_view text, const TextStyle& style, std::vector<Color>& stack,
           std::vector<Piece>& out) {
    out.clear();
    // The bottom entry is the style's colour and is not popped, so back() stays valid after a
    // surplus closing tag.
    stack.assign(1, style.color);
    size_t start = 0, i = 0;
    while (i < text.size()) {
        if (style.richText && text[i] == '<') {
            // Without a closing bracket, or with an unknown tag, the '<' falls through to ++i and
            // stays in the text.
            size_t close = text.find('>', i);
            if (close != std::string_view::npos) {
                std::string_view tag = text.substr(i + 1, close - i - 1);
                Color c;
                bool open = tag.size() > 6 && tag.substr(0, 6) == "color=" && ParseHex(tag.substr(6), c);
                bool end = tag == "/color";
                if (open || end) {
                    // The text before the tag has to go out before the stack changes, as it
                    // belongs to the colour in force so far.
                    AddText(out, text.substr(start, i - start), stack.back());
                    if (open)
                        stack.push_back(c);
                    else if (stack.size() > 1)
                        stack.pop_back();
                    i = start = close + 1;
                    continue;
                }
            }
        }
        ++i;
    }
    AddText(out, text.substr(start), stack.back());
}

// Lays the text out into `w`'s first `w.lineCount` lines.
void Layout(std::string_view text, const TextStyle& style, TTF_Font* face, Scratch& w) {
    std::vector<Piece>& pieces = w.pieces;
    std::vector<Piece>& spaces = w.spaces;
    std::vector<Piece>& word = w.word;
    Parse(text, style, w.stack, pieces);
    for (Piece& p : pieces) {
        int h = 0;
        if (!p.text.empty()) TTF_SizeUTF8(face, p.text.c_str(), &p.width, &h);
    }
    w.lineCount = 0;
    w.NewLine();
    spaces.clear();
    word.clear();
    // Puts the waiting spaces and word on the last line, or on a new one. The pieces of a word
    // move together, so a colour change inside it is no place to wrap. With no word waiting, the
    // spaces are kept.
    auto flushWord = [&] {
        if (word.empty()) return;
        int spaceW = 0, wordW = 0;
        for (auto& s : spaces) spaceW += s.width;
        for (auto& piece : word) wordW += piece.width;
        Line* line = &w.LastLine();
        // With wrapWidth 100, a line at 80, spaces of 5 and a word of 20 make 105, so the word
        // wraps. On an empty line it is placed whatever its width, since a new line would give no
        // more room.
        if (style.wrapWidth > 0 && !line->pieces.empty() && line->width + spaceW + wordW > style.wrapWidth) {
            line = &w.NewLine();
            spaces.clear();  // a wrapped line starts with its word
        }
        for (auto* group : {&spaces, &word})
            for (Piece& p : *group) {
                p.x = line->width;
                line->width += p.width;
                line->pieces.push_back(std::move(p));
            }
        spaces.clear();
        word.clear();
    };
    for (Piece& p : pieces) {
        if (p.newline) {
            flushWord();
            Line& last = w.LastLine();
            for (Piece& s : spaces) {  // trailing spaces still count on their line
                s.x = last.width;
                last.width += s.width;
                last.pieces.push_back(std::move(s));
            }
            spaces.clear();
            w.NewLine();
        } else if (p.space) {
            // The word goes first: flushWord sets the waiting spaces before the word and clears
            // them, so a run pushed earlier would land on the wrong side of it.
            flushWord();
            spaces.push_back(std::move(p));
        } else {
            word.push_back(std::move(p));
        }
    }
    flushWord();
}

int LineStep(const TextStyle& style, TTF_Font* face) {
    return static_cast<int>(std::lround(TTF_FontLineSkip(face) * style.lineSpacing));
}

// Straight-alpha "source over destination" for one pixel in floats.
void Over(float* dst, const float* src) {
    float sa = src[3], da = dst[3];
    // Half-opaque over half-opaque gives 0.5 + 0.5 * 0.5 = 0.75, the source colour weighing 0.5 /
    // 0.75. With both clear, the early return avoids dividing by zero and leaves dst's colour
    // alone.
    float oa = sa + da * (1 - sa);
    if (oa <= 0) return;
    for (int k = 0; k < 3; ++k) dst[k] = (src[k] * sa + dst[k] * da * (1 - sa)) / oa;
    dst[3] = oa;
}

}  // namespace

std::string TextRasterizer::StripTags(std::string_view text) {
    TextStyle s;
    std::vector<Piece> pieces;
    std::vector<Color> stack;
    Parse(text, s, stack, pieces);
    std::string out;
    // A break piece has empty text, so its newline is put back here.
    for (auto& p : pieces) out += p.newline ? std::string("\n") : p.text;
    return out;
}

Vec2 TextRasterizer::Measure(std::string_view text, const TextStyle& style) {
    TTF_Font* face = style.font ? style.font->AtSize(style.pixelSize) : nullptr;
    if (!face) return {};
    Scratch& w = Work();
    Layout(text, style, face, w);
    int width = 0;
    for (size_t i = 0; i < w.lineCount; ++i) width = std::max(width, w.lines[i].width);
    if (style.wrapWidth > 0) width = std::max(width, style.wrapWidth);
    // The last line counts with the font's full height, the others by the step: 3 lines with step
    // 20 and height 18 give 58.
    int height = static_cast<int>(w.lineCount - 1) * LineStep(style, face) + TTF_FontHeight(face);
    return {static_cast<float>(width), static_cast<float>(height)};
}

bool TextRasterizer::Render(std::string_view text, const TextStyle& style, TextImage& out) {
    out.width = out.height = 0;
    out.pixels.clear();
    TTF_Font* face = style.font ? style.font->AtSize(style.pixelSize) : nullptr;
    if (!face || text.empty()) return false;
    Scratch& w = Work();
    Layout(text, style, face, w);
    int bodyW = 0;
    for (size_t i = 0; i < w.lineCount; ++i) bodyW = std::max(bodyW, w.lines[i].width);
    // A word wider than wrapWidth widens the body, so the line offsets below do not go negative.
    const int wrapW = style.wrapWidth > 0 ? std::max(bodyW, style.wrapWidth) : bodyW;
    const int step = LineStep(style, face);
    const int bodyH = static_cast<int>(w.lineCount - 1) * step + TTF_FontHeight(face);
    if (wrapW <= 0 || bodyH <= 0) return false;

    // Margins for the outline and the shadow on every side they reach.
    const int o = style.outline ? std::max(style.outlineDistance, 0) : 0;
    const int sx = style.shadow ? style.shadowX : 0, sy = style.shadow ? -style.shadowY : 0;  // rows go down
    // The shadow is cast by the text and not by its outline, so the larger reach is enough, not
    // the sum. Outline 2, shadowX 3 and shadowY -1 give sx 3 and sy 1: right is 3, the other sides
    // 2.
    const int left = std::max(o, -sx), right = std::max(o, sx), top = std::max(o, -sy),
              bottom = std::max(o, sy);
    const int W = wrapW + left + right, H = bodyH + top + bottom;

    // The text layer in floats: colour and coverage.
    std::vector<float>& textLayer = w.layer;
    textLayer.assign(static_cast<size_t>(W) * H * 4, 0.0f);
    const SDL_Color white{255, 255, 255, 255};
    for (size_t li = 0; li < w.lineCount; ++li) {
        const Line& line = w.lines[li];
        int lineX = style.align == HorizontalAlign::Left     ? 0
                    : style.align == HorizontalAlign::Center ? (wrapW - line.width) / 2
                                                             : wrapW - line.width;
        int y0 = top + static_cast<int>(li) * step;
        for (const Piece& p : line.pieces) {
            if (p.space || p.text.empty()) continue;
            SDL_Surface* glyphs = TTF_RenderUTF8_Blended(face, p.text.c_str(), white);
            if (!glyphs) continue;
            // This format fixes the byte order, so byte 3 of a pixel is its alpha. Nothing else is
            // read, as the colour comes from the piece.
            SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(glyphs);
            if (!rgba) continue;
            const int x0 = left + lineX + p.x;
            for (int y = 0; y < rgba->h; ++y) {
                const int ty = y0 + y;
                if (ty < 0 || ty >= H) continue;
                const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
                for (int x = 0; x < rgba->w; ++x) {
                    const int tx = x0 + x;
                    if (tx < 0 || tx >= W) continue;
                    float src[4] = {p.color.r, p.color.g, p.color.b, row[x * 4 + 3] / 255.0f};
                    // Blended and not just stored: where glyph pictures overlap, a faint edge
                    // would otherwise replace a solid pixel.
                    if (src[3] > 0) Over(&textLayer[(static_cast<size_t>(ty) * W + tx) * 4], src);
                }
            }
            SDL_FreeSurface(rgba);
        }
    }

    auto coverage = [&](int x, int y) -> float {
        if (x < 0 || y < 0 || x >= W || y >= H) return 0;
        return textLayer[(static_cast<size_t>(y) * W + x) * 4 + 3];
    };
    out.width = W;
    out.height = H;
    out.bodyLeft = left;
    out.bodyTop = top;
    out.bodyWidth = wrapW;
    out.bodyHeight = bodyH;
    out.pixels.assign(static_cast<size_t>(W) * H, 0);
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            // Starts clear but in the text's colour, which stays where nothing is drawn, so
            // smoothing between pixels does not bring in black.
            float px[4] = {style.color.r, style.color.g, style.color.b, 0};
            if (style.shadow) {
                // Looks back by the offset: with sx 3, pixel 10 reads the coverage at 7, so the
                // shadow falls 3 to the right.
                float s[4] = {style.shadowColor.r, style.shadowColor.g, style.shadowColor.b,
                              coverage(x - sx, y - sy) * style.shadowColor.a};
                Over(px, s);
            }
            if (o > 0) {
                float a = 0;
                // Takes the strongest coverage of eight points o pixels away (offsets -2, 0 and 2
                // for o 2). A maximum, unlike a sum, does not build up where the shifted shapes
                // overlap.
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        if (dx || dy) a = std::max(a, coverage(x + dx * o, y + dy * o));
                float s[4] = {style.outlineColor.r, style.outlineColor.g, style.outlineColor.b,
                              a * style.outlineColor.a};
                Over(px, s);
            }
            Over(px, &textLayer[(static_cast<size_t>(y) * W + x) * 4]);
            auto* c = reinterpret_cast<std::uint8_t*>(&out.pixels[static_cast<size_t>(y) * W + x]);
            // Adding 0.5 before the cut rounds to nearest: 0.5 becomes 127.5 + 0.5 = 128.
            for (int k = 0; k < 4; ++k)
                c[k] = static_cast<std::uint8_t>(math::Clamp01(px[k]) * 255.0f + 0.5f);
        }
    }
    return true;
}

}  // namespace eng
