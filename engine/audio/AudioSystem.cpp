/*
 * Builds the mixer from the settings and feeds it the scene's unscaled frame time.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/core/Scene.h"

namespace eng {

AudioSystem::AudioSystem(Scene& scene, const AudioSettings& settings) : scene_(scene), mixer_(settings) {}

void AudioSystem::EndFrame() { mixer_.Advance(scene_.time.unscaledDeltaTime); }

}  // namespace eng
