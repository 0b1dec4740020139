#include "game/scene/MusicScene.h"

#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/io/Assets.h"
#include "game/core/Manager.h"
#include "game/play/BallManager.h"
#include "game/scene/Wiring.h"

namespace {

std::shared_ptr<const eng::AudioClip> Clip(eng::AudioSystem& audio, const eng::Assets& assets,
                                           const std::string& file) {
    std::string error;
    auto clip = audio.Mixer().LoadClipFile(assets.PathOf(file), error);
    if (!clip) eng::Log::Warning("sound " + file + ": " + error);
    return clip;
}

}  // namespace

void MusicScene::Build(eng::Scene& scene, Manager& manager, BallManager* balls, const eng::Assets* assets) {
    eng::AudioSystem& audio = Wiring::Require(scene.GetSystem<eng::AudioSystem>(), "the audio system");
    const eng::Assets& data = Wiring::Require(assets, "the assets");
    eng::Object& loop = scene.CreateObject("GameplayLoop", &manager.GetTransform());
    manager.loop = loop.AddComponent<eng::AudioSource>();
    manager.loop->clip = Clip(audio, data, "music/gameplay.ogg");
    manager.loop->SetLoop(true);
    if (balls) {
        balls->playerClip = Clip(audio, data, "sounds/paddle_hit.wav");
        balls->wallClip = Clip(audio, data, "sounds/wall_hit.wav");
        balls->normalClip = Clip(audio, data, "sounds/block_hit.wav");
    }
}
