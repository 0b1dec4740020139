/*
 * Keeps coroutines in slots and decides in each phase which of them may go on. A co_await writes
 * its wait and the current frame number into the suspended routine's promise; Ready compares that
 * record with the clocks, and Resume runs the coroutine to its next wait. Stopping only sets a
 * flag. Frames are freed in Sweep, which runs only when no routine is executing, so slot indices
 * hold during a pass. The awaitables work only inside a running routine, since they reach the
 * clocks through Current().
 */
#include "engine/core/Routine.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace eng {
namespace {
// Set for the duration of a resume and then put back, so nested starts return to the outer
// scheduler.
thread_local RoutineScheduler* current = nullptr;

// Overwrites the whole record, so nothing from an earlier wait survives.
void Mark(Routine::Handle h, WaitKind kind, double target = 0) {
    WaitState& w = h.promise().wait;
    RoutineScheduler* sched = RoutineScheduler::Current();
    const Time& t = sched->Clock();
    w.kind = kind;
    w.target = target;
    w.until = nullptr;
    w.child = 0;
    w.suspendedFrame = t.frameCount;
    w.suspendedAtEnd = sched->InEndPhase();
}
}  // namespace

RoutineScheduler* RoutineScheduler::Current() { return current; }

void NextFrame::await_suspend(Routine::Handle h) const { Mark(h, WaitKind::NextFrame); }

void EndOfFrame::await_suspend(Routine::Handle h) const { Mark(h, WaitKind::EndOfFrame); }

void WaitSeconds::await_suspend(Routine::Handle h) const {
    // The target is absolute: 0.5 s asked for at time 2.0 gives 2.5.
    Mark(h, WaitKind::ScaledSeconds, RoutineScheduler::Current()->Clock().time + seconds);
}

void WaitRealtime::await_suspend(Routine::Handle h) const {
    Mark(h, WaitKind::RealSeconds, RoutineScheduler::Current()->Clock().realtimeSinceStartup + seconds);
}

void WaitUntil::await_suspend(Routine::Handle h) {
    Mark(h, WaitKind::Until);
    // Stored after Mark, which clears until.
    h.promise().wait.until = std::move(condition);
}

bool Routine::await_suspend(Handle waiting) {
    RoutineScheduler* sched = RoutineScheduler::Current();
    // The child runs to its first wait inside Start. The parent is marked only afterwards, so a
    // child that finishes at once finds no parent to wake, and returning false carries the parent
    // on instead.
    RoutineId child = sched->Start(sched->CurrentOwner(), std::move(*this));
    if (!sched->IsRunning(child)) return false;  // finished without waiting: carry on at once
    Mark(waiting, WaitKind::Child);
    waiting.promise().wait.child = child;
    return true;
}

RoutineScheduler::~RoutineScheduler() {
    for (Slot& s : slots_) s.handle.destroy();
}

RoutineId RoutineScheduler::Start(Component* owner, Routine routine) {
    if (!routine) return 0;
    RoutineId id = nextId_++;
    // Release empties the Routine, leaving the slot as the one owner of the coroutine frame.
    slots_.push_back({id, owner, routine.Release()});
    Resume(slots_.size() - 1);
    return id;
}

// A routine may stop itself: it runs on to its next wait, and its frame stays until Sweep.
void RoutineScheduler::Stop(RoutineId id) {
    for (Slot& s : slots_)
        if (s.id == id) s.stopped = true;
}

void RoutineScheduler::StopAll(const Component* owner) {
    for (Slot& s : slots_)
        if (s.owner == owner) s.stopped = true;
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
    for (const Slot& s : slots_)
        if (s.id == id) return !s.stopped && !s.handle.done();
    return false;
}

int RoutineScheduler::RunningCount() const {
    return static_cast<int>(std::count_if(slots_.begin(), slots_.end(),
                                          [](const Slot& s) { return !s.stopped && !s.handle.done(); }));
}

bool RoutineScheduler::Ready(const Slot& slot, bool endPhase) const {
    if (slot.stopped || slot.handle.done()) return false;
    const WaitState& w = slot.handle.promise().wait;
    bool laterFrame = time_.frameCount > w.suspendedFrame;
    // Asked for during the updates of frame 7, this resumes at the end of frame 7; asked for in
    // the end phase of frame 7, at the end of frame 8.
    if (endPhase) return w.kind == WaitKind::EndOfFrame && (laterFrame || !w.suspendedAtEnd);
    switch (w.kind) {
        case WaitKind::NextFrame:
            return laterFrame;
        case WaitKind::EndOfFrame:
            return false;
        // The tolerance absorbs float frame steps: 25 steps of 0.02 s must count as 0.5 s.
        case WaitKind::ScaledSeconds:
            return laterFrame && time_.time >= w.target - 1e-5;
        case WaitKind::RealSeconds:
            return laterFrame && time_.realtimeSinceStartup >= w.target - 1e-5;
        case WaitKind::Until:
            return laterFrame && w.until && w.until();
        case WaitKind::Child:
            // Covers a child that was stopped; one that finishes wakes its parent from Resume.
            return !IsRunning(w.child);
    }
    return false;
}

void RoutineScheduler::Resume(size_t index) {
    RoutineScheduler* previous = current;
    Component* previousOwner = currentOwner_;
    current = this;
    currentOwner_ = slots_[index].owner;
    Routine::Handle h = slots_[index].handle;  // slots_ may grow while it runs
    const RoutineId id = slots_[index].id;
    ++depth_;
    h.resume();
    --depth_;
    current = previous;
    currentOwner_ = previousOwner;
    if (!h.done()) return;
    // A routine waiting for this one carries on in the same frame.
    for (size_t i = 0; i < slots_.size(); ++i) {
        Slot& s = slots_[i];
        if (!s.stopped && !s.handle.done() && s.handle.promise().wait.kind == WaitKind::Child &&
            s.handle.promise().wait.child == id) {
            Resume(i);
            break;
        }
    }
}

void RoutineScheduler::RunFrame() {
    // Routines started during this pass already ran to their first wait.
    const size_t count = slots_.size();
    for (size_t i = 0; i < count; ++i)
        if (Ready(slots_[i], false)) Resume(i);
    if (depth_ == 0) Sweep();
}

void RoutineScheduler::RunEndOfFrame() {
    // A routine that waits for the end of the frame again inside this phase gets the next one.
    inEndPhase_ = true;
    const size_t count = slots_.size();
    for (size_t i = 0; i < count; ++i)
        if (Ready(slots_[i], true)) Resume(i);
    inEndPhase_ = false;
    if (depth_ == 0) Sweep();
}

void RoutineScheduler::Collect() {
    if (depth_ == 0) Sweep();
}

void RoutineScheduler::Sweep() {
    // final_suspend leaves a finished coroutine suspended, so its frame has to be destroyed by
    // hand.
    std::erase_if(slots_, [](Slot& s) {
        if (!s.stopped && !s.handle.done()) return false;
        s.handle.destroy();
        return true;
    });
}

}  // namespace eng
