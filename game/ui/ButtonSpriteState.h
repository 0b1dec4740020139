#pragma once
// How the alert's button looks for each AlertType: the tint of its face and the outline of its
// title. One painted face serves every type, tinted, so the four need no art of their own.
#include <vector>

#include "engine/core/Math.h"
#include "game/ui/AlertType.h"

struct AlertSpriteState {
    AlertType type = AlertType::blue;
    eng::Color face = eng::Color::White();     // the button face's tint
    eng::Color outline = eng::Color::White();  // the title's outline
};

struct ButtonSpriteState {
    std::vector<AlertSpriteState> data;

    // The first entry of that type; none when there is no such entry.
    const AlertSpriteState* Get(AlertType type) const;
};
