/*
 * Keeps the blocks in one list and reuses them by their active state, with no separate free list.
 * Add takes a free block, or copies a template when all are busy, and launches it; MyUpdate then
 * drives those in use. Init has to run first, as it publishes the manager and fills the list.
 */
#include "game/boss/SwarmManager.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "game/boss/SwarmBlock.h"
#include "game/boss/SwarmBullet.h"
#include "game/core/Manager.h"
#include "game/ui/SoundManager.h"

void SwarmManager::Init(std::size_t reserve) {
    use = this;
    // Eight spare places let a few later copies join without moving the list.
    list.reserve(swarms.size() + reserve + 8);
    for (const SwarmBlock* t : swarms) list.push_back(SwarmBlock::Instantiate(*t));
    // Cycles through the templates: 4 of them and a reserve of 6 add 0, 1, 2, 3, 0, 1. The check
    // for none also guards the remainder.
    for (std::size_t i = 0; i < reserve && !swarms.empty(); ++i)
        list.push_back(SwarmBlock::Instantiate(*swarms[i % swarms.size()]));
}

// Falls back on a random template when the type has none; null only if there are no templates.
const SwarmBlock* SwarmManager::TemplateOf(SwarmType type) const {
    for (const SwarmBlock* t : swarms)
        if (t->type == type) return t;
    if (swarms.empty()) return nullptr;
    return swarms[static_cast<std::size_t>(GetScene().random.Range(0, static_cast<int>(swarms.size())))];
}

SwarmBlock* SwarmManager::Copy(SwarmType type) {
    const SwarmBlock* t = TemplateOf(type);
    if (!t) return nullptr;
    list.push_back(SwarmBlock::Instantiate(*t));
    return list.back();
}

SwarmBlock* SwarmManager::Take(SwarmType type) {
    // The first free block of the colour asked for; else any free one, picked at random.
    int free = 0;
    for (SwarmBlock* s : list) {
        if (s->InUse()) continue;
        if (s->type == type) return s;
        ++free;
    }
    // Grows the pool only when every block is flying.
    if (free == 0) return Copy(type);
    int k = GetScene().random.Range(0, free);
    for (SwarmBlock* s : list)
        if (!s->InUse() && k-- == 0) return s;
    return nullptr;
}

SwarmBlock* SwarmManager::Add(eng::Vec2 start, eng::Transform* end, SwarmType type, int inver) {
    SwarmBlock* s = Take(type);
    if (!s) return nullptr;
    s->Launch(*this, start, end, inver);
    SoundManager::Play(clip);
    return s;
}

void SwarmManager::MyUpdate() {
    // Outside play the blocks hang where they are; their shots fly on.
    if (!Manager::InGame) return;
    for (SwarmBlock* s : list)
        if (s->InUse()) s->MyUpdate();
}

void SwarmManager::Clear() {
    for (SwarmBlock* s : list) s->GetObject().SetActive(false);
    // A shot of the last level has no business in the next one.
    for (SwarmBullet* b : bullets.items) b->Destroy();
}

void SwarmManager::RemoveSwarm() {
    // Blocks that are off ignore the call, and the others only switch off, so the list stays
    // unchanged during the loop.
    for (SwarmBlock* s : list) s->RemoveSwarm(nullptr);
}

void SwarmManager::Remove(SwarmBlock& swarm) { swarm.GetObject().SetActive(false); }

int SwarmManager::InFlight() const {
    int n = 0;
    for (const SwarmBlock* s : list) n += s->InUse() ? 1 : 0;
    return n;
}
