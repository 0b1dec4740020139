#pragma once
// Keeps a window's frames at a steady rate without burning the CPU. Where the display's vsync
// really waits for the refresh the pacer only watches; but some drivers and virtual displays
// accept vsync and ignore it, so it keeps checking: once a run of frames comes faster than the
// rate, and from then on, it says how long to sleep so that each frame starts on the next
// deadline of the target rate. Deadlines advance
// by whole periods, so a late frame is absorbed by the next, and a frame that falls far behind
// (a stall, a hidden window) starts a fresh schedule instead of a burst of catch-up frames.
// The game's fixed physics step is untouched: only the wall time between frames changes.
class FramePacer {
public:
    // `rate` frames per second; `vsyncAsked`: the renderer was created with vsync.
    FramePacer(double rate, bool vsyncAsked);

    // After a frame was shown at `now` (seconds on a steady clock): seconds to wait before the
    // next one (0: start it at once).
    double AfterFrame(double now);
    // The next frame starts a fresh schedule (after the window was hidden).
    void Restart() { deadline_ = -1; }

    double Period() const { return period_; }
    // Trusted until a run of frames shows otherwise (never when it was not asked for).
    bool VsyncTrusted() const { return vsyncTrusted_; }

    // Frames per check: their median interval tells a working vsync from one that is ignored
    // (slow frames, such as those of the loading screen, tell nothing and keep the trust).
    static constexpr int CheckFrames = 30;

private:
    double period_;
    double deadline_ = -1;
    bool vsyncTrusted_;
    double lastShown_ = -1;
    double intervals_[CheckFrames] = {};
    int checked_ = 0;
};
