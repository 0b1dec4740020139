#pragma once
// One pooled player of the sound manager: an object with its own audio source, on while its
// sound plays and for two seconds after, off (and free for the next sound) once its time is up.
#include "engine/core/Component.h"

namespace eng {
class AudioSource;
class Object;
class Transform;
}  // namespace eng

class SoundComp : public eng::Component {
public:
    eng::Object* obj = nullptr;
    eng::AudioSource* source = nullptr;
    float time = 0;  // seconds left before the player goes back to the pool

    // An inactive player; the template of the pool and every copy of it.
    static SoundComp* Build(eng::Scene& scene, eng::Transform* parent);
    // An inactive copy of `original` under `parent`.
    static SoundComp* Instantiate(const SoundComp& original, eng::Transform* parent);
};
