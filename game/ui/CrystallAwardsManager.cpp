/*
 * Hands a catch to a free pop-up, placed at the layer's equivalent of the world point.
 */
#include "game/ui/CrystallAwardsManager.h"

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/CrystallAwards.h"

// Another instance may have taken `use` in its Awake, and that one must stay registered.
void CrystallAwardsManager::OnDestroy() {
    if (use == this) use = nullptr;
}

void CrystallAwardsManager::OnDisable() {
    for (CrystallAwards* award : awards)
        if (!award->Free()) award->End();
}

void CrystallAwardsManager::Add(int j, eng::Vec2 pos) {
    for (CrystallAwards* award : awards)
        if (award->Free()) {
            award->Setup(j, ToLayer(pos));
            return;
        }
}

// Without a camera or a layer the point passes through unconverted.
eng::Vec2 CrystallAwardsManager::ToLayer(eng::Vec2 world) const {
    if (!camera || !layer) return world;
    return layer->ScreenToLocal(camera->WorldToScreen(world));
}
