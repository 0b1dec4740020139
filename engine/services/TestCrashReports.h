#pragma once
// Crash reports for tests: the check answers `status` on the next Tick.
#include "engine/services/CallbackQueue.h"
#include "engine/services/CrashReports.h"

namespace eng {

class TestCrashReports : public CrashReports {
public:
    DependencyStatus status = DependencyStatus::Available;
    int checks = 0;

    void Tick(float) override { answers.Deliver(); }
    void CheckAndFixDependenciesAsync(CheckCallback done) override {
        ++checks;
        answers.Post([this, done = std::move(done)] {
            available = status == DependencyStatus::Available;
            if (done) done(status);
        });
    }
    bool IsAvailable() const override { return available; }

private:
    CallbackQueue answers;
    bool available = false;
};

}  // namespace eng
