/*
 * Dresses one template crystal with its picture, glow and sound, then makes Count crystals from it
 * for the manager's list. The template gets its looks before the first of them is made, so none
 * starts out half dressed.
 */
#include "game/scene/CrystalScene.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Crystall.h"
#include "game/core/Manager.h"
#include "game/play/Simple2DAnimatorLibrary.h"
#include "game/scene/DrawOrders.h"
#include "game/scene/Layers.h"
#include "game/scene/SceneSounds.h"

void CrystalScene::Build(eng::Scene& scene, Manager& manager, eng::RenderSystem* render,
                         const eng::Assets* assets) {
    Crystall* t = Crystall::Build(scene, "Crystall", Layers::Crystal, Radius);
    t->GetTransform().SetParent(manager.templatesParent, false);
    t->picture->sprite = render ? render->Atlas().Find("crystal") : nullptr;
    t->picture->sortingOrder = DrawOrders::Crystal;
    // With no animation library the glow stays null and the build goes on.
    t->glow = manager.animations ? manager.animations->Find("crystallGlow") : nullptr;
    t->clip = LoadSound(scene, assets, "bonus_positive");
    manager.crystallTemplate = t;
    // Emptied first, so a second build leaves Count entries, not twice as many.
    manager.crystalls.clear();
    for (int i = 0; i < Count; ++i) {
        Crystall* c = Crystall::Instantiate(*t, nullptr);
        c->GetObject().name = "Crystall[" + std::to_string(i) + "]";
        manager.crystalls.push_back(c);
    }
}
