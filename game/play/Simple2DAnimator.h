#pragma once
// Plays the clips of an animation asset by name or number on the sprite renderer of its
// object, and tells the object's listener about marked frames and clip ends.
#include <string>

#include "engine/core/Component.h"

namespace eng {
class SpriteRenderer;
}

class ISimple2DAnimator;
class Simple2DAnimatorController;
class Simple2DAnimatorManager;

class Simple2DAnimator : public eng::Component {
public:
    const Simple2DAnimatorController* controller = nullptr;
    bool playOnStart = true;
    Simple2DAnimatorManager* manager = nullptr;
    eng::SpriteRenderer* spriteRenderer = nullptr;
    int index = 0;
    int anim = 0;
    int prev = 0;
    int lastKey = -1;
    ISimple2DAnimator* iSimple = nullptr;
    float timeout = 0;
    bool next = false;
    std::string lastID;
    bool init = false;
    bool isPlay = false;

    void PlayAnimation(const std::string& id);
    void PlayAnimation(int id);
    void PlayNext(const std::string& id);
    void PlayNext(int id);
    int GetAnimationID(const std::string& id) const;
    // One frame of the player (the manager calls it).
    void Step(float dt);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Start(int clip);
    void ShowFrame();
};
