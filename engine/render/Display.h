#pragma once
// Where frames go: a portrait window on the desktop (letterboxed to a fixed logical size,
// resizable) or a headless surface in memory with the same pixels. Also the one place that
// reads the platform's events.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Window;
struct SDL_Surface;

namespace eng {

class Input;

struct PlatformEvents {
    bool quit = false;
    bool enteredBackground = false;
    bool enteredForeground = false;
    bool hidden = false;  // minimised, unmapped or in the background now: nothing to draw
};

// How a window draws: the renderer by SDL's driver name ("software", "opengl", "opengles2",
// ...), or empty to choose by what the machine has.
struct WindowOptions {
    std::string renderer;
};

class Display {
public:
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    // Null (with a log line) when there is no video device.
    static std::unique_ptr<Display> OpenWindow(int logicalWidth, int logicalHeight, const std::string& title,
                                               const WindowOptions& options = {});
    static std::unique_ptr<Display> OpenHeadless(int width, int height);

    SDL_Renderer* Renderer() const { return renderer_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Headless() const { return window_ == nullptr; }
    // SDL's name of the renderer in use; whether its present waits for the refresh (asked for;
    // some drivers ignore it); the display's refresh rate (0 when it does not say).
    std::string RendererName() const;
    bool VsyncAsked() const;
    int RefreshRate() const;

    // The frame drawn so far at the logical size, RGBA bytes row by row from the top (headless).
    bool ReadPixels(std::vector<std::uint32_t>& rgba) const;
    // The frame as it is on the output, whatever its size (a window may be scaled).
    bool ReadFrame(std::vector<std::uint32_t>& rgba, int& width, int& height) const;
    bool SavePng(const std::string& path) const;
    void Present();
    // The renderer still holds the last frame's pixels 1:1 when the next frame begins (the
    // software renderer into an unscaled window or a headless surface), so a frame may draw
    // only what changed.
    bool KeepsPicture() const;
    // True once after the window's pixels were lost or changed size (uncovered, resized,
    // shown again): the next frame must be drawn whole.
    bool TakeInvalidated() {
        const bool was = invalidated_;
        invalidated_ = false;
        return was;
    }

    // Feeds the mouse (as finger 0), touches and keys into input.
    PlatformEvents PollEvents(Input& input);

private:
    Display() = default;
    bool NewWindow();
    bool CreateRenderer(const WindowOptions& options);
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    int width_ = 0, height_ = 0;
    std::string title_;
    int windowW_ = 0, windowH_ = 0;
    bool mouseDown_ = false;
    bool minimised_ = false, unmapped_ = false, background_ = false;
    bool invalidated_ = true;
};

}  // namespace eng
