/*
 * Starts the rise or fall of a dome; when lowering, the object stays active so its clip can play,
 * and hiding it is left to the owner.
 */
#include "game/play/DomeActivation.h"

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "game/ui/SoundManager.h"

void SetDomeActive(eng::Object& o, eng::Animator* animator, const std::shared_ptr<const eng::AudioClip>& clip,
                   int value) {
    if (value == 1) {
        o.SetActive(true);
        if (animator) {
            // Clears the flag an earlier lowering left set.
            animator->SetBool("Stop", false);
            animator->Play("IN");
        }
        SoundManager::Play(clip);
    } else if (animator) {
        animator->SetBool("Stop", true);
    }
}
