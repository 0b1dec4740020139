#pragma once
// The pool of one-shot effects (hits, explosions, births, ice flowers). Items are made on
// demand, never destroyed, and reused once they switch off; a new game clears them all.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/play/EffectPoolController.h"

class Simple2DAnimatorController;

class EffectPool : public eng::Component {
public:
    static inline EffectPool* use = nullptr;
    static inline float alpha = 1;  // global alpha of global-alpha effects (the boss sets it)

    const Simple2DAnimatorController* gumIN = nullptr;
    const Simple2DAnimatorController* gumOUT = nullptr;
    int sortingLayer = 0;  // the pool item template's layer
    std::vector<EffectPoolController*> poolControllers;

    void Init();
    using Settings = EffectPoolController::Settings;
    EffectPoolController* SetController(const Settings& s);
    EffectPoolController* SetControllerAdd(const Settings& s);
    EffectPoolController* SetControllerAddColor(eng::Color color, const Settings& s);
    EffectPoolController* SetControllerGlobalAlphaAdd(const Settings& s);
    EffectPoolController* Get(eng::Vec2 pos, float rotation);
    void MyUpdate();
    void Clear();

private:
    EffectPoolController* MakeItem(eng::Vec2 pos, float rotation);
};
