/*
 * Finds the look stored for an alert type by linear search.
 */
#include "game/ui/ButtonSpriteState.h"

const AlertSpriteState* ButtonSpriteState::Get(AlertType type) const {
    for (const AlertSpriteState& s : data)
        if (s.type == type) return &s;
    return nullptr;
}
