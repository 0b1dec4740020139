/*
 * Passes named events to whichever service implements the list form; the single-parameter form
 * wraps its pair in a one-element list and forwards it.
 */
#pragma once
// The analytics service: named events with named text parameters.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/services/Service.h"

namespace eng {

class Analytics : public Service {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    // An event without parameters takes an empty list.
    virtual void LogEvent(std::string_view name, const Parameters& parameters) = 0;
    void LogEvent(std::string_view name, std::string_view parameterName, std::string_view parameterValue) {
        LogEvent(name, Parameters{{std::string(parameterName), std::string(parameterValue)}});
    }
};

}  // namespace eng
