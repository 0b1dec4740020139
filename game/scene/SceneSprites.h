#pragma once
// What every builder of world objects does with art: finds a sprite or a sprite clip by name,
// naming a missing one in the log (only when there is an atlas to miss it in: a scene without
// a display draws nothing and warns of nothing), and makes a child object that draws a sprite
// at its place in the draw orders.
#include <string_view>

#include "engine/core/Math.h"

namespace eng {
class RenderSystem;
class Scene;
class SpriteRenderer;
class Transform;
struct Sprite;
}  // namespace eng
class Manager;
class Simple2DAnimatorController;

class SceneSprites {
public:
    // `who` names the builder in the warning ("BallScene: no sprite \"ball\"").
    static const eng::Sprite* Find(eng::RenderSystem* render, std::string_view name, std::string_view who);
    static const Simple2DAnimatorController* Clip(const Manager& manager, std::string_view name,
                                                  std::string_view who);
    // A child `name` of `parent` (none: a root object) drawing `sprite` at `order` (DrawOrders).
    static eng::SpriteRenderer* Make(eng::Scene& scene, const char* name, eng::Transform* parent,
                                     const eng::Sprite* sprite, int order, eng::Vec2 position = {});
    // The same, blended additively: the glowing parts of shields and weapons.
    static eng::SpriteRenderer* MakeAdditive(eng::Scene& scene, const char* name, eng::Transform* parent,
                                             const eng::Sprite* sprite, int order);
};
