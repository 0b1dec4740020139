/*
 * Holds the value as UTF-8 and edits it at its end. Activate and Deactivate ask UiSystem to move
 * the focus, and focused_ changes only in FocusChanged. While focused, Update takes backspace and
 * typed text from Input, passes the text through Filter, and refreshes the display before raising
 * onValueChanged.
 */
#include "engine/ui/TextField.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace eng {

namespace {

// Bytes after the first in a UTF-8 character have the form 10xxxxxx. In the two bytes C3 A9 only
// A9 matches, so the pair counts as one character.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

size_t CountCharacters(std::string_view s) {
    size_t n = 0;
    for (char c : s)
        if (!IsContinuation(c)) ++n;
    return n;
}

}  // namespace

void TextField::Awake() {
    Selectable::Awake();
    Refresh();
}

// The limit covers text_ and the new characters together: with a limit of 5 and "abc" held, "1234"
// yields "12".
std::string TextField::Filter(std::string_view value) const {
    std::string out;
    size_t count = CountCharacters(text_);
    for (size_t i = 0; i < value.size();) {
        // One whole UTF-8 character at a time.
        size_t j = i + 1;
        while (j < value.size() && IsContinuation(value[j])) ++j;
        std::string_view ch = value.substr(i, j - i);
        i = j;
        if (ch[0] == '\n' || ch[0] == '\r' || ch[0] == '\t') continue;
        // The size test rejects multi-byte characters, digits of other scripts included.
        if (contentType == ContentType::DigitsOnly && !(ch.size() == 1 && ch[0] >= '0' && ch[0] <= '9'))
            continue;
        if (characterLimit > 0 && static_cast<int>(count) >= characterLimit) break;
        out += ch;
        ++count;
    }
    return out;
}

void TextField::SetTextWithoutNotify(std::string_view value) {
    std::string saved;
    saved.swap(text_);  // the limit counts from empty
    text_ = Filter(value);
    Refresh();
}

void TextField::SetText(std::string_view value) {
    std::string before = text_;
    SetTextWithoutNotify(value);
    if (text_ != before) onValueChanged(text_);
}

void TextField::Refresh() {
    if (textComponent) textComponent->SetText(text_);
    if (placeholder) placeholder->SetEnabled(text_.empty());
    if (caret) caret->SetEnabled(focused_);
}

void TextField::Activate() {
    if (IsInteractable() && System()) System()->Focus(this);
}

void TextField::Deactivate() {
    // Without the focused_ check this could take the focus away from another field.
    if (focused_ && System()) System()->Focus(nullptr);
}

void TextField::FocusChanged(bool focused) {
    focused_ = focused;
    Refresh();
    if (!focused) onEndEdit(text_);
}

void TextField::OnPointerClick(const PointerEvent&) { Activate(); }

void TextField::OnDisable() {
    Deactivate();
    Selectable::OnDisable();
}

void TextField::Update() {
    Selectable::Update();
    if (!focused_ || !System()) return;
    const Input& input = System()->GetInput();
    bool changed = false;
    // Handled before typed text, so the place it frees counts towards the limit in the same
    // update.
    if (input.BackspacePressed() && !text_.empty()) {
        // Steps back to the character's first byte, so the whole character goes and the value
        // stays valid UTF-8.
        size_t cut = text_.size() - 1;
        while (cut > 0 && IsContinuation(text_[cut])) --cut;
        text_.erase(cut);
        changed = true;
    }
    if (!input.TypedText().empty()) {
        std::string add = Filter(input.TypedText());
        if (!add.empty()) {
            text_ += add;
            changed = true;
        }
    }
    // A backspace and typed text in the same update raise one event.
    if (changed) {
        Refresh();
        onValueChanged(text_);
    }
}

}  // namespace eng
