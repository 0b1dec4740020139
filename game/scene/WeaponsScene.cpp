#include "game/scene/WeaponsScene.h"

#include <string>

#include "engine/anim/AnimationEvents.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Manager.h"
#include "game/play/GunBullet.h"
#include "game/play/Laser.h"
#include "game/play/Platform.h"
#include "game/play/Rocket.h"
#include "game/play/Simple2DAnimatorLibrary.h"
#include "game/scene/DrawOrders.h"
#include "game/scene/Layers.h"
#include "game/scene/SceneSounds.h"
#include "game/scene/SceneSprites.h"

namespace {

constexpr float MuzzleHeight = 0.2f;  // above the paddle's centre, just over its face
constexpr float RocketScale = 1.5f, PlasmaScale = 1.8f;
constexpr eng::Color LaserTint{1, 0.9f, 0.93f, 1};
constexpr eng::Color EnemyLaserTint{1, 0.45f, 0.4f, 1};

const eng::Sprite* Find(eng::RenderSystem* render, const std::string& name) {
    return SceneSprites::Find(render, name, "WeaponsScene");
}

const Simple2DAnimatorController* Clip(const Manager& manager, const char* name) {
    return SceneSprites::Clip(manager, name, "WeaponsScene");
}

constexpr auto Sprite = &SceneSprites::MakeAdditive;

}  // namespace

Laser* WeaponsScene::MakeLaser(eng::Scene& scene, Manager& manager, eng::RenderSystem* render,
                               const eng::Assets* assets, eng::Transform& under, bool enemy) {
    // The laser's root gives the beam's direction along its right axis. The paddle's burns what
    // it meets on the board and the boss; a boss's burns the paddle and stops at the shield.
    eng::Object& root = scene.CreateObject("Laser", &under);
    auto* laser = root.AddComponent<Laser>();
    laser->direction = &root.GetTransform();
    laser->isEnemy = enemy;
    laser->layerMask = enemy ? eng::LayerMask::Of(Layers::Player) | eng::LayerMask::Of(Layers::Border) |
                                   eng::LayerMask::Of(Layers::Defence)
                             : eng::LayerMask::Of(Layers::Block) | eng::LayerMask::Of(Layers::Item) |
                                   eng::LayerMask::Of(Layers::Boss) | eng::LayerMask::Of(Layers::Border) |
                                   eng::LayerMask::Of(Layers::Rocket) | eng::LayerMask::Of(Layers::Swarm);
    laser->muzzleController = Clip(manager, "laserMuzzle");
    laser->controller = Clip(manager, "laserBeam");
    laser->contactController = Clip(manager, "laserContact");
    laser->outController = Clip(manager, "laserOut");
    laser->muzzle = Sprite(scene, "Muzzle", &root.GetTransform(), Find(render, "laser_muzzle_00"),
                           DrawOrders::LaserMuzzle);
    // The beam's sprites stand along its up axis: turned back a quarter from the root.
    eng::Object& beam = scene.CreateObject("Beam", &root.GetTransform());
    beam.GetTransform().localRotation = -90;
    laser->beam = &beam.GetTransform();
    laser->body = Sprite(scene, "Body", laser->beam, Find(render, "laser_beam_00"), DrawOrders::LaserBeam);
    eng::Object& out = scene.CreateObject("Out", &root.GetTransform());
    out.GetTransform().localRotation = -90;
    laser->spriteOut =
        Sprite(scene, "SpriteOut", &out.GetTransform(), Find(render, "laser_out_00"), DrawOrders::LaserBeam);
    laser->contact = Sprite(scene, "Contact", &root.GetTransform(), Find(render, "laser_contact_00"),
                            DrawOrders::LaserContact);
    // A tint over the art (warm for the paddle's, hot red for a boss's). It also keeps these
    // pictures, whose size on screen changes with every frame of growth and every move of the
    // paddle, on the renderer's scaled path instead of having a resampled copy made for each
    // new size.
    for (eng::SpriteRenderer* s : {laser->muzzle, laser->body, laser->spriteOut, laser->contact})
        s->color = enemy ? EnemyLaserTint : LaserTint;
    if (auto clip = LoadSound(scene, assets, "laser_loop")) {
        laser->audioLaser = root.AddComponent<eng::AudioSource>();
        laser->audioLaser->clip = clip;
        laser->audioLaser->SetLoop(true);
    }
    laser->Clear();
    return laser;
}

namespace {

void BuildLaser(eng::Scene& scene, Manager& manager, Platform& paddle, eng::RenderSystem* render,
                const eng::Assets* assets) {
    Laser* laser = WeaponsScene::MakeLaser(scene, manager, render, assets, *paddle.parent, false);
    laser->GetTransform().localPosition = {0, MuzzleHeight};
    laser->GetTransform().localRotation = 90;
    paddle.laser = laser;
}

void BuildGuns(eng::Scene& scene, Platform& paddle, eng::RenderSystem* render, const eng::Assets* assets) {
    GunBullet* original =
        GunBullet::Build(scene, Layers::PlayerBullet, Find(render, "gun_bullet"), DrawOrders::GunBullet);
    original->GetObject().name = "GunBulletTemplate";
    paddle.gunBullet.original = original;
    paddle.gunBullet.Reserve(WeaponsScene::GunBulletsReserved);
    paddle.bulletClip = LoadSound(scene, assets, "gun_shot");
    // The ends of the gun clips hand over to the volleys and back.
    if (auto* events = paddle.GetObject().GetComponent<eng::AnimationEvents>()) {
        Platform* p = &paddle;
        events->Add("GetGunShot", [p] { p->GetGunShot(); });
        events->Add("EndGunShot", [p] { p->EndGunShot(); });
    }
}

}  // namespace

void WeaponsScene::Build(eng::Scene& scene, Manager& manager, Platform& paddle, eng::RenderSystem* render,
                         const eng::Assets* assets) {
    BuildLaser(scene, manager, paddle, render, assets);
    BuildGuns(scene, paddle, render, assets);
}

RocketTemplates WeaponsScene::BuildRockets(eng::Scene& scene, Manager& manager, const RocketFlight* flight,
                                           eng::RenderSystem* render, const eng::Assets* assets) {
    RocketTemplates t;
    Rocket::Look rocketLook;
    rocketLook.body = Find(render, "rocket");
    rocketLook.lamp = Find(render, "rocket_lamp");
    rocketLook.lampOffset = {0.12f, 0};
    rocketLook.faceOffset = 0.25f;
    rocketLook.radius = 0.09f;
    rocketLook.sortingOrder = DrawOrders::Rocket;
    rocketLook.lampOrder = DrawOrders::RocketLamp;
    Rocket::Look plasmaLook;
    plasmaLook.body = Find(render, "plasma_00");
    plasmaLook.faceOffset = 0.14f;
    plasmaLook.radius = 0.11f;
    plasmaLook.sortingOrder = DrawOrders::Rocket;
    auto death = LoadSound(scene, assets, "rocket_blast");
    auto fly = LoadSound(scene, assets, "rocket_fly");
    const Simple2DAnimatorController* explosion = Clip(manager, "bigExpl");
    for (Rocket** out : {&t.rocket, &t.plasma}) {
        const bool plasma = out == &t.plasma;
        Rocket* r = Rocket::Build(scene, Layers::Rocket, plasma ? plasmaLook : rocketLook);
        r->GetObject().name = plasma ? "PlasmaTemplate" : "RocketTemplate";
        r->isRocket = !plasma;
        r->isPlasma = plasma;
        r->manager = flight;
        r->toDeath = death;
        r->toFly = plasma ? nullptr : fly;
        r->controller = explosion;
        r->muzzle = plasma ? 0.6f : 0.8f;
        // Drawn larger than the art's own size, so a shot stands out over a busy board.
        const float scale = plasma ? PlasmaScale : RocketScale;
        r->parent->localScale = {scale, scale};
        *out = r;
    }
    return t;
}
