#pragma once
// The picture under what changes, kept from one frame to the next. A prize wheel turning over
// a dimmed map redraws the same square every frame, and everything beneath the wheel in that
// square (the map, the dim, the window's panel) comes out the same each time. The draw list
// keeps that square as it stood before the first command that changed, and copies it back
// instead of blending those layers again. Only where the renderer keeps its picture between
// frames (software), since it is read back from the screen.
#include <cstddef>
#include <cstdint>

#include "engine/render/PixelBox.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

class KeptPixels {
public:
    KeptPixels() = default;
    KeptPixels(const KeptPixels&) = delete;
    KeptPixels& operator=(const KeptPixels&) = delete;
    ~KeptPixels();

    // Reads `box` back from what the renderer has drawn so far: the picture of the frame's first
    // `commands` commands there. False (and nothing kept) when it cannot; after a failure it
    // does not try again.
    bool Keep(SDL_Renderer* renderer, const PixelBox& box, size_t commands);
    bool Covers(const PixelBox& box) const { return kept_ && box_.Contains(box); }
    // Copies the kept pixels of `box` (inside the kept one) back where they were, unblended.
    void Restore(const PixelBox& box);
    // The commands the kept picture stands for: the frame goes on from the next one.
    size_t Commands() const { return commands_; }
    const PixelBox& Box() const { return box_; }
    bool Kept() const { return kept_; }
    // Times copied back since it was kept.
    int Uses() const { return uses_; }
    // What the kept picture showed changed. The texture stays for the next one of its size.
    void Drop() { kept_ = false; }
    // The picture and its texture go (another screen, or the renderer goes away).
    void Release();

private:
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int width_ = 0, height_ = 0;
    PixelBox box_;
    size_t commands_ = 0;
    int uses_ = 0;
    bool kept_ = false;
    bool failed_ = false;
};

}  // namespace eng
