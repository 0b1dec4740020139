#pragma once
// A choice among options. A tap opens a list of the options under it (above it when there
// is no room below) over everything else, with an invisible blocker behind the list: a tap
// on an option chooses it, a tap anywhere else closes the list.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace eng {

class Object;
class Text;

class Dropdown : public Selectable {
public:
    Text* captionText = nullptr;  // shows the chosen option; its font and size serve the list
    std::vector<std::string> options;
    float itemHeight = 0;  // canvas units; 0 = the dropdown's own height
    Color listColor{0.12f, 0.13f, 0.18f, 1};
    Color itemColor{0.2f, 0.22f, 0.3f, 1};
    Color chosenColor{0.3f, 0.45f, 0.75f, 1};
    Color itemTextColor = Color::White();
    Event<int> onValueChanged;

    int Value() const { return value_; }
    // Clamped to the options; shows the option in the caption.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    void RefreshShownValue();

    void Show();
    void Hide();
    bool IsExpanded() const { return static_cast<bool>(list_); }

    unsigned PointerKinds() const override { return PointerDown | PointerUp | PointerClick; }
    void OnPointerClick(const PointerEvent& e) override;
    void OnDisable() override;

private:
    friend class DropdownItem;
    void Choose(int index);  // -1: closed without a choice
    int value_ = 0;
    Ref<Object> list_, blocker_;
};

}  // namespace eng
