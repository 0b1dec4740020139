#pragma once
// Draws every visible drawable once per frame through the main camera, world first and the
// interface after, and saves the frame as PNG when asked. Without a display (logic-only
// tests) it draws nothing. A frame that looks like the last one is neither drawn nor shown
// again, and on the software renderer only the parts that changed are drawn (see DrawList).
#include <string>
#include <vector>

#include "engine/core/System.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteAtlas.h"

namespace eng {

class Camera;
class Display;
class Drawable;

class RenderSystem : public System {
public:
    explicit RenderSystem(Display* display) : display_(display) {}

    Display* GetDisplay() const { return display_; }
    SpriteAtlas& Atlas() { return atlas_; }
    Camera* mainCamera = nullptr;
    // Off: frames run without drawing (soak runs and benchmarks of the game alone).
    bool drawing = true;

    void Register(Drawable* drawable);
    void Unregister(Drawable* drawable);

    // Saved right after the next frame is drawn, before it is shown.
    void RequestScreenshot(std::string path) { screenshotPath_ = std::move(path); }
    bool LastScreenshotOk() const { return screenshotOk_; }
    int LastDrawCalls() const { return lastDrawCalls_; }
    int LastDrawnCount() const { return lastDrawn_; }
    // The frame just drawn, drawn again whole from the same commands (nothing is asked of the
    // drawables again): what a frame drawn in parts must look like.
    void DrawLastFrameAgainWhole();
    // How much of the last frame was drawn again.
    DrawList::Redraw LastRedraw() const { return lastRedraw_; }
    const std::vector<PixelBox>& LastDamage() const { return list_.Damage(); }
    const DrawList& List() const { return list_; }

    void Render() override;
    void Forget(const void* thing) override;

private:
    struct Entry {
        Drawable* drawable;
        unsigned sequence;
    };
    struct Sorted {
        long long key;
        Drawable* drawable;
    };
    void DrawPass(bool screenSpace);

    Display* display_;
    SpriteAtlas atlas_;
    DrawList list_;
    std::vector<Entry> drawables_;
    std::vector<Sorted> sorted_;
    unsigned nextSequence_ = 0;
    std::string screenshotPath_;
    bool screenshotOk_ = false;
    int lastDrawCalls_ = 0;
    int lastDrawn_ = 0;
    DrawList::Redraw lastRedraw_ = DrawList::Redraw::Full;
    Color lastBackground_;
};

}  // namespace eng
