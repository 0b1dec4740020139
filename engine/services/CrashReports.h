#pragma once
// The crash-reporting service. It needs a dependency check at start, answered asynchronously;
// until it answers Available the service records nothing.
#include <functional>
#include <string_view>

#include "engine/services/Service.h"

namespace eng {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailableOther
};

std::string_view DependencyStatusName(DependencyStatus status);

class CrashReports : public Service {
public:
    using CheckCallback = std::function<void(DependencyStatus)>;

    virtual void CheckAndFixDependenciesAsync(CheckCallback done) = 0;
    // True once a check has answered Available.
    virtual bool IsAvailable() const = 0;
};

}  // namespace eng
