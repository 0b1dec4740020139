#pragma once
// Steps every registered Simple2DAnimator once per frame on scaled time. The host calls
// Init before any player is enabled and MyUpdate once per frame.
#include <vector>

#include "engine/core/Component.h"

class Simple2DAnimator;

class Simple2DAnimatorManager : public eng::Component {
public:
    static inline Simple2DAnimatorManager* _inst = nullptr;
    std::vector<Simple2DAnimator*> animators;

    void Init() { _inst = this; }
    void Add(Simple2DAnimator* animator);
    void Remove(Simple2DAnimator* animator);
    void MyUpdate();
};
