#pragma once
// The one door for sound effects: every one-shot of the game goes through Play, which takes a
// free player of the pool (or makes one when all are busy; the pool never shrinks) and plays the
// clip at the sound volume of the settings. A player is released by MyUpdate on the scaled
// clock, so while the game is paused no player comes free.
//
// It also keeps the packaged sound effects by name, for the data that names its sounds (block
// and item templates): they are looked up when the data is read, never while playing.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"

namespace eng {
class AudioClip;
class Transform;
}  // namespace eng
class SoundComp;

class SoundManager : public eng::Component {
public:
    using Clip = std::shared_ptr<const eng::AudioClip>;

    static inline SoundManager* inst = nullptr;

    eng::Transform* parent = nullptr;              // where new players are made
    const SoundComp* soundComp = nullptr;          // the template of a player
    std::vector<SoundComp*> comps;                 // the pool, empty at start
    std::unordered_map<std::string, Clip> sounds;  // packaged effects by name

    void Init() { inst = this; }
    // Nothing for a null clip or without a sound manager (tools, bare fixtures).
    static void Play(const Clip& clip, bool ignoreListenerPause = false);
    // Every player lets go of its clip.
    static void Clear();
    // A packaged effect by name; none when there is no such sound.
    static Clip Find(const std::string& name);
    void MyUpdate();

    int Busy() const;

private:
    SoundComp* Take();
};
