/*
 * Plays one clip at a time by moving a frame index and writing that frame's sprite to the
 * renderer. While enabled, the player is listed with the manager, whose Step call drives the
 * clock, the listener calls and the clip changes. A play request only selects a clip and shows its
 * first frame. The two last-played keys filter repeated requests, and the next flag marks a clip
 * that hands back to the one before it.
 */
#include "game/play/Simple2DAnimator.h"

#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "game/play/ISimple2DAnimator.h"
#include "game/play/Simple2DAnimatorController.h"
#include "game/play/Simple2DAnimatorManager.h"

void Simple2DAnimator::OnEnable() {
    // The listener and renderer are looked up once, on the first enable; the manager is read again
    // on each one.
    if (!init) {
        for (auto& c : GetObject().Components())
            if (auto* l = dynamic_cast<ISimple2DAnimator*>(c.get())) {
                iSimple = l;
                break;
            }
        spriteRenderer = GetObject().GetComponent<eng::SpriteRenderer>();
        init = true;
    }
    manager = Simple2DAnimatorManager::_inst;
    if (manager) manager->Add(this);
    lastKey = -1;
    isPlay = playOnStart;
}

void Simple2DAnimator::OnDisable() {
    if (manager) manager->Remove(this);
}

int Simple2DAnimator::GetAnimationID(const std::string& id) const {
    if (!controller) return -1;
    const auto& clips = controller->animatorData.animatoins;
    for (size_t k = 0; k < clips.size(); ++k)
        if (clips[k].nameID == id) return static_cast<int>(k);
    return -1;
}

void Simple2DAnimator::Start(int clip) {
    anim = clip;
    index = 0;
    timeout = 0;
    isPlay = true;
    ShowFrame();
}

void Simple2DAnimator::PlayAnimation(const std::string& id) {
    // A repeat of the running name is ignored, so callers may ask every frame without restarting
    // the clip. A chained clip is not interrupted either.
    if (id.empty() || id == lastID || next) return;
    int clip = GetAnimationID(id);
    if (clip < 0) return;
    Start(clip);
    lastID = id;
}

void Simple2DAnimator::PlayAnimation(int id) {
    if (id == lastKey || next || !controller) return;
    if (id < 0 || id >= static_cast<int>(controller->animatorData.animatoins.size())) return;
    Start(id);
    lastKey = id;
}

void Simple2DAnimator::PlayNext(const std::string& id) {
    if (id == lastID) return;
    int clip = GetAnimationID(id);
    if (clip < 0) return;
    // Must be saved before Start overwrites anim; Step returns to this clip, from frame 0, when
    // the chained one ends.
    prev = anim;
    Start(clip);
    next = true;
}

void Simple2DAnimator::PlayNext(int id) {
    if (id == lastKey || !controller) return;
    if (id < 0 || id >= static_cast<int>(controller->animatorData.animatoins.size())) return;
    prev = anim;
    Start(id);
    next = true;
}

void Simple2DAnimator::ShowFrame() {
    if (!spriteRenderer || !controller) return;
    const auto& clip = controller->animatorData.animatoins[anim];
    if (index <= clip.LastFrame()) spriteRenderer->sprite = clip.sprites[index];
}

void Simple2DAnimator::Step(float dt) {
    if (!isPlay || !controller || controller->animatorData.animatoins.empty()) return;
    const auto* clip = &controller->animatorData.animatoins[anim];
    if (!clip->Tick(timeout, index, dt)) return;
    if (index > clip->LastFrame()) {
        // Forgetting both keys lets the clip that just ended be requested again.
        index = 0;
        lastKey = -1;
        lastID.clear();
        const int ended = anim;
        if (iSimple) iSimple->OnAnimatoinEnd(clip->nameID, ended);
        if (next) {
            anim = prev;
            timeout = 0;
            next = false;
        } else {
            isPlay = clip->loop;
        }
        // Read again because anim may have changed above.
        clip = &controller->animatorData.animatoins[anim];
    }
    // Marks are reported when the clock reaches a frame, so Start shows frame 0 without reporting
    // it.
    if (clip->Marked(index) && iSimple)
        iSimple->OnAnimatoinEvent(clip->nameID, anim, clip->sendString[index], clip->sendFloat[index],
                                  clip->sendInt[index]);
    ShowFrame();
}
