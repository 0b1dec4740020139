#pragma once
// One pooled one-shot effect: plays the first clip of an asset once, can call back game
// code at the first marked frame, and can chain a second asset after a pause.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/scene/DrawOrders.h"

namespace eng {
class SpriteRenderer;
class Transform;
enum class BlendMode;
}  // namespace eng

class Simple2DAnimatorController;

class EffectPoolController : public eng::Component {
public:
    eng::Object* obj = nullptr;
    eng::Transform* parent = nullptr;
    eng::SpriteRenderer* spriteRenderer = nullptr;
    const Simple2DAnimatorController* controller = nullptr;
    const Simple2DAnimatorController* next = nullptr;
    float t = 0;      // frame clock
    float timer = 0;  // pause before `next`
    int i = 0;        // frame index
    std::function<void()> callback;
    bool unscaled = false;
    bool wait = false;
    bool alpha = false;  // follows EffectPool::alpha
    eng::Color curColor = eng::Color::White();

    struct Settings {
        eng::Transform* pr = nullptr;
        eng::Vec2 pos;
        const Simple2DAnimatorController* anim = nullptr;
        float rotation = 0;
        std::function<void()> action;
        float scale = 1;
        int sortingOrder = DrawOrders::Effect;
        bool isUnscaled = false;
        const Simple2DAnimatorController* controllerNext = nullptr;
        float timerNext = 0;
    };
    void Setup(const Settings& s, eng::BlendMode blend, eng::Color color, bool globalAlpha);
    void MyUpdate();
    void Next();
    void Clear();

    void Awake() override;
};
