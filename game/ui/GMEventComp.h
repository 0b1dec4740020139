#pragma once
// The reward event's panel: a big icon with a number (or the beaten boss's picture), which
// pops in, shakes with a burst of sparks, and closes by itself, then runs its end action.
// Everything runs on real time, so it plays over a paused game too.
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace eng {
class Image;
class Object;
class RectTransform;
class Text;
struct Sprite;
}  // namespace eng

class GMEventComp : public eng::Component {
public:
    static constexpr float ShakeAt = 0.25f;   // after the pop-in
    static constexpr float HoldAfter = 0.7f;  // after the shake, before it closes
    static constexpr float SparkTime = 0.8f;

    eng::Object* panel = nullptr;
    eng::Text* title = nullptr;
    eng::Image* icon = nullptr;
    eng::Image* boss = nullptr;
    eng::Object* cross = nullptr;
    eng::RectTransform* tr = nullptr;  // what shakes
    float power = 14;                  // canvas units at the start of the shake
    float duration = 1;
    float elapsed = 1;
    float percentComplete = 0;
    eng::Vec2 originalPos{};
    std::vector<eng::RectTransform*> particle;  // the sparks, flying out from the middle
    std::function<void()> action;

    void Open(std::string_view str, const eng::Sprite* ico, std::function<void()> callback, bool isBoss);
    void Shake();
    // One frame of the shake and the sparks.
    void Step(float dt);
    void AnimEnd();
    bool Showing() const;

private:
    static eng::Routine Run(GMEventComp* self);
    float sparkTime_ = SparkTime;
    std::vector<float> sparkAngles_;
};
