/*
 * Builds the list out of ordinary UI objects when Show opens it and destroys them in Hide. Blocker
 * and list hang directly under the canvas root rather than the dropdown, so masks and groups in
 * between do not affect them. A tap reaches a DropdownItem, which calls Choose on its owner, and
 * that sets the value and hides the list. The two Refs hold the open state, so calling Hide on a
 * closed dropdown does nothing.
 */
#include "engine/ui/Dropdown.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DropdownItem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace eng {

void Dropdown::SetValueWithoutNotify(int index) {
    const int last = static_cast<int>(options.size()) - 1;
    // With no options the value is 0, which RefreshShownValue then shows as an empty caption.
    value_ = last < 0 ? 0 : math::Clamp(index, 0, last);
    RefreshShownValue();
}

void Dropdown::SetValue(int index) {
    int before = value_;
    SetValueWithoutNotify(index);
    // Compared after clamping: with three options and value 2, SetValue(9) stays at 2 and raises
    // nothing.
    if (value_ != before) onValueChanged(value_);
}

void Dropdown::RefreshShownValue() {
    if (!captionText) return;
    captionText->SetText(value_ < static_cast<int>(options.size()) ? options[value_] : std::string());
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (!IsInteractable()) return;
    if (IsExpanded())
        Hide();
    else
        Show();
}

void Dropdown::OnDisable() {
    Hide();
    Selectable::OnDisable();
}

void Dropdown::Show() {
    RectTransform* own = GetObject().GetComponent<RectTransform>();
    Canvas* canvas = own ? own->GetCanvas() : nullptr;
    if (!canvas || IsExpanded() || options.empty()) return;
    Scene& scene = GetScene();
    Transform& root = canvas->Rect().GetTransform();
    const float k = canvas->ScaleFactor();

    // The blocker covers the whole canvas under the list, so the tap that closes the list
    // reaches nothing behind it.
    Object& blocker = scene.CreateObject("Blocker", &root);
    blocker.AddComponent<RectTransform>()->Stretch();
    blocker.AddComponent<Image>()->color = Color::Clear();
    auto* closer = blocker.AddComponent<DropdownItem>();
    closer->owner = this;
    blocker_ = &blocker;

    const UiRect at = own->ScreenBounds();
    const float h = itemHeight > 0 ? itemHeight : own->Size().y;
    const float listH = h * static_cast<float>(options.size());
    // Bounds are screen pixels and are divided by k to get canvas units. With the bottom edge at
    // 300 and six items of 60, 300 - 360 < 0, so the list opens above.
    const bool above = at.min.y / k - listH < 0;
    Object& list = scene.CreateObject("Dropdown List", &root);
    auto* listRect = list.AddComponent<RectTransform>();
    listRect->Place({0, 0}, {}, {at.Width() / k, listH});
    // The pivot is the list edge that touches the dropdown: bottom when above, top when below.
    listRect->pivot = {0, above ? 0.0f : 1.0f};
    listRect->anchoredPosition = {at.min.x / k, above ? at.max.y / k : at.min.y / k};
    list.AddComponent<Image>()->color = listColor;
    list_ = &list;

    for (int i = 0; i < static_cast<int>(options.size()); ++i) {
        Object& item = scene.CreateObject("Item " + std::to_string(i), &list.GetTransform());
        auto* r = item.AddComponent<RectTransform>();
        r->anchorMin = {0, 1};
        r->anchorMax = {1, 1};
        r->pivot = {0.5f, 1};
        r->anchoredPosition = {0, -h * static_cast<float>(i)};
        // The row spans the list's width; 2 units less height leave a gap between rows.
        r->sizeDelta = {0, h - 2};
        item.AddComponent<Image>()->color = i == value_ ? chosenColor : itemColor;
        auto* handler = item.AddComponent<DropdownItem>();
        handler->owner = this;
        handler->index = i;
        Object& label = scene.CreateObject("Label", &item.GetTransform());
        label.AddComponent<RectTransform>()->Stretch(8);
        auto* t = label.AddComponent<Text>();
        t->text = options[i];
        t->font = captionText ? captionText->font : nullptr;
        t->fontSize = captionText ? captionText->fontSize : h * 0.5f;
        t->color = itemTextColor;
        t->alignment = TextAnchor::MiddleLeft;
        t->wrap = false;
    }
}

void Dropdown::Hide() {
    for (Ref<Object>* part : {&list_, &blocker_}) {
        if (Object* o = part->Get()) {
            o->SetActive(false);  // gone from this frame's drawing and pointers already
            GetScene().Destroy(o);
        }
        part->Reset();
    }
}

void Dropdown::Choose(int index) {
    // Listeners of onValueChanged run before the list is hidden.
    if (index >= 0) SetValue(index);
    Hide();
}

}  // namespace eng
