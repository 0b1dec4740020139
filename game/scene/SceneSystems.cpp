#include "game/scene/SceneSystems.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiSystem.h"
#include "game/scene/GameEnvironment.h"
#include "game/scene/ServiceTicker.h"

void SceneSystems::Add(eng::Scene& scene, const GameEnvironment& env) {
    eng::Input& input = scene.AddSystem<eng::Input>();
    scene.AddSystem<eng::UiSystem>(input);
    scene.AddSystem<eng::RenderSystem>(env.display);
    eng::AudioSettings audio;
    audio.silent = env.silent;
    // Every sound and track of the game is mono and nothing pans: a mono mix sounds the same
    // and holds half the decoded samples.
    audio.outputChannels = 1;
    scene.AddSystem<eng::AudioSystem>(scene, audio);
    if (env.services) scene.AddSystem<ServiceTicker>(*env.services, scene.time);
    scene.AddSystem<eng::AnimationSystem>(scene);
    scene.AddSystem<eng::PhysicsWorld>(scene);
}
