/*
 * Sets up the swarm manager, one block template per colour and one bullet template, with the
 * templates placed under the manager's templates holder. The order matters: tuning and curves
 * first, then the templates, and the calls that reserve blocks and bullets last, since a copy can
 * carry only what its template already has. Sounds used by several templates are loaded once and
 * shared.
 */
#include "game/scene/SwarmScene.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "game/boss/SwarmBlock.h"
#include "game/boss/SwarmBullet.h"
#include "game/boss/SwarmManager.h"
#include "game/core/EnumNames.h"
#include "game/core/Manager.h"
#include "game/play/Simple2DAnimatorController.h"
#include "game/scene/DrawOrders.h"
#include "game/scene/Layers.h"
#include "game/scene/SceneSounds.h"
#include "game/scene/SceneSprites.h"

namespace {

constexpr float BlockRadius = 0.24f;
constexpr float GlowScale = 0.9f;

struct Colour {
    SwarmType type;
    bool canAttack;
    eng::Color glow;
};

// One template is built per entry in this order, so the manager's list of swarms starts with red.
const Colour Colours[] = {
    {SwarmType::red, true, {1, 0.5, 0.4, 1}},
    {SwarmType::green, false, {0.5, 1, 0.6, 1}},
    {SwarmType::blue, false, {0.5, 0.75, 1, 1}},
};

const Simple2DAnimatorController* Clip(const Manager& manager, const std::string& name) {
    return SceneSprites::Clip(manager, name, "SwarmScene");
}

// Gives a template a picture before any animation has run. A missing clip, a clip without a list
// and a list without frames all end in null.
const eng::Sprite* FirstFrame(const Simple2DAnimatorController* clip) {
    const Simple2DAnimatorDataList* first = clip ? clip->First() : nullptr;
    return first && !first->sprites.empty() ? first->sprites.front() : nullptr;
}

eng::AnimationCurve Keys(std::initializer_list<eng::Keyframe> keys) {
    eng::AnimationCurve c(keys);
    // Makes the curve run straight between its keys. With the growth keys 0 to 1 over the first
    // tenth, time 0.05 gives 0.5.
    c.SetLinearTangents();
    return c;
}

}  // namespace

SwarmManager* SwarmScene::Build(eng::Scene& scene, Manager& manager, eng::RenderSystem* render,
                                const eng::Assets* assets) {
    eng::Object& o = scene.CreateObject("SwarmManager");
    auto* m = o.AddComponent<SwarmManager>();
    manager.swarmManager = m;
    // At 0.4 a flight lasts 2.5 seconds, so the growth that fills its first tenth is over after
    // 0.25 seconds.
    m->speed = FlightSpeed;
    m->rateOfFire = RateOfFire;
    m->clip = LoadSound(scene, assets, "swarm_launch");
    m->dead = Clip(manager, "swarmBurst");
    // It swells out of the cell in the first tenth of its flight; its glow burns hot as it
    // leaves, dims through the loop and flares again as it dives in.
    m->scale = Keys({{0, 0}, {0.1f, 1}, {1, 1}});
    // Halfway between the last two keys, at 0.65 of the flight, the glow stands at 0.675.
    m->fader = Keys({{0, 1}, {0.3f, 0.45f}, {1, 0.9f}});

    const auto shot = LoadSound(scene, assets, "swarm_shot");
    const auto burst = LoadSound(scene, assets, "swarm_burst");
    for (const Colour& c : Colours) {
        // This name labels the template and finds both clips, the second with "_glow" added, so
        // the enum's texts and the clip names must stay in step.
        const std::string name =
            "swarm_" + std::string(EnumNames<SwarmType>::names[static_cast<int>(c.type)]);
        SwarmBlock* t = SwarmBlock::Build(scene, Layers::Swarm, BlockRadius, DrawOrders::SwarmBody,
                                          DrawOrders::SwarmGlow);
        t->GetObject().name = name;
        t->GetTransform().SetParent(manager.templatesParent, false);
        t->type = c.type;
        t->canAttack = c.canAttack;
        t->toBullet = shot;
        t->toDeath = burst;
        t->anim = Clip(manager, name);
        t->flash = Clip(manager, name + "_glow");
        t->body->sprite = FirstFrame(t->anim);
        t->hover->sprite = FirstFrame(t->flash);
        t->hover->GetTransform().localScale = {GlowScale, GlowScale};
        // The glow colour is stored twice: in the block itself and as the tint its glow sprite
        // starts with.
        t->color = c.glow;
        t->hover->color = c.glow;
        m->swarms.push_back(t);
    }

    SwarmBullet* bullet =
        SwarmBullet::Build(scene, Layers::Bullet, SceneSprites::Find(render, "swarm_bullet", "SwarmScene"),
                           DrawOrders::SwarmBullet);
    bullet->GetObject().name = "SwarmBulletTemplate";
    bullet->GetTransform().SetParent(manager.templatesParent, false);
    bullet->clip = LoadSound(scene, assets, "swarm_hit");
    bullet->manager = m;
    // The pool needs its original before it can reserve, and the bullet's sound and manager are
    // set by then so that the copies have them.
    m->bullets.original = bullet;
    m->bullets.Reserve(BulletsReserved);
    m->Init(BlocksReserved);
    return m;
}
