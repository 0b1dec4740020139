/*
 * Holds unowned pointers to the enabled players, each at most once, and steps them in the order
 * they were added.
 */
#include "game/play/Simple2DAnimatorManager.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "game/play/Simple2DAnimator.h"

void Simple2DAnimatorManager::Add(Simple2DAnimator* animator) {
    if (std::find(animators.begin(), animators.end(), animator) == animators.end())
        animators.push_back(animator);
}

void Simple2DAnimatorManager::Remove(Simple2DAnimator* animator) { std::erase(animators, animator); }

void Simple2DAnimatorManager::MyUpdate() {
    const float dt = GetScene().time.deltaTime;
    // A listener may disable its player (and so unregister it) while being told.
    for (size_t k = 0; k < animators.size();) {
        Simple2DAnimator* a = animators[k];
        a->Step(dt);
        // If the player removed itself during Step, the next one has moved into slot k, so k must
        // stay.
        if (k < animators.size() && animators[k] == a) ++k;
    }
}
