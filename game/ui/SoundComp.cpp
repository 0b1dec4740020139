/*
 * Makes the pool's players in code: Build creates a switched-off object with its source attached
 * and both pointers filled in, and Instantiate reuses Build and copies just the loop flag, as clip
 * and volume are set at each play.
 */
#include "game/ui/SoundComp.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

SoundComp* SoundComp::Build(eng::Scene& scene, eng::Transform* parent) {
    eng::Object& o = scene.CreateObject("SoundComp", parent);
    auto* comp = o.AddComponent<SoundComp>();
    comp->obj = &o;
    comp->source = o.AddComponent<eng::AudioSource>();
    o.SetActive(false);
    return comp;
}

SoundComp* SoundComp::Instantiate(const SoundComp& original, eng::Transform* parent) {
    SoundComp* copy = Build(original.GetScene(), parent);
    copy->source->SetLoop(original.source->Loop());
    return copy;
}
