#pragma once
// Routines: C++20 coroutines that wait across frames.
//
//   Routine Blink(Ref<Object> obj) {          // parameters by value: the frame outlives the caller
//       co_await WaitSeconds(0.5f);            // scaled time; never resumes while time scale is 0
//       co_await WaitRealtime(0.5f);           // real time; runs while paused
//       co_await NextFrame();
//       co_await EndOfFrame();                 // after drawing
//       co_await WaitUntil([&] { return ...; });
//       co_await OtherRoutine();               // starts it and waits for it to finish
//   }
//
// A routine runs up to its first wait inside StartRoutine, and never resumes in the frame in
// which it suspended (end-of-frame waits excepted). Never write a capturing lambda that is
// itself a coroutine: its closure dies at the first suspension.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>
#include <vector>

namespace eng {

struct Time;
class Component;
class RoutineScheduler;

using RoutineId = std::uint32_t;  // 0 = none

enum class WaitKind { NextFrame, EndOfFrame, ScaledSeconds, RealSeconds, Until, Child };

struct WaitState {
    WaitKind kind = WaitKind::NextFrame;
    double target = 0;
    std::function<bool()> until;
    RoutineId child = 0;
    std::int64_t suspendedFrame = 0;
    bool suspendedAtEnd = false;
};

class Routine {
public:
    struct promise_type {
        WaitState wait;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    explicit operator bool() const { return static_cast<bool>(handle_); }
    Handle Release() { return std::exchange(handle_, {}); }

    // co_await on a routine starts it under the same owner and waits for it to finish.
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Handle waiting);
    void await_resume() const noexcept {}

private:
    Handle handle_;
};

// Awaitables. Each records what it waits for in the suspended routine's promise.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
struct WaitSeconds {
    float seconds;
    explicit WaitSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
struct WaitRealtime {
    float seconds;
    explicit WaitRealtime(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
struct WaitUntil {
    std::function<bool()> condition;
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

// Runs the routines of one scene. Phases are called by the scene's frame loop.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const Time& time) : time_(time) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineId Start(Component* owner, Routine routine);
    void Stop(RoutineId id);
    void StopAll(const Component* owner);
    bool IsRunning(RoutineId id) const;
    int RunningCount() const;

    void RunFrame();       // every wait but end-of-frame
    void RunEndOfFrame();  // end-of-frame waits
    void Collect();        // free routines that finished or were stopped

    // The scheduler whose routine is running now (awaitables read the clocks through it).
    static RoutineScheduler* Current();
    const Time& Clock() const { return time_; }
    Component* CurrentOwner() const { return currentOwner_; }
    bool InEndPhase() const { return inEndPhase_; }

private:
    struct Slot {
        RoutineId id;
        Component* owner;
        Routine::Handle handle;
        bool stopped = false;
    };
    bool Ready(const Slot& slot, bool endPhase) const;
    void Resume(size_t index);
    void Sweep();

    const Time& time_;
    std::vector<Slot> slots_;
    RoutineId nextId_ = 1;
    Component* currentOwner_ = nullptr;
    int depth_ = 0;
    bool inEndPhase_ = false;
};

}  // namespace eng
