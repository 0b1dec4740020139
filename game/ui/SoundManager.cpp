/*
 * Plays one-shot effects through a pool in which an object's active flag is the mark of being
 * taken. Play gets a player from Take, fills it in and switches it on; MyUpdate counts its time
 * down and switches it off again. The static calls go through inst and do nothing until Init has
 * set it.
 */
#include "game/ui/SoundManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "game/ui/Settings.h"
#include "game/ui/SoundComp.h"

namespace {
// A player stays taken this long past the end of its clip.
constexpr float Tail = 2;
}  // namespace

void SoundManager::Play(const Clip& clip, bool ignoreListenerPause) {
    if (!clip || !inst) return;
    SoundComp* comp = inst->Take();
    if (!comp) return;
    comp->source->SetVolume(Settings::soundValue);
    // Switching the object on is what claims the player; without it the next Take would hand out
    // the same one.
    comp->obj->SetActive(true);
    // A clip of 1.5 seconds keeps its player for 3.5.
    comp->time = clip->Length() + Tail;
    comp->source->clip = clip;
    comp->source->SetIgnoreListenerPause(ignoreListenerPause);
    comp->source->Play();
}

SoundComp* SoundManager::Take() {
    for (SoundComp* c : comps)
        if (!c->obj->ActiveSelf()) return c;
    if (!soundComp) return nullptr;
    comps.push_back(SoundComp::Instantiate(*soundComp, parent));
    return comps.back();
}

void SoundManager::Clear() {
    if (!inst) return;
    // The players stay active and their times run on, so they still return to the pool through
    // MyUpdate.
    for (SoundComp* c : inst->comps) c->source->clip = nullptr;
}

SoundManager::Clip SoundManager::Find(const std::string& name) {
    if (!inst) return nullptr;
    const auto found = inst->sounds.find(name);
    return found == inst->sounds.end() ? nullptr : found->second;
}

void SoundManager::MyUpdate() {
    const float dt = GetScene().time.deltaTime;
    for (SoundComp* c : comps) {
        if (!c->obj->ActiveSelf()) continue;
        c->time -= dt;
        if (c->time < 0) {
            c->source->clip = nullptr;
            c->obj->SetActive(false);
        }
    }
}

int SoundManager::Busy() const {
    int n = 0;
    for (const SoundComp* c : comps) n += c->obj->ActiveSelf() ? 1 : 0;
    return n;
}
