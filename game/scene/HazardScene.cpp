/*
 * Gathers the art, sounds and animation that turrets, their bullets and their vortices share, and
 * hands them to the game manager. Sprites are looked up by name in the render system, animation
 * clips come from the manager, and sounds are loaded from the assets. The results go into one
 * TurelLooks and into two template objects, a vortex and a bullet, both parented under the
 * manager's templates holder, so that holder has to exist beforehand.
 */
#include "game/scene/HazardScene.h"

#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Manager.h"
#include "game/play/Simple2DAnimatorLibrary.h"
#include "game/play/TurelBullet.h"
#include "game/play/TurelLooks.h"
#include "game/play/Vortex.h"
#include "game/scene/AnimatorAssets.h"
#include "game/scene/DrawOrders.h"
#include "game/scene/Layers.h"
#include "game/scene/SceneSounds.h"
#include "game/scene/SceneSprites.h"

namespace {

const eng::Sprite* Find(eng::RenderSystem* render, const std::string& name) {
    return SceneSprites::Find(render, name, "HazardScene");
}

const Simple2DAnimatorController* Clip(const Manager& m, const char* name) {
    return SceneSprites::Clip(m, name, "HazardScene");
}

// The looks live as long as the scene: the manager and every turret point at them.
class TurelLooksHolder : public eng::Component {
public:
    TurelLooks looks;
};

}  // namespace

void HazardScene::Build(eng::Scene& scene, Manager& manager, eng::RenderSystem* render,
                        const eng::Assets* assets) {
    eng::Object& holder = scene.CreateObject("TurelLooks");
    // A reference into the component, not a copy: everything written below lands in the object
    // whose address the manager receives.
    TurelLooks& looks = holder.AddComponent<TurelLooksHolder>()->looks;
    // The order is the index order of looks.body and looks.gun, and there must be at least
    // KindCount names. For k = 1 the loop asks for "turel_vortex_body" and "turel_vortex_barrel".
    const char* kinds[] = {"gun", "vortex", "generator"};
    for (int k = 0; k < TurelLooks::KindCount; ++k) {
        looks.body[k] = Find(render, "turel_" + std::string(kinds[k]) + "_body");
        looks.gun[k] = Find(render, "turel_" + std::string(kinds[k]) + "_barrel");
    }
    looks.flash = Find(render, "turel_flash");
    looks.lamp = Find(render, "turel_lamp");
    looks.crack = {Find(render, "turel_crack1"), Find(render, "turel_crack2")};
    looks.animator = AnimatorAssets::Load(assets, "Turel");
    looks.dead = Clip(manager, "bigExpl");
    // Each sound is stored beside its name, so it can be picked by that name later.
    for (const char* name : {"turel_shot", "turel_explosion"})
        looks.clips.emplace_back(name, LoadSound(scene, assets, name));

    Vortex* vortex = Vortex::Build(scene, Layers::Vortex, VortexRadius);
    vortex->GetTransform().SetParent(manager.templatesParent, false);
    vortex->inClip = LoadSound(scene, assets, "vortex_in");
    vortex->outClip = LoadSound(scene, assets, "vortex_out");
    vortex->controller = Clip(manager, "vortexSwirl");
    vortex->dead = Clip(manager, "vortexCollapse");
    vortex->born = Clip(manager, "blockBorn");
    vortex->drop = Clip(manager, "vortexDrop");
    vortex->spriteRenderer->sortingOrder = DrawOrders::Vortex;
    looks.vortex = vortex;
    manager.turelLooks = &looks;

    TurelBullet* bullet = TurelBullet::Build(scene, Layers::Bullet);
    bullet->GetTransform().SetParent(manager.templatesParent, false);
    bullet->turel = Find(render, "turel_bullet");
    bullet->vortex = Find(render, "turel_bullet_vortex");
    manager.turelBullet = bullet;
    // A level holds a handful of turrets; room for their bullets up front spares the frame loop.
    manager.turelBullets.reserve(32);
}
