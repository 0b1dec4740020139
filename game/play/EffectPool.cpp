/*
 * Hands out effect objects and steps the ones that are running. The Set methods take a
 * switched-off item from Get, or a new one from MakeItem when all are busy, and pass the settings
 * to its Setup, which switches it on. An item goes back to the pool just by deactivating its
 * object, so the active flag is the only record of what is free.
 */
#include "game/play/EffectPool.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"

void EffectPool::Init() { use = this; }

EffectPoolController* EffectPool::MakeItem(eng::Vec2 pos, float rotation) {
    eng::Object& o = GetScene().CreateObject("Effect " + std::to_string(poolControllers.size()));
    o.GetTransform().localPosition = pos;
    o.GetTransform().localRotation = rotation;
    // The renderer is added before the controller, whose Awake looks it up.
    auto* sr = o.AddComponent<eng::SpriteRenderer>();
    sr->sortingLayer = sortingLayer;
    auto* item = o.AddComponent<EffectPoolController>();
    o.SetActive(false);
    poolControllers.push_back(item);
    return item;
}

// A reused item comes back without `pos` or `rotation` applied and still switched off. Run Setup
// on it before the next Get, which would otherwise return the same item.
EffectPoolController* EffectPool::Get(eng::Vec2 pos, float rotation) {
    for (EffectPoolController* item : poolControllers)
        if (!item->obj->ActiveSelf()) return item;
    return MakeItem(pos, rotation);
}

EffectPoolController* EffectPool::SetController(const Settings& s) {
    EffectPoolController* item = Get(s.pos, s.rotation);
    item->Setup(s, eng::BlendMode::Normal, eng::Color::White(), false);
    return item;
}

EffectPoolController* EffectPool::SetControllerAdd(const Settings& s) {
    EffectPoolController* item = Get(s.pos, s.rotation);
    item->Setup(s, eng::BlendMode::Additive, eng::Color::White(), false);
    return item;
}

EffectPoolController* EffectPool::SetControllerAddColor(eng::Color color, const Settings& s) {
    EffectPoolController* item = Get(s.pos, s.rotation);
    item->Setup(s, eng::BlendMode::Additive, color, false);
    return item;
}

EffectPoolController* EffectPool::SetControllerGlobalAlphaAdd(const Settings& s) {
    EffectPoolController* item = Get(s.pos, s.rotation);
    item->Setup(s, eng::BlendMode::Additive, eng::Color::White(), true);
    return item;
}

void EffectPool::MyUpdate() {
    // Callbacks may start new effects: those are stepped from the next frame on.
    const size_t count = poolControllers.size();
    // Indexing stays valid when a callback makes the vector grow; iterators would not.
    for (size_t k = 0; k < count; ++k)
        if (poolControllers[k]->obj->ActiveSelf()) poolControllers[k]->MyUpdate();
}

void EffectPool::Clear() {
    for (EffectPoolController* item : poolControllers) item->Clear();
}
