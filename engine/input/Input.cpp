/*
 * Collects raw finger, key and text events between frames and turns them into one consistent
 * picture per frame. The platform-facing calls only queue events or set pending flags; BeginFrame
 * publishes the pending values, replays the queue into the finger slots through Apply, and then
 * builds the touch list from those slots. What the getters return therefore changes only in
 * BeginFrame, which must run once per frame.
 */
#include "engine/input/Input.h"

namespace eng {

void Input::AddText(std::string_view utf8) {
    // Text typed faster than a frame can hold is dropped whole, never cut mid-character.
    if (pendingLength_ + utf8.size() > MaxText) return;
    for (char c : utf8) pendingText_[pendingLength_++] = c;
}

void Input::FingerDown(int fingerId, Vec2 position) {
    if (rawCount_ < MaxRaw) raw_[rawCount_++] = {RawKind::Down, fingerId, position};
}

void Input::FingerMove(int fingerId, Vec2 position) {
    // Moves of one finger between frames collapse into the latest position.
    for (int i = rawCount_ - 1; i >= 0; --i) {
        if (raw_[i].fingerId != fingerId) continue;
        if (raw_[i].kind == RawKind::Move) {
            raw_[i].position = position;
            return;
        }
        // The finger's newest event is not a move, so this one has to be queued after it; merging
        // into an older move would put it before a lift or a new press.
        break;
    }
    if (rawCount_ < MaxRaw) raw_[rawCount_++] = {RawKind::Move, fingerId, position};
}

void Input::FingerUp(int fingerId, Vec2 position) {
    if (rawCount_ < MaxRaw) raw_[rawCount_++] = {RawKind::Up, fingerId, position};
}

void Input::FingerCancel(int fingerId) {
    if (rawCount_ < MaxRaw) raw_[rawCount_++] = {RawKind::Cancel, fingerId, {}};
}

// Fingers that have ended are skipped, so the same id can go down again in a new slot while the
// old one still shows its end.
Input::Finger* Input::FindFinger(int fingerId) {
    for (Finger& f : fingers_)
        if (f.used && f.fingerId == fingerId && !f.up && !f.canceled) return &f;
    return nullptr;
}

void Input::Apply(const Raw& raw) {
    Finger* f = FindFinger(raw.fingerId);
    switch (raw.kind) {
        case RawKind::Down:
            if (f) return;  // already down
            // BeginFrame frees the slots of ended fingers before it applies events, so those slots
            // can be taken here.
            for (Finger& slot : fingers_) {
                if (slot.used) continue;
                slot = {};
                slot.used = true;
                slot.fingerId = raw.fingerId;
                slot.position = slot.framePosition = raw.position;
                slot.down = true;
                return;
            }
            return;  // more fingers than we track
        case RawKind::Move:
            if (f) f->position = raw.position;
            return;
        case RawKind::Up:
            if (f) {
                f->position = raw.position;
                f->up = true;
            }
            return;
        case RawKind::Cancel:
            if (f) f->canceled = true;
            return;
    }
}

void Input::BeginFrame() {
    // Copy, then clear: a press made between two frames is seen in exactly one of them.
    back_ = backPending_;
    backPending_ = false;
    developer_ = developerPending_;
    developerPending_ = false;
    backspace_ = backspacePending_;
    backspacePending_ = false;
    text_ = pendingText_;
    textLength_ = pendingLength_;
    pendingLength_ = 0;
    // Fingers that ended last frame are gone now.
    for (Finger& f : fingers_)
        if (f.used && f.reported && (f.up || f.canceled)) f.used = false;
    // Apply raw events in order. A finger that went down in this batch must show Began for a
    // frame before it can end, so its later events wait for the next frame.
    std::array<int, MaxRaw> blocked{};
    int blockedCount = 0;
    auto isBlocked = [&](int id) {
        for (int k = 0; k < blockedCount; ++k)
            if (blocked[k] == id) return true;
        return false;
    };
    int keep = 0;
    for (int i = 0; i < rawCount_; ++i) {
        // Taken by value because the queue is compacted in place; keep never passes i, so only
        // entries already read are overwritten.
        const Raw r = raw_[i];
        if (!isBlocked(r.fingerId) && (r.kind == RawKind::Up || r.kind == RawKind::Cancel)) {
            Finger* f = FindFinger(r.fingerId);
            // With down, move and up in one batch, the first two are applied and the up is kept:
            // this frame shows Began at the moved position, the next shows Ended.
            if (f && !f->reported) blocked[blockedCount++] = r.fingerId;
        }
        // Once a finger is blocked, all its later events are kept too, so their order survives.
        if (isBlocked(r.fingerId)) {
            raw_[keep++] = r;
            continue;
        }
        Apply(r);
    }
    rawCount_ = keep;

    count_ = 0;
    for (Finger& f : fingers_) {
        if (!f.used) continue;
        Touch& t = touches_[count_++];
        t.fingerId = f.fingerId;
        t.position = f.position;
        // A new finger has no earlier frame to compare with, so its delta is zero even if it moved
        // within the batch.
        t.deltaPosition = f.reported ? f.position - f.framePosition : Vec2{};
        if (!f.reported)
            t.phase = TouchPhase::Began;
        else if (f.canceled)
            t.phase = TouchPhase::Canceled;
        else if (f.up)
            t.phase = TouchPhase::Ended;
        else
            t.phase = t.deltaPosition == Vec2{} ? TouchPhase::Stationary : TouchPhase::Moved;
        f.reported = true;
        // The base for the next frame's delta.
        f.framePosition = f.position;
        f.down = false;
    }
}

}  // namespace eng
