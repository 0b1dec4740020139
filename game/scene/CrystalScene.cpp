#include "game/scene/CrystalScene.h"

#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/io/Assets.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Crystall.h"
#include "game/core/Manager.h"
#include "game/play/Simple2DAnimatorLibrary.h"
#include "game/scene/DrawOrders.h"
#include "game/scene/Layers.h"

namespace {

std::shared_ptr<const eng::AudioClip> CollectClip(eng::Scene& scene, const eng::Assets* assets) {
    eng::AudioSystem* audio = scene.GetSystem<eng::AudioSystem>();
    if (!audio || !assets) return nullptr;
    std::string error;
    auto clip = audio->Mixer().LoadClipFile(assets->PathOf("sounds/bonus_positive.wav"), error);
    if (!clip) eng::Log::Warning("sound sounds/bonus_positive.wav: " + error);
    return clip;
}

}  // namespace

void CrystalScene::Build(eng::Scene& scene, Manager& manager, eng::RenderSystem* render,
                         const eng::Assets* assets) {
    Crystall* t = Crystall::Build(scene, "Crystall", Layers::Crystal, Radius);
    t->GetTransform().SetParent(manager.templatesParent, false);
    t->picture->sprite = render ? render->Atlas().Find("crystal") : nullptr;
    t->picture->sortingOrder = DrawOrders::Crystal;
    t->glow = manager.animations ? manager.animations->Find("crystallGlow") : nullptr;
    t->clip = CollectClip(scene, assets);
    manager.crystallTemplate = t;
    manager.crystalls.clear();
    for (int i = 0; i < Count; ++i) {
        Crystall* c = Crystall::Instantiate(*t, nullptr);
        c->GetObject().name = "Crystall[" + std::to_string(i) + "]";
        manager.crystalls.push_back(c);
    }
}
