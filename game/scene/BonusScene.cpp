/*
 * Creates the one Bonus component, hands it the assets, resources and templates holder already
 * stored in the Manager, and registers it there last; those three must therefore be set
 * beforehand, while a missing renderer merely leaves the atlas null.
 */
#include "game/scene/BonusScene.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderSystem.h"
#include "game/core/Manager.h"
#include "game/play/Bonus.h"
#include "game/scene/Layers.h"
#include "game/scene/SceneSounds.h"

void BonusScene::Build(eng::Scene& scene, Manager& manager, eng::RenderSystem* render,
                       const eng::Assets* assets) {
    auto* bonus = scene.CreateObject("Bonus").AddComponent<Bonus>();
    bonus->assets = manager.assets;
    bonus->resources = manager.resources;
    bonus->atlas = render ? &render->Atlas() : nullptr;
    bonus->templatesParent = manager.templatesParent;
    bonus->layer = Layers::Bonus;
    bonus->posetiveClip = LoadSound(scene, assets, "bonus_positive");
    bonus->negativeClip = LoadSound(scene, assets, "bonus_negative");
    manager.bonus = bonus;
}
