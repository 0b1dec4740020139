/*
 * Ties a key to a text object, so that Localization can find the text by its key and replace what
 * it shows.
 */
#include "game/ui/LocalizationComponent.h"

#include "engine/core/Object.h"
#include "engine/ui/Text.h"

LocalizationComponent& LocalizationComponent::Mark(eng::Text& text, std::string_view key) {
    auto* comp = text.GetObject().AddComponent<LocalizationComponent>();
    comp->target = &text;
    comp->key = std::string(key);
    comp->SetSource(key);
    return *comp;
}

std::string LocalizationComponent::Source() const { return target ? target->text : std::string(); }

void LocalizationComponent::SetSource(std::string_view value) {
    if (target) target->SetText(value);
}

void LocalizationComponent::Awake() {
    // A target set by Mark or by hand is kept.
    if (!target) target = GetObject().GetComponent<eng::Text>();
}
