/*
 * Shows a warning border that hides itself. Open activates the object, which starts "IN"; Exit
 * only raises "OUT", and the EndAnim event does the hiding, so Bind has to connect the events
 * first.
 */
#include "game/core/DangerAnimBord.h"

#include "engine/anim/AnimationEvents.h"
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "game/ui/SoundManager.h"

void DangerAnimBord::Open() {
    if (!obj || obj->ActiveSelf()) return;
    obj->GetTransform().localScale = {1, 1};
    obj->SetActive(true);
}

void DangerAnimBord::OnEnable() { animator->Play("IN"); }

void DangerAnimBord::Exit() { animator->SetBool("OUT", true); }

void DangerAnimBord::Play() { SoundManager::Play(clip); }

void DangerAnimBord::EndAnim() {
    obj->SetActive(false);
    // Lowered again so that the next showing does not play straight out.
    animator->SetBool("OUT", false);
}

void DangerAnimBord::Bind(eng::AnimationEvents& events) {
    events.Add("Play", [this] { Play(); });
    events.Add("EndAnim", [this] { EndAnim(); });
}
