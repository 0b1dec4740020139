#pragma once
// One falling bonus. It falls under its template's gravity until the paddle catches it (the
// bonus controller then starts its effect) or it is lost at the border. Its trigger hears the
// paddle ("Player") and the border ("Finish"). Templates come from the "Bonus" folder, one per
// mode; live ones are pooled by the controller.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/io/Json.h"
#include "engine/physics/CollisionListener.h"
#include "game/play/BonusMode.h"

namespace eng {
class Object;
class Rigidbody2D;
class Scene;
class SpriteAtlas;
class SpriteRenderer;
class Transform;
}  // namespace eng

class BonusComp : public eng::Component, public eng::CollisionListener {
public:
    eng::Rigidbody2D* body = nullptr;
    eng::Object* obj = nullptr;  // active while falling
    eng::Transform* parent = nullptr;
    eng::SpriteRenderer* picture = nullptr;
    BonusMode mode = BonusMode::None;
    float timer = 1;        // the effect's duration, seconds
    bool isOnce = false;    // the effect has no duration
    bool negative = false;  // a handicap: its own sound and score
    float gravityScale = 0.3f;

    // Zero velocity, at `pos`, switched on.
    void Setup(eng::Vec2 pos);
    // Switched off.
    void Clear();
    bool Falling() const;

    void OnTriggerEnter2D(eng::Collider2D& other) override;

    // A bonus object on `layer` with a dynamic body and a trigger of `radius`; inactive.
    static BonusComp* Build(eng::Scene& scene, std::string name, int layer, float radius);
    // A live copy of a template (no parent), inactive.
    static BonusComp* Instantiate(const BonusComp& original);
    // Reads one template record. Every key must be known; `mode` is required and `sprite` must
    // name a sprite of the atlas (when there is one). False with the key and the reason.
    bool ReadTemplate(const eng::Json& json, const eng::SpriteAtlas* atlas, std::string& error);

private:
    void Caught();
};
