/*
 * Opens a window or an in-memory surface, chooses the SDL renderer that draws to it, reads
 * finished frames back and turns SDL events into calls on Input. OpenWindow makes the window
 * through CreateRenderer, which may replace it once while settling on a renderer; OpenHeadless
 * skips the window and draws in software. The rest of the class tells the two cases apart by
 * whether window_ or surface_ is set. PollEvents keeps the visibility flags between calls and
 * reports changes in them, and it marks the picture as lost when the next frame must be drawn
 * whole.
 */
#include "engine/render/Display.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/RendererChoice.h"
#include "engine/render/Texture.h"

namespace eng {

Display::~Display() {
    // The renderer goes first because it draws into the surface or window freed after it.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
}

std::unique_ptr<Display> Display::OpenWindow(int logicalWidth, int logicalHeight, const std::string& title,
                                             const WindowOptions& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("render: no video: ") + SDL_GetError());
        return nullptr;
    }
    // Fit a portrait window into the desktop, leaving room for panels.
    int winH = logicalHeight, winW = logicalWidth;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0) {
        winH = std::min(logicalHeight, usable.h * 9 / 10);
        // The width follows the height to keep the proportions: 720x1280 on a desktop with 1000
        // usable rows gives 900 high and 900 * 720 / 1280 = 506 wide.
        winW = winH * logicalWidth / logicalHeight;
    }
    // The constructor is private, so make_unique cannot be used. From here on the destructor
    // cleans up on an early return.
    std::unique_ptr<Display> d(new Display());
    d->title_ = title;
    d->windowW_ = winW;
    d->windowH_ = winH;
    if (!d->CreateRenderer(options)) return nullptr;
    // SDL reads this hint when a texture is created, so it has to be set before textures are made.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Drawing and mouse positions use logical pixels from here on, whatever size the window takes.
    SDL_RenderSetLogicalSize(d->renderer_, logicalWidth, logicalHeight);  // letterboxed
    d->width_ = logicalWidth;
    d->height_ = logicalHeight;
    return d;
}

// Also replaces an existing window. A renderer made for the old one must be destroyed beforehand,
// as CreateRenderer does.
bool Display::NewWindow() {
    if (window_) SDL_DestroyWindow(window_);  // also lets go of a GL driver it loaded
    window_ = SDL_CreateWindow(title_.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, windowW_,
                               windowH_, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) Log::Error(std::string("render: cannot open a window: ") + SDL_GetError());
    return window_ != nullptr;
}

bool Display::CreateRenderer(const WindowOptions& options) {
    if (!NewWindow()) return false;
    // With -1 SDL takes the first driver that supports the requested flags.
    int index = -1;
    bool software = false;
    std::string why;
    if (!options.renderer.empty()) {
        // A name that gives a negative index is not an error: the choice then falls back to what
        // the machine offers.
        index = RendererChoice::DriverIndex(options.renderer);
        software = index >= 0 && options.renderer == "software";
        if (index >= 0) why = "asked for";
    }
    if (index < 0 && RendererChoice::NoGpuHere()) {
        software = true;
        why = "no GPU on this machine";
    }
    if (!software) {
        renderer_ = SDL_CreateRenderer(window_, index, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        const std::string gl = RendererChoice::GlRendererText(renderer_);
        // Only filled in when nothing gave a reason earlier, so "asked for" survives into the log
        // line.
        if (renderer_ && why.empty()) why = gl.empty() ? "GPU" : gl;
        // This check is for the automatic choice; a caller who names a renderer keeps it even if
        // it draws on the CPU.
        if (renderer_ && options.renderer.empty() && RendererChoice::IsCpuRasteriser(gl)) {
            // Measured: the CPU rasteriser blends each frame several times slower than SDL's
            // own software renderer, in a dozen threads.
            SDL_DestroyRenderer(renderer_);
            // Cleared at once, so that the destructor does not destroy it a second time if the new
            // window fails.
            renderer_ = nullptr;
            if (!NewWindow()) return false;
            software = true;
            why = "the only OpenGL here, " + gl + ", draws on the CPU";
        } else if (!renderer_) {
            // A failed accelerated renderer is not fatal. The same window is kept and tried again
            // in software.
            software = true;
            why = std::string("no accelerated renderer: ") + SDL_GetError();
        }
    }
    if (software) {
        // Straight to the window's own pixels: framebuffer acceleration would draw them through
        // an OpenGL texture again.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        // The hint above has to come first, since it is consulted when the renderer takes the
        // window's surface. The index is -1 because the software flag alone selects the driver.
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) {
        Log::Error(std::string("render: no renderer: ") + SDL_GetError());
        return false;
    }
    Log::Info("render: renderer " + RendererName() + " (" + why + ")");
    return true;
}

std::string Display::RendererName() const {
    SDL_RendererInfo info;
    return renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 && info.name ? info.name : "";
}

bool Display::VsyncAsked() const {
    // SDL's software renderer may carry the flag, but nothing of it waits for a refresh.
    SDL_RendererInfo info;
    return renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 &&
           (info.flags & SDL_RENDERER_PRESENTVSYNC) && !(info.flags & SDL_RENDERER_SOFTWARE);
}

int Display::RefreshRate() const {
    SDL_DisplayMode mode;
    // A headless display has no window, so it gets -1 here and reports 0.
    const int index = window_ ? SDL_GetWindowDisplayIndex(window_) : -1;
    return index >= 0 && SDL_GetCurrentDisplayMode(index, &mode) == 0 ? mode.refresh_rate : 0;
}

std::unique_ptr<Display> Display::OpenHeadless(int width, int height) {
    std::unique_ptr<Display> d(new Display());
    // RGBA32 means the bytes lie in the order R, G, B, A on any machine, which lets ReadFrame copy
    // rows without converting them.
    d->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!d->surface_) {
        Log::Error(std::string("render: cannot make a headless surface: ") + SDL_GetError());
        return nullptr;
    }
    d->renderer_ = SDL_CreateSoftwareRenderer(d->surface_);
    if (!d->renderer_) {
        Log::Error(std::string("render: no software renderer: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    d->width_ = width;
    d->height_ = height;
    return d;
}

bool Display::ReadPixels(std::vector<std::uint32_t>& rgba) const {
    int w = 0, h = 0;
    // Fails when the output is not exactly the logical size, as with a resized window; rgba may
    // already hold the frame at its other size by then.
    return ReadFrame(rgba, w, h) && w == width_ && h == height_;
}

bool Display::ReadFrame(std::vector<std::uint32_t>& rgba, int& w, int& h) const {
    if (surface_) {
        w = width_;
        h = height_;
        rgba.resize(static_cast<size_t>(w) * h);
        // Copied row by row because the surface's pitch may be longer than width * 4 bytes.
        for (int y = 0; y < h; ++y)
            SDL_memcpy(&rgba[static_cast<size_t>(y) * w],
                       static_cast<std::uint8_t*>(surface_->pixels) + y * surface_->pitch,
                       static_cast<size_t>(w) * 4);
        return true;
    }
    // A window holds the frame at its own pixel size, scaled and letterboxed from the logical one.
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) return false;
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer_, &viewport);
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    SDL_RenderSetLogicalSize(renderer_, 0, 0);  // read in output pixels
    SDL_RenderSetScale(renderer_, 1, 1);
    rgba.resize(static_cast<size_t>(w) * h);
    // A null rectangle means the whole viewport, which covers the full output now that the logical
    // size is off. The rows are packed, so the pitch is w * 4.
    bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), w * 4) == 0;
    // Restored whether or not the read worked, which is why the result waits in ok. Otherwise
    // later frames would be drawn unscaled.
    SDL_RenderSetLogicalSize(renderer_, width_, height_);
    return ok;
}

bool Display::SavePng(const std::string& path) const {
    std::vector<std::uint32_t> pixels;
    int w = 0, h = 0;
    if (!ReadFrame(pixels, w, h)) return false;
    // The surface borrows the vector's memory instead of copying it, so pixels has to outlive it;
    // freeing the surface leaves the vector alone.
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    if (!ok) Log::Error("render: cannot write " + path + ": " + IMG_GetError());
    return ok;
}

void Display::Present() {
    if (window_) SDL_RenderPresent(renderer_);
}

bool Display::KeepsPicture() const {
    // Both conditions are needed: a 720x1280 frame shown at 360x640 is scaled, so its pixels could
    // not be patched one for one.
    if (!Texture::PixelExactRenderer(renderer_)) return false;
    int w = 0, h = 0;
    return SDL_GetRendererOutputSize(renderer_, &w, &h) == 0 && w == width_ && h == height_;
}

PlatformEvents Display::PollEvents(Input& input) {
    PlatformEvents out;
    if (!window_) return out;
    SDL_Event e;
    // SDL counts y down from the top while Input gets it from the bottom, so each position is
    // flipped: y 200 at height 1280 becomes 1080.
    const float h = static_cast<float>(height_);
    // Taken before the queue is read, to be compared with the state after it. Hiding and showing
    // again within one call therefore reports neither transition.
    const bool wasHidden = minimised_ || unmapped_ || background_;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                // The loop goes on after a quit, so the remaining events still reach input.
                out.quit = true;
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                background_ = true;
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                background_ = false;
                break;
            case SDL_WINDOWEVENT:
                // A desktop minimises through its window manager (and may unmap as well); without
                // one a window is only unmapped. Either way it is out of sight until both are over.
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) minimised_ = true;
                // Minimised and unmapped are separate flags because one may end while the other
                // still holds.
                if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_MAXIMIZED)
                    minimised_ = false;
                if (e.window.event == SDL_WINDOWEVENT_HIDDEN) unmapped_ = true;
                if (e.window.event == SDL_WINDOWEVENT_SHOWN) unmapped_ = false;
                // What the window showed may be gone: a desktop without a compositor forgets
                // covered pixels, and a new size is a new picture.
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
                    e.window.event == SDL_WINDOWEVENT_RESTORED ||
                    e.window.event == SDL_WINDOWEVENT_MAXIMIZED ||
                    e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    invalidated_ = true;
                break;
            // Touches also arrive as mouse events from SDL_TOUCH_MOUSEID: drop those.
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
                    // Remembers that input was given a press, which the motion and release cases
                    // below require.
                    mouseDown_ = true;
                    input.FingerDown(0, {static_cast<float>(e.button.x), h - e.button.y});
                }
                break;
            case SDL_MOUSEMOTION:
                // Motion without a held button is not a drag and is dropped.
                if (e.motion.which != SDL_TOUCH_MOUSEID && mouseDown_)
                    input.FingerMove(0, {static_cast<float>(e.motion.x), h - e.motion.y});
                break;
            case SDL_MOUSEBUTTONUP:
                // A release counts only after a press that was passed on, so input gets no lone
                // FingerUp for finger 0.
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && mouseDown_) {
                    mouseDown_ = false;
                    input.FingerUp(0, {static_cast<float>(e.button.x), h - e.button.y});
                }
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                int ww = 0, wh = 0;
                SDL_GetWindowSize(window_, &ww, &wh);
                float lx = 0, ly = 0;
                SDL_RenderWindowToLogical(renderer_, static_cast<int>(e.tfinger.x * ww),
                                          static_cast<int>(e.tfinger.y * wh), &lx, &ly);
                // Non-negative SDL ids map to 1 to 1000, for example 2005 to 6. The result depends
                // on the id alone, so a finger keeps its number from down through motion to up.
                int id = static_cast<int>(e.tfinger.fingerId % 1000) + 1;  // 0 is the mouse
                Vec2 p{lx, h - ly};
                if (e.type == SDL_FINGERDOWN)
                    input.FingerDown(id, p);
                else if (e.type == SDL_FINGERMOTION)
                    input.FingerMove(id, p);
                else
                    input.FingerUp(id, p);
                break;
            }
            case SDL_KEYDOWN:
                // SDLK_AC_BACK is the back button on Android; Escape does the same on a keyboard.
                if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) input.PressBack();
                if (e.key.keysym.sym == SDLK_BACKSPACE) input.PressBackspace();
                // Repeats are filtered out here, so holding F12 counts as one press, whereas a
                // held Backspace keeps deleting.
                if (e.key.keysym.sym == SDLK_F12 && e.key.repeat == 0) input.PressDeveloperKey();
                break;
            case SDL_TEXTINPUT:
                input.AddText(e.text.text);
                break;
            default:
                break;
        }
    }
    out.hidden = minimised_ || unmapped_ || background_;
    // Reported only in the call where the state flips; hidden itself stays true for as long as one
    // of the three flags is set.
    if (out.hidden && !wasHidden) out.enteredBackground = true;
    if (!out.hidden && wasHidden) {
        out.enteredForeground = true;
        // The window's old pixels cannot be relied on after it was out of sight, so the next frame
        // is drawn whole.
        invalidated_ = true;
    }
    return out;
}

}  // namespace eng
