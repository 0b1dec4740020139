/*
 * Times the shown frames while vsync is trusted and, once that trust is lost, turns an advancing
 * deadline into waiting times.
 */
#include "FramePacer.h"

#include <algorithm>

FramePacer::FramePacer(double rate, bool vsyncAsked)
    : period_(1.0 / std::max(1.0, rate)), vsyncTrusted_(vsyncAsked) {}

double FramePacer::AfterFrame(double now) {
    if (vsyncTrusted_) {
        if (lastShown_ >= 0) intervals_[checked_++] = now - lastShown_;
        lastShown_ = now;
        if (checked_ == CheckFrames) {
            checked_ = 0;
            std::nth_element(intervals_, intervals_ + CheckFrames / 2, intervals_ + CheckFrames);
            // At 60 frames per second the period is 16.7 ms, so a median under about 14.2 ms ends
            // the trust.
            vsyncTrusted_ = intervals_[CheckFrames / 2] >= period_ * 0.85;
        }
        if (vsyncTrusted_) return 0;
    }
    if (deadline_ < 0 || now - deadline_ > period_ * 4) deadline_ = now;
    deadline_ += period_;
    return std::max(0.0, deadline_ - now);
}
