#pragma once
// The platform's own two-button alert, drawn outside the game's interface.
#include <functional>
#include <string_view>

#include "engine/services/Service.h"

namespace eng {

class NativeAlert : public Service {
public:
    // buttonIndex: 0 for the first button, 1 for the second.
    using CompleteCallback = std::function<void(int buttonIndex)>;

    // A second alert while one is open replaces it; the first one then answers nothing.
    virtual void ShowTwoButtonAlert(std::string_view title, std::string_view message,
                                    std::string_view button0, std::string_view button1,
                                    CompleteCallback onComplete) = 0;
    virtual bool IsShowing() const = 0;
};

}  // namespace eng
