// A QOI writer: each pixel is written as a run of the previous one, a reference into a table of
// 64 recently seen colours, a small difference from the previous pixel, or in full.
#include "tools/art/QoiFile.h"

#include <array>
#include <cstdio>
#include <cstring>

namespace art {
namespace {

// The first four tags use only the top two bits and leave six for data. The last two are whole
// bytes taken from the top of the run range, so a run stops at 62: 0xc0 | 61 is 0xfd, just below
// OpRgb.
constexpr uint8_t OpIndex = 0x00, OpDiff = 0x40, OpLuma = 0x80, OpRun = 0xc0, OpRgb = 0xfe, OpRgba = 0xff;
constexpr int MaxRun = 62;

struct Px {
    uint8_t r = 0, g = 0, b = 0, a = 255;
    bool operator==(const Px&) const = default;
};

// A decoder computes the same slot for itself, so these weights cannot change without breaking the
// files.
int Hash(const Px& p) { return (p.r * 3 + p.g * 5 + p.b * 7 + p.a * 11) % 64; }

// Most significant byte first, as the QOI header requires.
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

// The wrapped difference of two channels, as the format reads it.
int Delta(uint8_t now, uint8_t before) { return static_cast<int8_t>(static_cast<uint8_t>(now - before)); }

}  // namespace

// `previous` and `seen` must change in step with a decoder's own copies, because most chunks are
// meaningful only relative to them. The pixel buffer must hold width * height * 4 bytes.
std::vector<uint8_t> EncodeQoi(const RgbaImage& image) {
    std::vector<uint8_t> out;
    const size_t count = static_cast<size_t>(image.width) * image.height;
    out.reserve(14 + count + count / 2);
    out.insert(out.end(), {'q', 'o', 'i', 'f'});
    Put32(out, static_cast<uint32_t>(image.width));
    Put32(out, static_cast<uint32_t>(image.height));
    out.push_back(4);  // RGBA
    out.push_back(0);  // sRGB with linear alpha
    std::array<Px, 64> seen{};
    // The format starts its table at all zeros, while a default Px is opaque; `previous` does
    // start as opaque black.
    for (Px& p : seen) p.a = 0;
    Px previous;
    int run = 0;
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* s = &image.pixels[i * 4];
        const Px px{s[0], s[1], s[2], s[3]};
        if (px == previous) {
            // The last pixel also ends a run, since no later one would flush it. Lengths are
            // stored less one: 70 equal pixels become 0xfd (62) and 0xc7 (8).
            if (++run == MaxRun || i + 1 == count) {
                out.push_back(static_cast<uint8_t>(OpRun | (run - 1)));
                run = 0;
            }
            continue;
        }
        if (run > 0) {
            out.push_back(static_cast<uint8_t>(OpRun | (run - 1)));
            run = 0;
        }
        const int slot = Hash(px);
        if (seen[slot] == px) {
            out.push_back(static_cast<uint8_t>(OpIndex | slot));
        } else {
            seen[slot] = px;
            // The three shorter forms carry no alpha, so they fit only when it is unchanged.
            if (px.a == previous.a) {
                const int dr = Delta(px.r, previous.r), dg = Delta(px.g, previous.g),
                          db = Delta(px.b, previous.b);
                const int drg = dr - dg, dbg = db - dg;
                if (dr >= -2 && dr <= 1 && dg >= -2 && dg <= 1 && db >= -2 && db <= 1) {
                    // Each difference is biased by 2 into two bits: +1, 0, -1 gives 0x79.
                    out.push_back(static_cast<uint8_t>(OpDiff | (dr + 2) << 4 | (dg + 2) << 2 | (db + 2)));
                } else if (dg >= -32 && dg <= 31 && drg >= -8 && drg <= 7 && dbg >= -8 && dbg <= 7) {
                    // Red and blue are stored relative to green's change: differences 12, 10, 9
                    // give 0xaa, then 0xa7.
                    out.push_back(static_cast<uint8_t>(OpLuma | (dg + 32)));
                    out.push_back(static_cast<uint8_t>((drg + 8) << 4 | (dbg + 8)));
                } else {
                    out.insert(out.end(), {OpRgb, px.r, px.g, px.b});
                }
            } else {
                out.insert(out.end(), {OpRgba, px.r, px.g, px.b, px.a});
            }
        }
        previous = px;
    }
    out.insert(out.end(), {0, 0, 0, 0, 0, 0, 0, 1});
    return out;
}

bool WriteQoi(const std::string& path, const RgbaImage& image, std::string& error) {
    const std::vector<uint8_t> bytes = EncodeQoi(image);
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        error = "cannot open " + path + " for writing";
        return false;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // The file is closed even after a short write, so the handle is not leaked.
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace art
