#pragma once
// A point of a boss (or of a boss part) where its death explosions burst: at random spots
// within `radius` of `parent`. It has no behaviour of its own.
#include "engine/core/Component.h"

namespace eng {
class Transform;
}

class BossDieTrigger : public eng::Component {
public:
    float radius = 1;
    eng::Transform* parent = nullptr;
};
