/*
 * Makes the looping gameplay music source under the manager and, when there is a BallManager,
 * gives it the clips for paddle, wall and block hits.
 */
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
#include "game/scene/SceneSounds.h"
#include "game/scene/Wiring.h"

namespace {}  // namespace

void MusicScene::Build(eng::Scene& scene, Manager& manager, BallManager* balls, const eng::Assets* assets) {
    Wiring::Require(scene.GetSystem<eng::AudioSystem>(), "the audio system");
    const eng::Assets& data = Wiring::Require(assets, "the assets");
    eng::Object& loop = scene.CreateObject("GameplayLoop", &manager.GetTransform());
    manager.loop = loop.AddComponent<eng::AudioSource>();
    manager.loop->clip = LoadSoundFile(scene, &data, "music/gameplay.ogg");
    manager.loop->SetLoop(true);
    // The ball manager is optional: with null the music is still set up and the hit clips are
    // skipped. Nothing here asks the loop to play.
    if (balls) {
        balls->playerClip = LoadSound(scene, &data, "paddle_hit");
        balls->wallClip = LoadSound(scene, &data, "wall_hit");
        balls->normalClip = LoadSound(scene, &data, "block_hit");
    }
}
