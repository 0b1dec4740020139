/*
 * Looks up sprites and sprite clips for the builders of world objects and creates the objects that
 * draw them. A lookup may return null, and Make stores whatever sprite it is given, so a missing
 * picture leaves an object without a sprite instead of stopping the build.
 */
#include "game/scene/SceneSprites.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Manager.h"
#include "game/play/Simple2DAnimatorLibrary.h"

const eng::Sprite* SceneSprites::Find(eng::RenderSystem* render, std::string_view name,
                                      std::string_view who) {
    const eng::Sprite* s = render ? render->Atlas().Find(name) : nullptr;
    // An atlas with no sprites in it counts as no art at all, so only a name absent from a filled
    // atlas is reported.
    if (render && render->Atlas().Count() > 0 && !s)
        eng::Log::Warning(std::string(who) + ": no sprite \"" + std::string(name) + "\"");
    return s;
}

const Simple2DAnimatorController* SceneSprites::Clip(const Manager& manager, std::string_view name,
                                                     std::string_view who) {
    const Simple2DAnimatorController* c = manager.animations ? manager.animations->Find(name) : nullptr;
    if (manager.animations && !c)
        eng::Log::Warning(std::string(who) + ": no sprite clip \"" + std::string(name) + "\"");
    return c;
}

eng::SpriteRenderer* SceneSprites::Make(eng::Scene& scene, const char* name, eng::Transform* parent,
                                        const eng::Sprite* sprite, int order, eng::Vec2 position) {
    eng::Object& o = scene.CreateObject(name, parent);
    o.GetTransform().localPosition = position;
    auto* sr = o.AddComponent<eng::SpriteRenderer>();
    sr->sprite = sprite;
    sr->sortingOrder = order;
    return sr;
}

eng::SpriteRenderer* SceneSprites::MakeAdditive(eng::Scene& scene, const char* name, eng::Transform* parent,
                                                const eng::Sprite* sprite, int order) {
    // Make is called without a position, so the object starts at its parent's origin and a caller
    // that wants it elsewhere moves it afterwards.
    eng::SpriteRenderer* sr = Make(scene, name, parent, sprite, order);
    sr->blend = eng::BlendMode::Additive;
    return sr;
}
