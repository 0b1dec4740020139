/*
 * Renders sprites through cairo as they are added and keeps their pixels in order of addition. A
 * refused sprite is recorded as an error rather than stopping the run, so a caller has to check
 * the return value or Errors(). Series are built from single adds and follow the same rules.
 */
#include "tools/art/SpriteSet.h"

#include <cstdio>
#include <cstring>

namespace art {

bool SpriteSet::Add(const std::string& name, int w, int h, const DrawFn& draw, Pivot pivot, int ppu) {
    if (Find(name)) {
        errors.push_back("duplicate sprite name: " + name);
        return false;
    }
    if (w <= 0 || h <= 0) {
        errors.push_back("sprite " + name + " has no area");
        return false;
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(surface);
    draw(cr, w, h);
    cairo_destroy(cr);
    // Pending drawing must reach the image before its bytes are read directly.
    cairo_surface_flush(surface);

    Sprite sprite{name, w, h, pivot.x, pivot.y, ppu, std::vector<uint32_t>(static_cast<size_t>(w) * h)};
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    for (int y = 0; y < h; ++y) {
        // Cairo chooses the row stride, so rows are copied one by one into the tightly packed
        // buffer.
        std::memcpy(&sprite.pixels[static_cast<size_t>(y) * w], data + static_cast<size_t>(y) * stride,
                    static_cast<size_t>(w) * 4);
    }
    cairo_surface_destroy(surface);
    sprites.push_back(std::move(sprite));
    return true;
}

bool SpriteSet::AddSeries(const std::string& name, int frames, int w, int h,
                          const std::function<void(cairo_t*, int, int, int, double)>& draw, Pivot pivot,
                          int ppu) {
    bool ok = true;
    for (int i = 0; i < frames; ++i) {
        // Mid-frame times: no frame of a fade lands on the fully invisible end.
        const double t = (i + 0.5) / frames;
        // &= does not short-circuit, so later frames are still added after one fails.
        ok &= Add(
            FrameName(name, i), w, h, [&](cairo_t* cr, int cw, int ch) { draw(cr, cw, ch, i, t); }, pivot,
            ppu);
    }
    return ok;
}

const Sprite* SpriteSet::Find(const std::string& name) const {
    for (const Sprite& s : sprites) {
        // This points into the vector; a later Add may reallocate it and leave the pointer
        // dangling.
        if (s.name == name) return &s;
    }
    return nullptr;
}

std::string SpriteSet::FrameName(const std::string& name, int frame) {
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, "_%02d", frame);
    return name + suffix;
}

}  // namespace art
