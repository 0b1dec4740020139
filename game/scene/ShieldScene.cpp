/*
 * Creates the two shields as inactive objects and stores each one's component in the manager,
 * which is how the rest of the game reaches them. Both builders first set up the object with its
 * component, collider and sprites, then load the sound, bind the clip events and attach the
 * animator, and deactivate the root at the end. The colliders start switched off separately, so
 * waking a root does not by itself bring its collider in.
 */
#include "game/scene/ShieldScene.h"

#include <string>

#include "engine/anim/AnimationEvents.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Manager.h"
#include "game/play/Defence.h"
#include "game/play/Platform.h"
#include "game/play/PowerField.h"
#include "game/scene/AnimatorAssets.h"
#include "game/scene/DrawOrders.h"
#include "game/scene/Layers.h"
#include "game/scene/SceneSounds.h"
#include "game/scene/SceneSprites.h"

namespace {

constexpr eng::Vec2 DomeSize{2.3f, 0.5f};  // the trigger over the paddle's face
constexpr float FieldThickness = 0.2f;

const eng::Sprite* Find(eng::RenderSystem* render, const std::string& name) {
    return SceneSprites::Find(render, name, "ShieldScene");
}

constexpr auto Sprite = &SceneSprites::MakeAdditive;

void BuildDefence(eng::Scene& scene, Manager& manager, Platform& paddle, eng::RenderSystem* render,
                  const eng::Assets* assets) {
    eng::Object& o = scene.CreateObject("Defence", paddle.parent);
    o.tag = "Defence";
    o.layer = Layers::Defence;
    o.GetTransform().localPosition = {0, 0.1f};
    auto* d = o.AddComponent<Defence>();
    d->obj = &o;
    d->parent = &o.GetTransform();
    auto* box = o.AddComponent<eng::BoxCollider2D>();
    box->SetSize(DomeSize);
    // Half the height up, 0.25 for a dome 0.5 high, so that the box's lower edge rests on the
    // object's origin instead of its middle.
    box->SetOffset({0, DomeSize.y / 2});
    box->SetTrigger(true);
    box->SetEnabled(false);
    d->coll = box;
    eng::SpriteRenderer* dome =
        Sprite(scene, "Dome", d->parent, Find(render, "shield_defence"), DrawOrders::ShieldDome);
    d->hover = Sprite(scene, "Hover", &dome->GetTransform(), Find(render, "shield_defence_hover"),
                      DrawOrders::ShieldHover);
    d->clip = LoadSound(scene, assets, "shield_up");
    auto* events = o.AddComponent<eng::AnimationEvents>();
    // Events are found by these names, so they must match the ones in the Defence clips. The
    // handlers keep a raw pointer, which holds because the component and the event table sit on
    // the same object.
    events->Add("IN", [d] { d->IN(); });
    events->Add("AnimEnd", [d] { d->AnimEnd(); });
    d->animator = o.AddComponent<eng::Animator>();
    d->animator->SetController(AnimatorAssets::Load(assets, "Defence"));
    o.SetActive(false);
    manager.defence = d;
}

void BuildPowerField(eng::Scene& scene, Manager& manager, Platform& paddle, eng::RenderSystem* render,
                     const eng::Assets* assets) {
    const eng::Camera* camera = manager._camera;
    // Measured once, at build: a view that changes later does not resize the barrier. Without a
    // camera the width falls back to 10 units.
    const float width = camera ? camera->ViewBounds().Size().x : 10;
    eng::Object& o = scene.CreateObject("PowerField");
    // The object has no parent, so this is a world position and the barrier does not follow the
    // paddle. A paddle holder at y = -4 puts it at -4.75.
    o.GetTransform().localPosition = {0, paddle.parent->Position().y - ShieldScene::FieldBelowPaddle};
    auto* f = o.AddComponent<PowerField>();
    eng::SpriteRenderer* band =
        Sprite(scene, "Band", &o.GetTransform(), Find(render, "shield_power_field"), DrawOrders::PowerField);
    // Stretches the sprite to the full view width: a view 6 wide and a sprite 2 wide give a scale
    // of 3. A missing sprite has no size to divide by, so the scale is then left alone.
    if (band->sprite) band->GetTransform().localScale = {width / band->sprite->WorldSize().x, 1};
    f->sprites.push_back(band);
    // The collider's own object: the clips switch it on and off.
    eng::Object& field = scene.CreateObject("Field", &o.GetTransform());
    field.tag = "PowerField";
    field.layer = Layers::PowerField;
    auto* box = field.AddComponent<eng::BoxCollider2D>();
    // The extra unit reaches half a unit past each side of the view, so a ball at the very edge
    // still meets the barrier.
    box->SetSize({width + 1, FieldThickness});
    box->SetMaterial(eng::PhysicsMaterial2D::Bouncy());
    f->coll = box;
    field.SetActive(false);
    f->clip = LoadSound(scene, assets, "shield_up");
    o.AddComponent<eng::AnimationEvents>()->Add("AnimEnd", [f] { f->AnimEnd(); });
    f->animator = o.AddComponent<eng::Animator>();
    f->animator->SetController(AnimatorAssets::Load(assets, "PowerField"));
    o.SetActive(false);
    manager.powerField = f;
}

}  // namespace

void ShieldScene::Build(eng::Scene& scene, Manager& manager, Platform& paddle, eng::RenderSystem* render,
                        const eng::Assets* assets) {
    BuildDefence(scene, manager, paddle, render, assets);
    BuildPowerField(scene, manager, paddle, render, assets);
}
