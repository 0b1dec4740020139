#pragma once
// A sprite sequence on a boss (lamps, jaws, steam) or on the paddle (its glitch): plays the
// first clip of an animation asset forwards or backwards, once or looping, with an optional
// end callback and an optional automatic stop. The owner steps it from its own frame step.
#include <functional>
#include <memory>

#include "engine/core/Component.h"

namespace eng {
class AudioClip;
class AudioSource;
class SpriteRenderer;
struct Sprite;
}  // namespace eng
class Simple2DAnimatorController;

class BossAnim : public eng::Component {
public:
    const Simple2DAnimatorController* controller = nullptr;
    float offset = 0;  // added to the clip's seconds per frame: negative plays faster
    eng::SpriteRenderer* sprite = nullptr;
    eng::SpriteRenderer* glow = nullptr;         // mirrors the frames; optional
    std::shared_ptr<const eng::AudioClip> clip;  // one-shot at launch
    eng::AudioSource* source = nullptr;          // loops while playing; optional
    bool wake = true;  // launched with the boss's lights when it wakes (a jaw or a vent waits for its attack)
    float speed = 1;   // the owner's animation speed (a frozen boss slows to a standstill)

    bool revirse = false;
    bool play = false;
    const eng::Sprite* spriteStart = nullptr;
    const eng::Sprite* spriteEnd = nullptr;
    float t = 0;
    int i = 0;
    std::function<void()> action;
    float timeout = 0;

    void Launch(bool value, std::function<void()> callback = nullptr, float timer = 0);
    void MyUpdate();

private:
    void Show(const eng::Sprite* s);
};
