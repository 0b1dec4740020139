/*
 * Finds sounds by name, preferring a copy the sound manager already holds to reading the file, and
 * hands them out as shared pointers that may be null.
 */
#include "game/scene/SceneSounds.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/io/Assets.h"
#include "game/ui/SoundManager.h"

std::shared_ptr<const eng::AudioClip> LoadSound(eng::Scene& scene, const eng::Assets* assets,
                                                const std::string& name) {
    // The packaged effects are loaded once, by the sound manager; only a sound outside its list
    // is read here.
    if (auto known = SoundManager::Find(name)) return known;
    return LoadSoundFile(scene, assets, "sounds/" + name + ".wav");
}

std::shared_ptr<const eng::AudioClip> LoadSoundFile(eng::Scene& scene, const eng::Assets* assets,
                                                    const std::string& file) {
    eng::AudioSystem* audio = scene.GetSystem<eng::AudioSystem>();
    // Without audio or assets the result is null and nothing is logged; the warning below is for a
    // file that failed to load.
    if (!audio || !assets) return nullptr;
    std::string error;
    auto clip = audio->Mixer().LoadClipFile(assets->PathOf(file), error);
    if (!clip) eng::Log::Warning("sound " + file + ": " + error);
    return clip;
}
