#pragma once
// A one-line text entry. A tap focuses it and brings up the keyboard; typed text and
// backspace arrive through Input while it is focused; a tap elsewhere or the back button
// ends the editing. In digits-only mode anything but 0-9 is dropped, pasted text included.
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace eng {

class Graphic;
class Text;

enum class ContentType { Standard, DigitsOnly };

class TextField : public Selectable {
public:
    Text* textComponent = nullptr;   // shows the value
    Graphic* placeholder = nullptr;  // shown while the value is empty
    Graphic* caret = nullptr;        // shown while focused
    ContentType contentType = ContentType::Standard;
    int characterLimit = 0;  // characters (not bytes); 0 = no limit
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    const std::string& GetText() const { return text_; }
    // Filtered and cut to the limit like typed text.
    void SetText(std::string_view value);
    void SetTextWithoutNotify(std::string_view value);
    bool IsFocused() const { return focused_; }
    void Activate();
    void Deactivate();

    unsigned PointerKinds() const override { return PointerDown | PointerUp | PointerClick; }
    void OnPointerClick(const PointerEvent& e) override;
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    friend class UiSystem;
    void FocusChanged(bool focused);
    std::string Filter(std::string_view value) const;
    void Refresh();

    std::string text_;
    bool focused_ = false;
};

}  // namespace eng
