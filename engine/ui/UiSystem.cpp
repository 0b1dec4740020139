/*
 * Turns touches into widget events and manages text focus, the screen keyboard and fonts. Each
 * Update first frees the slots of fingers that are gone, then settles the focus, then passes the
 * touches to Began, Moved or Ended. Began picks the press and drag handlers and stores them in a
 * slot of presses_, which the later phases of that finger work from. A callback may make a handler
 * go away, so the stored ones are tested again before use.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/SdlKeyboard.h"
#include "engine/ui/TextField.h"

namespace eng {

UiSystem::UiSystem(Input& input) : input_(input), ownKeyboard_(std::make_unique<SdlKeyboard>()) {
    keyboard_ = ownKeyboard_.get();
}

UiSystem::~UiSystem() {
    if (keyboard_ && keyboard_->Shown()) keyboard_->Hide();
}

void UiSystem::Register(Canvas* canvas) {
    // A second registration is ignored and keeps the canvas's place, which matters because order
    // breaks ties in Raycast.
    if (std::find(canvases_.begin(), canvases_.end(), canvas) == canvases_.end()) canvases_.push_back(canvas);
}

void UiSystem::Unregister(Canvas* canvas) { std::erase(canvases_, canvas); }

Graphic* UiSystem::Raycast(Vec2 screen) const {
    // Canvases drawn later lie on top: the highest layer and order first, later registration
    // breaking ties, as the renderer sorts them.
    const Canvas* best = nullptr;
    Graphic* hit = nullptr;
    for (const Canvas* c : canvases_) {
        if (!c->Visible()) continue;
        // Strictly lower canvases alone are skipped, so of two equal ones the later wins. `best`
        // is set on a hit, so a canvas missed by the point does not hide those below.
        if (best && (c->sortingLayer < best->sortingLayer ||
                     (c->sortingLayer == best->sortingLayer && c->sortingOrder < best->sortingOrder)))
            continue;
        if (Graphic* g = c->Raycast(screen)) {
            best = c;
            hit = g;
        }
    }
    return hit;
}

UiSystem::Press* UiSystem::Find(int fingerId) {
    for (Press& p : presses_)
        if (p.used && p.fingerId == fingerId) return &p;
    return nullptr;
}

bool UiSystem::IsTouchOverWidget(int fingerId) const {
    for (const Press& p : presses_)
        if (p.used && p.fingerId == fingerId) return p.overWidget;
    return false;
}

bool UiSystem::AnyTouchOverWidget() const {
    for (const Press& p : presses_)
        if (p.used && p.overWidget) return true;
    return false;
}

Font* UiSystem::LoadFont(const std::string& name, const std::string& path) {
    // A known name returns its font and ignores the path. A failed load is not stored, so the next
    // call tries again.
    if (Font* known = FindFont(name)) return known;
    std::unique_ptr<Font> font = Font::Load(path);
    if (!font) return nullptr;
    fonts_.push_back({name, std::move(font)});
    return fonts_.back().second.get();
}

Font* UiSystem::FindFont(std::string_view name) const {
    for (auto& [n, f] : fonts_)
        if (n == name) return f.get();
    return nullptr;
}

// Null goes back to the built-in keyboard. A keyboard passed in is not owned, yet the destructor
// still uses it, so it must outlive this object or be replaced first.
void UiSystem::SetKeyboard(Keyboard* keyboard) {
    if (keyboard_ && keyboard_->Shown()) keyboard_->Hide();
    keyboard_ = keyboard ? keyboard : ownKeyboard_.get();
    if (focused_) keyboard_->Show();
}

void UiSystem::Focus(TextField* field) {
    TextField* old = focused_.Get();
    if (old == field) return;
    // Set before the callbacks, so both fields already find the new focus. Moving between fields
    // leaves the keyboard up.
    focused_ = field;
    if (old) old->FocusChanged(false);
    if (field) {
        if (!keyboard_->Shown()) keyboard_->Show();
        field->FocusChanged(true);
    } else if (keyboard_->Shown()) {
        keyboard_->Hide();
    }
}

void UiSystem::Update() {
    // Presses whose finger lifted last frame are over now.
    for (Press& p : presses_) {
        bool live = false;
        for (int i = 0; i < input_.TouchCount() && p.used; ++i)
            if (input_.GetTouch(i).fingerId == p.fingerId) live = true;
        if (p.used && !live) p = {};
    }
    // A focused field that went away (hidden, destroyed) lets the keyboard go.
    if (TextField* f = focused_.Get(); focused_ && !f->IsActiveAndEnabled())
        Focus(nullptr);
    else if (!focused_ && keyboard_->Shown())
        keyboard_->Hide();
    for (int i = 0; i < input_.TouchCount(); ++i) {
        const Touch& t = input_.GetTouch(i);
        Press* p = Find(t.fingerId);
        switch (t.phase) {
            case TouchPhase::Began:
                Began(t);
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                if (p) Moved(*p, t);
                break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                if (p) Ended(*p, t, t.phase == TouchPhase::Canceled);
                break;
        }
    }
    if (input_.BackPressed() && focused_) Focus(nullptr);
}

void UiSystem::Began(const Touch& t) {
    Press* p = Find(t.fingerId);
    // A finger keeps its own slot, else takes the first free one. With none free, its whole touch
    // is ignored, as Find gives null later too.
    if (!p)
        for (Press& slot : presses_)
            if (!slot.used) {
                p = &slot;
                break;
            }
    if (!p) return;
    *p = {};
    p->used = true;
    p->fingerId = t.fingerId;
    p->pressPosition = p->lastPosition = t.position;
    Graphic* hit = Raycast(t.position);
    p->overWidget = hit != nullptr;
    Object* obj = hit ? &hit->GetObject() : nullptr;
    p->press = PointerHandler::Find(obj, PointerDown | PointerUp | PointerClick);
    p->drag = PointerHandler::Find(obj, PointerDrag);
    // A press anywhere but on the field being edited ends the editing.
    if (focused_ && p->press.Get() != static_cast<PointerHandler*>(focused_.Get())) Focus(nullptr);
    PointerEvent e{t.fingerId, t.position, {}, t.position};
    if (p->press) p->press->OnPointerDown(e);
    if (p->drag && !p->drag->UseDragThreshold()) {
        p->dragging = true;
        p->drag->OnBeginDrag(e);
    }
}

void UiSystem::Moved(Press& p, const Touch& t) {
    PointerEvent e{t.fingerId, t.position, t.position - p.lastPosition, p.pressPosition};
    // Measured from the press and not the last position, so slow movement adds up to the
    // threshold.
    if (!p.dragging && p.drag && Vec2::Distance(t.position, p.pressPosition) >= dragThreshold) {
        p.dragging = true;
        p.drag->OnBeginDrag(e);
        // The drag belongs to someone else: the press is let go without a click.
        if (p.press && p.press != p.drag) {
            p.press->OnPointerUp(e);
            p.press.Reset();
        }
    }
    if (p.dragging && p.drag && t.position != p.lastPosition) p.drag->OnDrag(e);
    // Set last, since the event's delta and the drag test above need the previous position.
    p.lastPosition = t.position;
}

void UiSystem::Ended(Press& p, const Touch& t, bool canceled) {
    // A last movement goes through Moved first, so it can still start a drag and thereby call off
    // the click.
    if (!canceled && t.position != p.lastPosition) Moved(p, t);
    PointerEvent e{t.fingerId, t.position, t.position - p.lastPosition, p.pressPosition};
    if (PointerHandler* press = p.press.Get()) {
        press->OnPointerUp(e);
        if (!canceled) {
            Graphic* hit = Raycast(t.position);
            PointerHandler* under = PointerHandler::Find(hit ? &hit->GetObject() : nullptr, PointerClick);
            // A click needs the release over the handler that was pressed, and that handler still
            // there after OnPointerUp.
            if (under == press && p.press) press->OnPointerClick(e);
        }
    }
    // A cancelled drag is ended too, so each handler still present gets its closing call.
    if (p.dragging && p.drag) p.drag->OnEndDrag(e);
    p.press.Reset();
    p.drag.Reset();
    p.dragging = false;  // the slot stays (overWidget) until the finger is gone
}

}  // namespace eng
