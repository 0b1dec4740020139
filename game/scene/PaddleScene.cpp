/*
 * Assembles the paddle and what belongs to it, and stores the parts in the Platform component for
 * play code to use. Build creates the root with its body and collider, then hands the Platform to
 * the builders for pieces, gear, aim line and touchpad in turn. They rely on the Platform's parent
 * and on the manager's camera and animations, so those must be set beforehand. ResetPlatform runs
 * once the parts are in place, and only then does the manager receive the paddle and the touchpad.
 */
#include "game/scene/PaddleScene.h"

#include <string>

#include "engine/anim/AnimationEvents.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/io/Assets.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Manager.h"
#include "game/play/Magnet.h"
#include "game/play/Platform.h"
#include "game/play/Simple2DAnimatorLibrary.h"
#include "game/play/TouchpadUI.h"
#include "game/scene/AnimatorAssets.h"
#include "game/scene/BoardScene.h"
#include "game/scene/DrawOrders.h"
#include "game/scene/Layers.h"
#include "game/scene/SceneSprites.h"

namespace {

constexpr float FaceHeight = 0.25f;  // the visible height of the pieces; the collider's height
constexpr float EndOffset = 0.855f;  // the ends' distance from the centre at the starting width

const eng::Sprite* Find(eng::RenderSystem* render, const std::string& name) {
    return SceneSprites::Find(render, name, "PaddleScene");
}

eng::SpriteRenderer* Sprite(eng::Scene& scene, const char* name, eng::Transform* parent,
                            const eng::Sprite* sprite, int order, eng::Vec2 position = {}) {
    return SceneSprites::Make(scene, name, parent, sprite, order, position);
}

// The width rows: the starting width and two wider ones.
void WidthTable(Platform& p) {
    // Cleared first so that a second call does not add the rows twice.
    p.scale.clear();
    for (float extra : {0.0f, 0.4f, 0.8f}) {
        PlatformScale row;
        // The ends move apart evenly, 0.855, 1.255 and 1.655 from the centre, so a row gives the
        // places of both end pieces.
        row.right = {EndOffset + extra, 0};
        row.left = {-EndOffset - extra, 0};
        // The extra 0.3 carries the collider 0.15 past each end's position. The widths come to
        // 2.01, 2.81 and 3.61, and the height stays the same.
        row.coll = {2 * (EndOffset + extra) + 0.3f, FaceHeight};
        // The glow widens in the same proportion as the ends' distance, (0.855 + extra) / 0.855:
        // about 1, 1.47 and 1.94.
        row.magnet = {1 + extra / EndOffset, 1};
        p.scale.push_back(row);
    }
}

// A piece of the paddle with its skin or crack overlay and its flash overlay.
eng::SpriteRenderer* Piece(eng::Scene& scene, Platform& p, eng::RenderSystem* render, const char* name,
                           const std::string& sprite, eng::Transform* parent) {
    eng::SpriteRenderer* body = Sprite(scene, name, parent, Find(render, sprite), DrawOrders::PaddleBody);
    p.toDead.push_back(body);
    // The flash is a child of the piece and uses the same sprite, so it follows the piece and
    // covers its exact shape. It starts fully transparent and shows once its alpha is raised.
    eng::SpriteRenderer* flash =
        Sprite(scene, "Flash", &body->GetTransform(), body->sprite, DrawOrders::PaddleFlash);
    flash->flashAmount = 1;  // flat flash colour in the piece's shape
    flash->color.a = 0;
    p.blinkBody.push_back(flash);
    return body;
}

// Makes the centre, left and right pieces in that order, which is also their order in blinkBody.
// The toDead list has the skin as well, right after the centre.
void BuildPieces(eng::Scene& scene, Platform& p, eng::RenderSystem* render) {
    eng::Transform* root = p.parent;
    eng::SpriteRenderer* center = Piece(scene, p, render, "Center", "paddle_center", root);
    p.center = &center->GetTransform();
    p.centerWidth = PaddleScene::CenterWidth;
    eng::SpriteRenderer* skin = Sprite(scene, "Skin", p.center, nullptr, DrawOrders::PaddleSkin);
    p.toSkin.push_back(skin);
    p.toDead.push_back(skin);
    // The crack overlays start without a sprite, so an undamaged paddle shows none. As children of
    // their pieces they move along when the paddle widens.
    p.baseBody = Sprite(scene, "Crack", p.center, nullptr, DrawOrders::PaddleCrack);
    eng::SpriteRenderer* left = Piece(scene, p, render, "Left", "paddle_left", root);
    p.left = &left->GetTransform();
    p.bodyL = Sprite(scene, "Crack", p.left, nullptr, DrawOrders::PaddleCrack);
    eng::SpriteRenderer* right = Piece(scene, p, render, "Right", "paddle_right", root);
    p.right = &right->GetTransform();
    p.bodyR = Sprite(scene, "Crack", p.right, nullptr, DrawOrders::PaddleCrack);
    // Index k picks the same crack stage in the three arrays: stage 0 is paddle_center_crack0 with
    // paddle_left_crack0 and paddle_right_crack0.
    for (int k = 0; k < 3; ++k) {
        const std::string n = std::to_string(k);
        p.crackBody[k] = Find(render, "paddle_center_crack" + n);
        p.crackL[k] = Find(render, "paddle_left_crack" + n);
        p.crackR[k] = Find(render, "paddle_right_crack" + n);
    }
    for (int k = 0; k < 4; ++k) p.skins[k] = Find(render, "paddle_skin" + std::to_string(k));
    // Set here rather than when the overlay was made, because the skins are looked up only just
    // above.
    skin->sprite = p.skins[0];

    // The lamp lives only as long as the paddle.
    eng::Object& alive = scene.CreateObject("Alive", root);
    p.toBlink = &alive;
    p.blinks = Sprite(scene, "Lamp", &alive.GetTransform(), Find(render, "paddle_lamp"),
                      DrawOrders::PaddleLamp, {0, 0.02f});
    p.blinks->blend = eng::BlendMode::Additive;
}

void BuildGear(eng::Scene& scene, Platform& p, Manager& manager, eng::RenderSystem* render) {
    eng::Transform* root = p.parent;
    // The magnet's glow stands on the paddle's face.
    eng::Object& magnetRoot = scene.CreateObject("Magnet", root);
    magnetRoot.GetTransform().localPosition = {0, 0.05f};
    p.magnet = magnetRoot.AddComponent<Magnet>();
    p.magnet->parent = &magnetRoot.GetTransform();
    p.magnet->sprite = magnetRoot.AddComponent<eng::SpriteRenderer>();
    p.magnet->sprite->sortingOrder = DrawOrders::PaddleMagnet;
    p.magnet->sprite->blend = eng::BlendMode::Additive;
    p.magnet->sprite->sprite = Find(render, "paddle_magnet_00");
    // Without the manager's animations the controller is null; the muzzle and explosion
    // controllers below follow the same rule.
    p.magnet->controller = manager.animations ? manager.animations->Find("paddleMagnet") : nullptr;

    // Gun mounts: the gun clips raise and lower them; the guns' sprites come with the guns.
    for (const char* name : {"GunLeft", "GunRight"}) {
        // The fourth letter tells the two names apart: 'L' in GunLeft gives x -0.55, 'R' in
        // GunRight gives 0.55. A renamed mount must keep this, or both end up on the right.
        const float x = name[3] == 'L' ? -0.55f : 0.55f;
        eng::SpriteRenderer* gun = Sprite(scene, name, root, nullptr, DrawOrders::PaddleGun, {x, -0.25f});
        p.guns.push_back(gun);
        // Each muzzle is pushed along with its gun, so guns[i] and muzzle[i] belong together, with
        // the left at 0. As a child it rises and sinks with the mount.
        p.muzzle.push_back(
            Sprite(scene, "Muzzle", &gun->GetTransform(), nullptr, DrawOrders::PaddleMuzzle, {0, 0.3f}));
    }
    p.muzzleController = manager.animations ? manager.animations->Find("gunMuzzle") : nullptr;
    p.deadController = manager.animations ? manager.animations->Find("paddleExplode") : nullptr;

    eng::Object& respawn = scene.CreateObject("Respawn", root);
    // Respawn and Bottom mark the upper and lower edges of the face, 0.125 above and below the
    // paddle's centre, and move with the paddle.
    respawn.GetTransform().localPosition = {0, FaceHeight / 2};
    p.respawn = &respawn.GetTransform();
    eng::Object& bottom = scene.CreateObject("Bottom", root);
    bottom.GetTransform().localPosition = {0, -FaceHeight / 2};
    p.bottom = &bottom.GetTransform();

    // The reverse tab hangs under the paddle with the time left as a bar.
    eng::Object& revPoint = scene.CreateObject("RevPoint", root);
    revPoint.GetTransform().localPosition = {0, -0.42f};
    p.revPoint = &revPoint.GetTransform();
    // The tab has no parent, so it does not inherit the paddle's movement; RevPoint, a child of
    // the paddle, gives the place where it belongs.
    eng::SpriteRenderer* tab = Sprite(scene, "ReverseTab", nullptr, Find(render, "paddle_reverse_tab"),
                                      DrawOrders::PaddleReverseTab);
    p.revTab = &tab->GetTransform();
    p.revTabIMG = Sprite(scene, "Fill", p.revTab, Find(render, "paddle_reverse_fill"),
                         DrawOrders::PaddleReverseTabFill, {-0.25f, -0.1f});

    eng::Object& heal = scene.CreateObject("Heal", root);
    p.particleHP = heal.AddComponent<eng::ParticleEmitter>(64);
    // With no start on awake and a rate of zero, the emitter gives off nothing by itself; a heal
    // has to trigger the particles.
    p.particleHP->playOnAwake = false;
    p.particleHP->rateOverTime = 0;
    p.particleHP->sprite = Find(render, "ball_spark");
    p.particleHP->blend = eng::BlendMode::Additive;
    p.particleHP->startColorA = eng::Color::Hex(0x7dff8a);
    p.particleHP->startColorB = eng::Color::Hex(0xd6ffb8);
    p.particleHP->startLifetime = {0.5f, 0.9f};
    p.particleHP->startSpeed = {0.4f, 1.0f};
    p.particleHP->startSize = {0.08f, 0.16f};
    p.particleHP->shapeRadius = 0.8f;
    p.particleHP->shapeAngle = 20;
    // In world space the particles already in the air stay where they are when the paddle moves
    // away.
    p.particleHP->simulationSpace = eng::SimulationSpace::World;
    p.particleHP->sortingOrder = DrawOrders::PaddleHealthParticles;
}

void BuildAimLine(eng::Scene& scene, Platform& p, Manager& manager) {
    eng::Object& line = scene.CreateObject("AimLine");
    p.line = line.AddComponent<eng::LineRenderer>();
    p.line->startWidth = 0.07f;
    p.line->endWidth = 0.03f;
    p.line->startColor = eng::Color(0.75f, 0.95f, 1, 0.9f);
    p.line->endColor = eng::Color(0.55f, 0.85f, 1, 0.15f);
    p.line->blend = eng::BlendMode::Additive;
    p.line->sortingOrder = DrawOrders::AimLine;
    p.lineCounts = 50;
    // The aim line's mask holds the border layer alone, so blocks and items are not in it.
    p.walls = eng::LayerMask::Of(Layers::Border);
    // The marker sits just under the top wall: the line ends where a ball would first meet it.
    eng::Object& reflect = scene.CreateObject("Reflect");
    const eng::Camera* camera = manager._camera;
    // Converts the height left under the top HUD strip, a share of a 1280-high layout, into world
    // units, so the marker fits other screen sizes. Without a camera the top is taken as 7.2,
    // which puts the marker at 6.9.
    const float top =
        camera ? camera->ScreenToWorld({0, camera->screenSize.y * (1 - BoardScene::HudTopPixels / 1280)}).y
               : 7.2f;
    reflect.GetTransform().localPosition = {0, top - 0.3f};
    p.reflect = &reflect.GetTransform();
}

// Builds the touch area over the lower half of the view, its shade and the animated steering hint,
// and links it to the paddle.
TouchpadUI* BuildTouchpad(eng::Scene& scene, Platform& p, Manager& manager, eng::RenderSystem* render,
                          const eng::Assets* assets) {
    eng::Object& o = scene.CreateObject("Touchpad");
    o.layer = Layers::Touchpad;
    auto* touchpad = o.AddComponent<TouchpadUI>();
    touchpad->platform = &p;
    touchpad->camera = manager._camera;
    const eng::Bounds view = manager._camera ? manager._camera->ViewBounds() : eng::Bounds{{}, {5, 8.9f}};
    // The lower half of the screen, where the finger steers.
    const eng::Vec2 size{view.Size().x, view.Size().y / 2};
    // Centres the area in the lower half. For a view 10 wide and 17.8 high around the origin, the
    // size is 10 by 8.9 and the centre lies at y -4.45.
    o.GetTransform().localPosition = {view.center.x, view.Min().y + size.y / 2};
    touchpad->coll = o.AddComponent<eng::BoxCollider2D>();
    touchpad->coll->SetSize(size);
    // A trigger can be found by touch queries without pushing the ball or other bodies.
    touchpad->coll->SetTrigger(true);

    // Soft along its top edge: a hard one reads as a seam across the middle of the backdrop.
    const eng::Sprite* art = Find(render, "touchpad_shade");
    const eng::Sprite* white = render ? render->Atlas().Find("ui/white") : nullptr;
    eng::SpriteRenderer* shade =
        Sprite(scene, "Shade", &o.GetTransform(), art ? art : white, DrawOrders::Touchpad);
    // The plain white sprite is tinted dark to stand in for the missing art; the real art keeps
    // its own colours.
    if (!art) shade->color = eng::Color(0.02f, 0.04f, 0.1f, 0.45f);
    // Stretches the sprite to the touch area whatever its own size: one 2 units wide over an area
    // of 10 is scaled by 5. With neither sprite found there is no size to divide by, so the scale
    // is left alone.
    if (shade->sprite)
        shade->GetTransform().localScale = {size.x / shade->sprite->WorldSize().x,
                                            size.y / shade->sprite->WorldSize().y};
    touchpad->graphics.push_back(shade);

    eng::Object& anim = scene.CreateObject("Animations", &o.GetTransform());
    anim.GetTransform().localPosition = {0, -0.4f};
    // The ring and the finger hang under this object, which also carries the animator, so the hint
    // can be handled apart from the shade.
    touchpad->animations = &anim;
    eng::SpriteRenderer* ring =
        Sprite(scene, "Ring", &anim.GetTransform(), Find(render, "touchpad_ring"), DrawOrders::TouchpadRing);
    ring->blend = eng::BlendMode::Additive;
    eng::SpriteRenderer* finger =
        Sprite(scene, "Finger", &anim.GetTransform(), Find(render, "touchpad_finger"),
               DrawOrders::TouchpadFinger, {0, 0.45f});
    touchpad->graphics.push_back(ring);
    touchpad->graphics.push_back(finger);
    touchpad->animator = anim.AddComponent<eng::Animator>();
    touchpad->animator->SetController(AnimatorAssets::Load(assets, "Touchpad"));
    // Called after the collider, graphics and animator are in place, so that it works on a
    // complete touchpad.
    touchpad->NewGame();
    return touchpad;
}

}  // namespace

Platform* PaddleScene::Build(eng::Scene& scene, Manager& manager, eng::RenderSystem* render,
                             const eng::Assets* assets) {
    eng::Object& o = scene.CreateObject("Platform");
    o.tag = "Player";
    o.layer = Layers::Player;
    const eng::Camera* camera = manager._camera;
    // Without a camera the bottom edge is taken as -8.89, which puts the paddle at y -7.29.
    const float bottom = camera ? camera->ViewBounds().Min().y : -8.89f;
    o.GetTransform().localPosition = {0, bottom + BottomOffset};
    auto* body = o.AddComponent<eng::Rigidbody2D>();
    // A kinematic body is moved by code and is not pushed back by the balls that hit it.
    body->SetBodyType(eng::RigidbodyType2D::Kinematic);
    auto* p = o.AddComponent<Platform>();
    p->obj = &o;
    p->parent = &o.GetTransform();
    p->_camera = manager._camera;
    p->box = o.AddComponent<eng::BoxCollider2D>();
    p->box->SetMaterial(eng::PhysicsMaterial2D::Bouncy());
    // The table must be filled before ResetPlatform, so that the paddle has its width rows by
    // then.
    WidthTable(*p);

    BuildPieces(scene, *p, render);
    BuildGear(scene, *p, manager, render);
    BuildAimLine(scene, *p, manager);

    o.AddComponent<eng::AnimationEvents>();  // the gun clips call the paddle at their ends
    p->animator = o.AddComponent<eng::Animator>();
    p->animator->SetController(AnimatorAssets::Load(assets, "Paddle"));
    // Off at the start, so the gun clips do not drive the paddle's parts until the animator is
    // switched on.
    p->animator->SetEnabled(false);

    p->touchpad = BuildTouchpad(scene, *p, manager, render, assets);
    // Has to stay after the builders: a reset any earlier would meet parts not yet made.
    p->ResetPlatform();
    manager.platform = p;
    manager.touchpad = p->touchpad;
    return p;
}
