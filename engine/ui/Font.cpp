/*
 * Keeps the font file's bytes in memory and opens a face per requested pixel size from them,
 * caching it in sizes_ for later calls. The bytes must stay unchanged while faces are open, since
 * SDL_RWFromConstMem does not copy them.
 */
#include "engine/ui/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/core/Log.h"

namespace eng {

Font::~Font() {
    // Runs before the members are destroyed, so the faces close while bytes_ still exists.
    for (auto& [size, face] : sizes_) TTF_CloseFont(face);
}

std::unique_ptr<Font> Font::Load(const std::string& path) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::Error(std::string("ui: cannot start the font library: ") + TTF_GetError());
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) {
        Log::Error("ui: cannot open font " + path + ": " + SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<Font> font(new Font());
    font->path_ = path;
    Sint64 size = SDL_RWsize(rw);
    font->bytes_.resize(size > 0 ? static_cast<size_t>(size) : 0);
    size_t got = font->bytes_.empty() ? 0 : SDL_RWread(rw, font->bytes_.data(), 1, font->bytes_.size());
    SDL_RWclose(rw);
    if (got != font->bytes_.size() || got == 0) {
        Log::Error("ui: cannot read font " + path);
        return nullptr;
    }
    // Opening one size proves the bytes are a font, and that face stays cached.
    if (!font->AtSize(16)) {
        Log::Error("ui: " + path + " is not a font: " + TTF_GetError());
        return nullptr;
    }
    return font;
}

_TTF_Font* Font::AtSize(int pixels) const {
    if (pixels < 1) pixels = 1;
    for (auto& [size, face] : sizes_)
        if (size == pixels) return face;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size()));
    // The 1 hands rw to the library, which closes it even when opening fails.
    TTF_Font* face = rw ? TTF_OpenFontRW(rw, 1, pixels) : nullptr;
    if (!face) return nullptr;
    TTF_SetFontHinting(face, TTF_HINTING_LIGHT);
    sizes_.push_back({pixels, face});
    return face;
}

int Font::LineHeight(int pixels) const {
    TTF_Font* face = AtSize(pixels);
    return face ? TTF_FontLineSkip(face) : pixels;
}

}  // namespace eng
