/*
 * Assembles the boss fight around one BossManager: its templates, the points where bosses stand,
 * overlays, sounds, and the stone, rocket and plasma originals. Build registers the manager first,
 * then fills it step by step, taking the camera, atlas, clips and templates holder from the
 * Manager, which must already carry them. Missing art or audio mostly leaves a field null or a
 * list shorter instead of stopping the build. Work that waits for the fight is left behind as
 * callbacks, which hold on to the scene, the Manager and the assets, so those must outlive the
 * BossManager.
 */
#include "game/scene/BossScene.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/io/Assets.h"
#include "engine/io/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "game/boss/BossField.h"
#include "game/boss/BossManager.h"
#include "game/boss/BossStone.h"
#include "game/core/BossType.h"
#include "game/core/EnumNames.h"
#include "game/core/Manager.h"
#include "game/play/EffectPool.h"
#include "game/play/Simple2DAnimatorLibrary.h"
#include "game/scene/BoardScene.h"
#include "game/scene/DrawOrders.h"
#include "game/scene/Layers.h"
#include "game/scene/SceneSounds.h"
#include "game/scene/WeaponsScene.h"

namespace {

constexpr std::size_t RocketsReserved = 10;  // the busiest fights have about this many in the air
constexpr float FieldThickness = 0.25f;

// Looked up by name later in Build; a name without a clip is skipped, so the resulting list holds
// no null entries.
const char* const SmallExplosions[] = {"bigExpl", "blockDestroy"};

// Empties the list before anything else, so an early return leaves a manager without bosses rather
// than with old ones, and a second call does not double them.
void LoadTemplates(BossManager& m, const eng::Assets* assets, const eng::Resources* resources) {
    m.bosses.clear();
    if (!resources || !assets) return;
    // The index file is checked first, so a build without any boss data gives one clear warning
    // instead of a count of zero at the end.
    if (!assets->Exists(std::string("Boss/") + eng::Resources::IndexName)) {
        eng::Log::Warning("BossManager: no \"Boss\" templates; boss levels will have no boss");
        return;
    }
    for (const eng::JsonResource& r : resources->LoadAllJson("Boss")) {
        std::string why;
        std::optional<BossTemplate> t = BossTemplate::Read(r.name, r.json, why);
        // One bad template costs only that boss: the reason filled in by Read is logged and the
        // loop goes on to the next file.
        if (!t) {
            eng::Log::Error("Boss template " + r.name + " left out: " + why);
            continue;
        }
        m.bosses.push_back(std::move(*t));
    }
    // The eleventh boss is not the boss of any level: it comes when the tenth dies.
    m.final = m.Template(static_cast<int>(BossType::boss_11));
    // Compares with the number of named boss types, so a rejected or absent file is reported here
    // once more as a total. It is only a warning; the bosses that did load stay usable.
    if (m.bosses.size() != EnumNames<BossType>::names.size())
        eng::Log::Warning("Boss templates: " + std::to_string(m.bosses.size()) + " of " +
                          std::to_string(EnumNames<BossType>::names.size()) + " loaded");
}

// Makes an inactive sprite that covers the camera's view and reaches 5% past each edge. The view's
// centre is used as a local position, which is right only while the parent stays at the origin,
// unscaled, as Build leaves it.
eng::SpriteRenderer* FullScreen(eng::Scene& scene, eng::Transform& under, const char* name,
                                const eng::Sprite* white, const eng::Camera* camera) {
    eng::Object& o = scene.CreateObject(name, &under);
    auto* sr = o.AddComponent<eng::SpriteRenderer>();
    sr->sprite = white;
    sr->sortingOrder = DrawOrders::BossWhiteOut;
    const eng::Bounds view = camera ? camera->ViewBounds() : eng::Bounds{{0, 0}, {10, 18}};
    o.GetTransform().localPosition = view.center;
    // Scale is the wanted size over the sprite's own size: a view 10 wide and a sprite 2 wide give
    // 10 * 1.1 / 2 = 5.5. Without a sprite there is nothing to divide by, so the scale is left
    // alone.
    if (white)
        o.GetTransform().localScale = {view.Size().x * 1.1f / white->WorldSize().x,
                                       view.Size().y * 1.1f / white->WorldSize().y};
    o.SetActive(false);
    return sr;
}

}  // namespace

BossManager* BossScene::Build(eng::Scene& scene, const GameEnvironment& env, Manager& manager,
                              eng::RenderSystem* render, DangerAnimBord* bord, const eng::Sprite* white) {
    eng::Object& o = scene.CreateObject("BossManager");
    auto* m = o.AddComponent<BossManager>();
    manager.bossManager = m;
    m->layer = Layers::Boss;
    m->sortingOrder = DrawOrders::BossBase;
    m->bord = bord;
    m->atlas = manager.atlas;
    m->animations = manager.animations;
    LoadTemplates(*m, env.assets, env.resources);

    const eng::Camera* camera = manager._camera;
    const eng::Bounds view = camera ? camera->ViewBounds() : eng::Bounds{{0, 0}, {10, 18}};
    // Converts the HUD panel's height from reference pixels to world units. For a view from -9 to
    // 9, 120 * 18 / 1280 is 1.69, so the field's top is at about 7.31 and the boss stands 3.4
    // lower, at about 3.91.
    const float fieldTop = view.Max().y - BoardScene::HudTopPixels * view.Size().y / 1280;
    eng::Object& center = scene.CreateObject("BossCenter", &o.GetTransform());
    center.GetTransform().localPosition = {0, fieldTop - CenterBelowTop};
    m->center = &center.GetTransform();
    eng::Object& bottom = scene.CreateObject("BossBottom", &o.GetTransform());
    // A point 35% of the way up the view: for a view from -9 to 9 that is -9 + 6.3 = -2.7.
    bottom.GetTransform().localPosition = {0, view.Min().y + view.Size().y * 0.35f};
    m->bottom = &bottom.GetTransform();

    m->dieHover = FullScreen(scene, o.GetTransform(), "DieHover", white, camera);

    // The third boss's field: a barrier across the whole field that balls bounce off.
    eng::Object& fieldObject = scene.CreateObject("BossField");
    fieldObject.layer = Layers::Boss;
    auto* field = fieldObject.AddComponent<BossField>();
    // The barrier's sprite, collider and script all share one object, so switching that object off
    // removes the picture and the collision together.
    field->obj = &fieldObject;
    field->parent = &fieldObject.GetTransform();
    field->based = fieldObject.AddComponent<eng::SpriteRenderer>();
    field->based->sprite = render ? render->Atlas().Find("boss_field") : nullptr;
    field->based->blend = eng::BlendMode::Additive;
    field->based->sortingOrder = DrawOrders::BossField;
    // Only the width is stretched to the view; the height keeps the sprite's own size. A sprite 4
    // wide in a view 10 wide is scaled by 2.5.
    if (field->based->sprite)
        fieldObject.GetTransform().localScale = {view.Size().x / field->based->sprite->WorldSize().x, 1};
    auto* barrier = fieldObject.AddComponent<eng::BoxCollider2D>();
    // The size is in local units, before the object's scale. With a sprite, its own width is given
    // and the scale above stretches it to the view; without one the scale is still 1, so the
    // view's width is given directly. Using the view's width in both cases would scale it twice.
    barrier->SetSize(
        {field->based->sprite ? field->based->sprite->WorldSize().x : view.Size().x, FieldThickness});
    field->coll = barrier;
    fieldObject.SetActive(false);
    m->bossField = field;
    eng::Object& glow = scene.CreateObject("Glow", &o.GetTransform());
    m->glow = glow.AddComponent<eng::SpriteRenderer>();
    m->glow->sprite = render ? render->Atlas().Find("boss_glow") : nullptr;
    m->glow->blend = eng::BlendMode::Additive;
    m->glow->sortingOrder = DrawOrders::BossGlow;
    glow.SetActive(false);

    // The effect pool is used here without a check, so it must already be set on the Manager
    // whenever there are clips.
    if (const Simple2DAnimatorLibrary* clips = manager.animations) {
        manager.effectPool->gumIN = clips->Find("gumIN");
        manager.effectPool->gumOUT = clips->Find("gumOUT");
        m->bigBoom = clips->Find("bigExpl");
        m->rocketBlob = clips->Find("sparkHit");
        m->muzzleFlash = clips->Find("gunMuzzle");
        m->fireFlash = clips->Find("bossFireFlash");
        for (const char* name : SmallExplosions)
            if (const Simple2DAnimatorController* c = clips->Find(name)) m->deads.push_back(c);
    }

    eng::AudioSystem* audio = scene.GetSystem<eng::AudioSystem>();
    // Without an audio system or assets, the loop, the sources, the clips and the loader stay
    // unset.
    if (audio && env.assets) {
        eng::Object& loop = scene.CreateObject("BossLoop", &o.GetTransform());
        m->loop = loop.AddComponent<eng::AudioSource>();
        // Decoded when the first boss level is set up: most runs never hear it.
        const eng::Assets* assets = env.assets;
        m->loadLoop = [&scene, assets] { return LoadSoundFile(scene, assets, "music/boss.ogg"); };
        m->loop->SetLoop(true);
        m->source = scene.CreateObject("BossSounds", &o.GetTransform()).AddComponent<eng::AudioSource>();
        m->dieClip = LoadSound(scene, env.assets, "boss_die");
        m->previewClip = LoadSound(scene, env.assets, "rocket_fly");
        // Sounds that fail to load are left out, so the list can be shorter than three but has no
        // empty entries.
        for (const char* name : {"boss_burst1", "boss_burst2", "blast"})
            if (auto clip = LoadSound(scene, env.assets, name)) m->expl.push_back(clip);
    }
    // The stone template: three rock looks, a fiery trail, a flash at its birth.
    BossStone* stone = BossStone::Build(scene, Layers::Bullet);
    // The stone goes under the templates holder with the others, and its local transform is kept
    // as it was built.
    stone->GetTransform().SetParent(manager.templatesParent, false);
    // Looks for boss_stone_0 to boss_stone_2 and keeps those found; the list may end up short or
    // empty, but holds no nulls.
    if (render)
        for (int i = 0; i < 3; ++i)
            if (const eng::Sprite* s = render->Atlas().Find("boss_stone_" + std::to_string(i)))
                stone->spritesBody.push_back(s);
    stone->glow->sprite = render ? render->Atlas().Find("boss_glow") : nullptr;
    stone->glow->GetTransform().localScale = {0.6f, 0.6f};
    stone->trail->sprite = render ? render->Atlas().Find("ball_trail") : nullptr;
    stone->trail->blend = eng::BlendMode::Additive;
    // The trail runs from orange at 80% opacity to a redder tone at zero, so its end fades out
    // instead of being cut off.
    stone->trail->colorGradient =
        eng::Gradient::TwoColor(eng::Color(1, 0.6f, 0.2f, 0.8f), eng::Color(1, 0.3f, 0.1f, 0));
    stone->controller = manager.animations ? manager.animations->Find("blockDestroy") : nullptr;
    if (audio && env.assets) {
        stone->toDeath = LoadSound(scene, env.assets, "boss_burst2");
        stone->toFly = LoadSound(scene, env.assets, "stone_fly");
    }
    m->bossStone = stone;
    // The rockets and plasma shots the bosses launch; reserved so a volley never allocates.
    const RocketTemplates rockets =
        WeaponsScene::BuildRockets(scene, manager, &m->flight, render, env.assets);
    // The originals are assigned before Reserve is called, since the pools' copies are made from
    // them.
    m->rockets.original = rockets.rocket;
    m->plasmas.original = rockets.plasma;
    m->rocketsReserved = RocketsReserved;
    m->rockets.Reserve(RocketsReserved);
    m->plasmas.Reserve(RocketsReserved);
    if (audio && env.assets) {
        const eng::Assets* assets = env.assets;
        // Lets the manager ask for a clip by name during the fight. Without audio the callback
        // stays empty, so it has to be tested before it is called.
        m->loadClip = [&scene, assets](const std::string& name) { return LoadSound(scene, assets, name); };
    }

    const eng::Assets* assets = env.assets;
    // Nothing is built now: each call makes a laser under the transform the caller passes in. The
    // scene and the Manager are captured by reference, the renderer and the assets as pointers
    // that may be null.
    m->makeLaser = [&scene, &manager, render, assets](eng::Transform& under) {
        return WeaponsScene::MakeLaser(scene, manager, render, assets, under, true);
    };
    Manager* flow = &manager;
    m->winMenuOpen = [flow] { flow->OpenWinMenu(); };
    return m;
}
