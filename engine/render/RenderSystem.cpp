#include "engine/render/RenderSystem.h"

#include <SDL.h>

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Drawable.h"

namespace eng {

void RenderSystem::Register(Drawable* drawable) { drawables_.push_back({drawable, nextSequence_++}); }

void RenderSystem::Unregister(Drawable* drawable) {
    std::erase_if(drawables_, [drawable](const Entry& e) { return e.drawable == drawable; });
}

void RenderSystem::Forget(const void* thing) {
    if (thing == mainCamera) mainCamera = nullptr;
}

void RenderSystem::DrawPass(bool screenSpace) {
    sorted_.clear();
    for (const Entry& e : drawables_) {
        Drawable* d = e.drawable;
        if (d->ScreenSpace() != screenSpace || !d->Visible()) continue;
        // layer, order, registration: each squeezed into its own bit range of one key
        long long key = (static_cast<long long>(d->sortingLayer + 512) << 52) |
                        (static_cast<long long>(d->sortingOrder + (1 << 19)) << 32) | e.sequence;
        sorted_.push_back({key, d});
    }
    std::sort(sorted_.begin(), sorted_.end(), [](const Sorted& a, const Sorted& b) { return a.key < b.key; });
    for (const Sorted& s : sorted_) s.drawable->Draw(list_);
    lastDrawn_ += static_cast<int>(sorted_.size());
}

void RenderSystem::Render() {
    if (!display_ || !drawing) return;
    SDL_Renderer* r = display_->Renderer();
    const float w = static_cast<float>(display_->Width()), h = static_cast<float>(display_->Height());
    Color bg = Color::Black();
    Vec2 center;
    float ppu = h / 10;
    if (mainCamera) {
        mainCamera->screenSize = {w, h};
        bg = mainCamera->backgroundColor;
        center = mainCamera->Center();
        ppu = mainCamera->PixelsPerUnit();
    }
    lastDrawn_ = 0;
    list_.Begin(r, w, h, center, ppu);
    // A switched-off camera draws no world: an opaque screen covers it.
    if (!mainCamera || mainCamera->IsActiveAndEnabled()) DrawPass(false);
    DrawPass(true);
    // A frame to be saved is drawn whole; so is one after the window lost or changed its pixels.
    const bool full = !screenshotPath_.empty() || display_->TakeInvalidated();
    lastRedraw_ = list_.Draw(bg, display_->KeepsPicture(), full);
    lastBackground_ = bg;
    // After the frame is drawn: its commands hold the pages they use until then.
    atlas_.ReleaseIdle();
    lastDrawCalls_ = list_.DrawCalls();
    if (!screenshotPath_.empty()) {
        screenshotOk_ = display_->SavePng(screenshotPath_);
        screenshotPath_.clear();
    }
    // The window still shows the last frame when this one is the same.
    if (lastRedraw_ != DrawList::Redraw::None) display_->Present();
    // Pages read ahead become textures one a frame, after the frame is shown.
    atlas_.AdoptReadAhead();
}

void RenderSystem::DrawLastFrameAgainWhole() {
    if (display_ && drawing) list_.DrawLastAgainWhole(lastBackground_);
}

}  // namespace eng
