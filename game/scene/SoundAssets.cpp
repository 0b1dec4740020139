/*
 * Turns the name of a packaged file into a clip by way of the audio system's mixer, answering with
 * null when that cannot be done.
 */
#include "game/scene/SoundAssets.h"

#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/io/Assets.h"

std::shared_ptr<const eng::AudioClip> SoundAssets::Load(eng::Scene& scene, const eng::Assets* assets,
                                                        const char* file) {
    eng::AudioSystem* audio = scene.GetSystem<eng::AudioSystem>();
    // Returns without a log line; only a failed load below is reported.
    if (!audio || !assets) return nullptr;
    std::string error;
    auto clip = audio->Mixer().LoadClipFile(assets->PathOf(file), error);
    if (!clip) eng::Log::Warning(std::string("sound ") + file + ": " + error);
    return clip;
}
