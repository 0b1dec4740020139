/*
 * Plays the event's sound and opens its panel through the instance that Init published, so callers
 * need no pointer to it.
 */
#include "game/ui/GMEvent.h"

#include "game/ui/GMEventComp.h"
#include "game/ui/SoundManager.h"

void GMEvent::Init() { use = this; }

void GMEvent::Add(std::string_view str, const eng::Sprite* ico, std::function<void()> callback, bool isBoss) {
    if (!use || !use->comp) {
        if (callback) callback();
        return;
    }
    SoundManager::Play(use->clip, true);
    use->comp->Open(str, ico, std::move(callback), isBoss);
}
