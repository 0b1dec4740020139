/*
 * Lays out a widget tree and walks it depth first, parents before children, handing a UiNode for
 * each active widget to a visitor. The node is copied down the tree, so screen transform, alpha,
 * input flags and clip accumulate from root to leaf. Drawing and hit testing are two visitors over
 * this same walk, which keeps what is painted and what takes a pointer in step. Awake must have
 * run first, since it finds the root rectangle and registers with the render and UI systems.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/Display.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/UiSystem.h"

namespace eng {

void Canvas::Awake() {
    root_ = GetObject().GetComponent<RectTransform>();
    if (!root_) root_ = GetObject().AddComponent<RectTransform>();
    // This back pointer is what ends the climb in GetCanvas and Resolve.
    root_->canvas_ = this;
    render_ = GetScene().GetSystem<RenderSystem>();
    if (render_) render_->Register(this);
    ui_ = GetScene().GetSystem<UiSystem>();
    if (ui_) ui_->Register(this);
}

Canvas::~Canvas() {
    if (render_) render_->Unregister(this);
    if (ui_) ui_->Unregister(this);
}

Vec2 Canvas::ScreenSize() const {
    if (screenOverride_.x > 0 && screenOverride_.y > 0) return screenOverride_;
    if (render_ && render_->GetDisplay())
        return {static_cast<float>(render_->GetDisplay()->Width()),
                static_cast<float>(render_->GetDisplay()->Height())};
    return referenceResolution;
}

float Canvas::ScaleFactor() const {
    const Vec2 s = ScreenSize();
    // An empty size has no usable logarithm, so the scale falls back to 1.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || s.x <= 0 || s.y <= 0) return 1;
    // Blending logarithms makes opposite ratios cancel: twice the width and half the height at
    // match 0.5 give 2^0 = 1, where a plain average would give 1.25.
    float w = std::log2(s.x / referenceResolution.x), h = std::log2(s.y / referenceResolution.y);
    return std::exp2(math::LerpUnclamped(w, h, math::Clamp01(matchWidthOrHeight)));
}

void Canvas::RootLayout(UiRect& rect, Affine& toScreen) const {
    const float k = ScaleFactor();
    // A 1080x1920 screen at k = 1.5 becomes a 720x1280 canvas with its origin at the bottom left.
    rect = {{0, 0}, ScreenSize() / k};
    toScreen = Affine{k, 0, 0, k, 0, 0};
}

void Canvas::Walk(Visitor& visitor) const {
    if (!root_ || !GetObject().ActiveInHierarchy()) return;
    UiNode top;
    top.canvasScale = ScaleFactor();
    WalkNode(*root_, top, visitor);
}

void Canvas::WalkNode(RectTransform& rt, const UiNode& parent, Visitor& visitor) const {
    Object& obj = rt.GetObject();
    if (!obj.ActiveInHierarchy()) return;
    UiNode node = parent;
    node.rect = &rt;
    if (&rt == root_) {
        RootLayout(node.local, node.toScreen);
    } else {
        Affine toParent;
        rt.Layout(parent.local, node.local, toParent);
        node.toScreen = parent.toScreen * toParent;
    }
    if (CanvasGroup* g = rt.Group(); g && g->Enabled()) {
        const bool top = g->ignoreParentGroups;
        // An ignoring group starts afresh; otherwise alphas multiply, so 0.5 inside 0.5 gives
        // 0.25, and a false flag above keeps the flag off below.
        node.alpha = (top ? 1 : parent.alpha) * g->alpha;
        node.interactable = (top || parent.interactable) && g->interactable;
        node.blocksRaycasts = (top || parent.blocksRaycasts) && g->blocksRaycasts;
    }
    Graphic* graphic = rt.GetGraphic();
    node.graphic = graphic && graphic->Enabled() ? graphic : nullptr;
    // Visited before the mask below is applied, so a mask clips the children but not its own
    // graphic.
    visitor.Visit(node);
    if (RectMask* m = rt.Mask(); m && m->Enabled()) {
        // Starts as a point and grows over the four corners, so a rotated mask clips to its
        // upright bounding box.
        UiRect screen{node.toScreen.Apply(node.local.min), node.toScreen.Apply(node.local.min)};
        for (Vec2 p : {node.local.min, node.local.max, Vec2{node.local.min.x, node.local.max.y},
                       Vec2{node.local.max.x, node.local.min.y}}) {
            Vec2 s = node.toScreen.Apply(p);
            screen.min = {std::min(screen.min.x, s.x), std::min(screen.min.y, s.y)};
            screen.max = {std::max(screen.max.x, s.x), std::max(screen.max.y, s.y)};
        }
        node.clip = node.clipped ? node.clip.Intersect(screen) : screen;
        node.clipped = true;
    }
    for (Transform* child : obj.GetTransform().Children()) {
        Object& c = child->GetObject();
        if (!c.ActiveSelf()) continue;
        // A child without a RectTransform is skipped together with everything under it.
        if (RectTransform* crt = c.GetComponent<RectTransform>()) WalkNode(*crt, node, visitor);
    }
}

namespace {

class DrawVisitor : public Canvas::Visitor {
public:
    explicit DrawVisitor(DrawList& list) : painter_(list) {}
    void Visit(const UiNode& node) override {
        if (!node.graphic || node.alpha <= 0) return;
        painter_.SetClip(node.clipped ? &node.clip : nullptr);
        node.graphic->Paint(painter_, node);
    }

private:
    UiPainter painter_;
};

class HitVisitor : public Canvas::Visitor {
public:
    explicit HitVisitor(Vec2 p) : point_(p) {}
    void Visit(const UiNode& node) override {
        Graphic* g = node.graphic;
        if (!g || !g->raycastTarget || !node.blocksRaycasts) return;
        if (node.clipped && !node.clip.Contains(point_)) return;
        const Affine& m = node.toScreen;
        // The inverse below needs a nonzero determinant.
        if (std::fabs(m.a * m.d - m.b * m.c) < 1e-9f) return;  // scaled to nothing: not there
        if (node.local.Contains(node.toScreen.Inverse().Apply(point_))) hit = g;  // later = on top
    }
    Graphic* hit = nullptr;

private:
    Vec2 point_;
};

}  // namespace

void Canvas::Draw(DrawList& list) {
    DrawVisitor v(list);
    Walk(v);
}

Graphic* Canvas::Raycast(Vec2 screen) const {
    HitVisitor v(screen);
    Walk(v);
    return v.hit;
}

}  // namespace eng
