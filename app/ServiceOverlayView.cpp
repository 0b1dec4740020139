/*
 * Mirrors the queue of service overlays as panels on a canvas of its own. AddTo wires the view to
 * the queue and the fonts; after that Update compares the queue with the snapshot in shown_ and,
 * on a difference, takes a new snapshot and rebuilds all the panels. Clicks go back to the queue
 * as an overlay id and a button index, and the view learns of the outcome only by finding the
 * queue changed in a later Update.
 */
#include "ServiceOverlayView.h"

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/services/ServiceOverlayQueue.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiSystem.h"
#include "game/scene/DrawOrders.h"

namespace {

const eng::Color PanelColor = eng::Color::Hex(0x16203a, 0.96f);
const eng::Color BannerColor = eng::Color::Hex(0x23324f, 0.95f);
const eng::Color ButtonColor = eng::Color::Hex(0x2e86de);

// Anchors are fractions of the parent with y = 1 at the top, so Top is {0.5, 1}. Centre leaves the
// switch for the last return, which also serves a value outside the enum.
eng::Vec2 AnchorPoint(eng::OverlayAnchor a) {
    switch (a) {
        case eng::OverlayAnchor::Top:
            return {0.5f, 1};
        case eng::OverlayAnchor::Bottom:
            return {0.5f, 0};
        case eng::OverlayAnchor::TopLeft:
            return {0, 1};
        case eng::OverlayAnchor::TopRight:
            return {1, 1};
        case eng::OverlayAnchor::BottomLeft:
            return {0, 0};
        case eng::OverlayAnchor::BottomRight:
            return {1, 0};
        case eng::OverlayAnchor::Centre:
            break;
    }
    return {0.5f, 0.5f};
}

}  // namespace

// The view keeps a plain pointer to `queue`, so the queue must outlive it; Runner declares its
// services before the scene for that order.
ServiceOverlayView& ServiceOverlayView::AddTo(eng::Scene& scene, eng::ServiceOverlayQueue& queue,
                                              eng::UiSystem& ui) {
    eng::Canvas& canvas = eng::UiBuilder::CreateCanvas(scene, "Service overlays");
    canvas.sortingLayer = DrawOrders::ServiceOverlayCanvas;
    auto* view = canvas.GetObject().AddComponent<ServiceOverlayView>();
    view->queue = &queue;
    view->canvas = &canvas;
    view->font = ui.FindFont("regular");
    view->bold = ui.FindFont("bold");
    return *view;
}

// Rounds up, so 4.2 gives 5 and 0.3 still gives 1; a negative timeLeft means no countdown and
// becomes -1.
int ServiceOverlayView::SecondsLeft(const eng::ServiceOverlay& o) {
    // Whole seconds, so the countdown label follows without a rebuild every frame.
    return o.timeLeft >= 0 ? static_cast<int>(std::ceil(o.timeLeft)) : -1;
}

// Compares by position, so a new order counts as a change too. The size test comes first because
// the loop indexes shown_ by the queue's length.
bool ServiceOverlayView::Changed() const {
    const auto& overlays = queue->Overlays();
    if (overlays.size() != shown_.size()) return true;
    for (size_t i = 0; i < overlays.size(); ++i)
        if (!(shown_[i] == Shown{overlays[i].id, SecondsLeft(overlays[i])})) return true;
    return false;
}

void ServiceOverlayView::Update() {
    if (!queue || !canvas || !Changed()) return;
    shown_.clear();
    for (const eng::ServiceOverlay& o : queue->Overlays()) shown_.push_back({o.id, SecondsLeft(o)});
    Rebuild();
}

void ServiceOverlayView::Rebuild() {
    for (eng::Object* p : panels_) GetScene().Destroy(p);
    // The pointers must go with the objects, or the next rebuild would destroy them twice.
    panels_.clear();
    for (const eng::ServiceOverlay& o : queue->Overlays()) BuildPanel(o);
}

void ServiceOverlayView::BuildPanel(const eng::ServiceOverlay& o) {
    eng::RectTransform& root = eng::UiBuilder::CreateRect(canvas->Rect(), "Overlay " + std::to_string(o.id));
    // The root covers the canvas, so the panel's anchor refers to the whole screen and the dim can
    // fill it.
    root.Stretch();
    panels_.push_back(&root.GetObject());
    if (o.blocksInput) {
        // A modal overlay dims the game and takes every touch aimed below it.
        eng::Image& dim = eng::UiBuilder::CreateImage(root, "Dim", eng::Color(0, 0, 0, 0.6f));
        dim.GetObject().GetComponent<eng::RectTransform>()->Stretch();
    }
    const bool banner = o.kind == eng::OverlayKind::Banner;
    // Three lines and a row of buttons make 120 + 3 * 34 + 110 = 332; a banner is 100 whatever it
    // holds.
    const float lineHeight = 34;
    const float height =
        banner ? 100 : 120 + lineHeight * static_cast<float>(o.lines.size()) + (o.buttons.empty() ? 0 : 110);
    const eng::Vec2 size{banner ? 720.0f : 620.0f, height};
    eng::Image& panel = eng::UiBuilder::CreateImage(root, "Panel", banner ? BannerColor : PanelColor);
    auto* pr = panel.GetObject().GetComponent<eng::RectTransform>();
    pr->Place(AnchorPoint(o.anchor), {0, 0}, size);

    // Measured up from the panel's centre: at height 332 the title sits at 116 and the lines at
    // 60, 26 and -8. A banner uses fixed offsets instead.
    float y = height * 0.5f - 50;
    eng::Text& title =
        eng::UiBuilder::CreateText(*pr, "Title", o.title, bold ? bold : font, banner ? 30 : 38);
    // Narrower than the panel: the seconds left sit in its top-right corner.
    title.GetObject().GetComponent<eng::RectTransform>()->Place({0.5f, 0.5f}, {0, banner ? 12.0f : y},
                                                                {440, 50});
    title.outline = true;
    title.alignment = eng::TextAnchor::MiddleCenter;
    y -= 56;
    for (size_t i = 0; i < o.lines.size(); ++i, y -= lineHeight) {
        eng::Text& line =
            eng::UiBuilder::CreateText(*pr, "Line", o.lines[i], font, 26, eng::Color::Hex(0xc8d6f0));
        line.GetObject().GetComponent<eng::RectTransform>()->Place({0.5f, 0.5f}, {0, banner ? -22.0f : y},
                                                                   {580, 32});
        line.alignment = eng::TextAnchor::MiddleCenter;
    }
    // Zero still shows "0 s". The label and the snapshot share SecondsLeft, so the text is rebuilt
    // exactly when its number changes.
    if (o.timeLeft >= 0) {
        std::string left = std::to_string(SecondsLeft(o)) + " s";
        eng::Text& timer = eng::UiBuilder::CreateText(*pr, "Time", left, font, 24, eng::Color::Hex(0xf5c542));
        timer.GetObject().GetComponent<eng::RectTransform>()->Place({1, 1}, {-50, -26}, {90, 30});
    }
    const int count = static_cast<int>(o.buttons.size());
    for (int i = 0; i < count; ++i) {
        const float w = count > 1 ? 260.0f : 300.0f;
        // Centres the row with gaps of 24: two buttons of 260 land at -142 and 142, a single one
        // at 0.
        const float x = (static_cast<float>(i) - (count - 1) * 0.5f) * (w + 24);
        eng::Button& b = eng::UiBuilder::CreateButton(*pr, "Button", o.buttons[i].label, bold ? bold : font,
                                                      30, ButtonColor);
        b.GetObject().GetComponent<eng::RectTransform>()->Place({0.5f, 0}, {x, 60}, {w, 80});
        // Copied because the click comes after this call has returned, when `o` may no longer
        // refer to a live overlay.
        const int id = o.id;
        eng::ServiceOverlayQueue* q = queue;
        b.onClick.Add([q, id, i] { q->PressButton(id, i); });
    }
}
