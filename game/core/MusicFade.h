#pragma once
// The fade of a music loop, shared by the gameplay music, the menu music and the boss music: in
// from silence to the music volume of the settings, or out to silence and stopped, at a rate per second of
// unscaled time (a paused or slowed game still fades its music). Started as a routine of the
// component that owns the loop; the loop and the scene outlive it.
#include "engine/core/Routine.h"

namespace eng {
class AudioSource;
class Scene;
}  // namespace eng

namespace MusicFade {

eng::Routine In(eng::AudioSource* loop, eng::Scene* scene, float rate);
eng::Routine Out(eng::AudioSource* loop, eng::Scene* scene, float rate);

}  // namespace MusicFade
