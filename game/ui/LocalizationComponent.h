#pragma once
// Marks a text of a screen with the key of its text; Localization fills it on every change of
// language. The key stays in plain sight in the builder's call, where the build's key check
// finds it: `LocalizationComponent::Mark(title, "win.title")`.
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace eng {
class Text;
}

class LocalizationComponent : public eng::Component {
public:
    eng::Text* target = nullptr;
    std::string key;

    // Puts a marked text on `text`'s object; it shows its key until a language fills it.
    static LocalizationComponent& Mark(eng::Text& text, std::string_view key);

    std::string Source() const;
    void SetSource(std::string_view value);
    // Without a target, the text of its own object.
    void Awake() override;
};
