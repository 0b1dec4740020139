#pragma once
// One widget as the canvas sees it while walking the tree: its rectangle, its map to the
// screen and what its groups and masks above it say.
#include "engine/core/Transform.h"
#include "engine/ui/UiRect.h"

namespace eng {

class RectTransform;
class Graphic;

struct UiNode {
    RectTransform* rect = nullptr;
    Graphic* graphic = nullptr;  // enabled graphic on the widget, if any
    UiRect local;                // own rectangle, canvas units around the pivot
    Affine toScreen;             // own space to screen pixels (y up)
    float canvasScale = 1;       // screen pixels per canvas unit
    float alpha = 1;             // product of the groups above
    bool interactable = true;
    bool blocksRaycasts = true;
    bool clipped = false;
    UiRect clip;  // screen pixels, when clipped
};

}  // namespace eng
