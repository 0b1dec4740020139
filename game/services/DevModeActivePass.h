#pragma once
// The access-code window of the developer console. The code is an eight-digit build setting, the
// same on every device; what is typed is compared in full, in time that does not depend on where
// it differs, and is never written to the log. Either way the window closes and the tap count
// starts again.
#include <string_view>

#include "engine/core/Component.h"

namespace eng {
class RectTransform;
class TextField;
}  // namespace eng
class DevModeActive;

class DevModeActivePass : public eng::Component {
public:
    DevModeActive* modeActive = nullptr;  // the spot that opened the window
    eng::RectTransform* rect = nullptr;
    eng::TextField* field = nullptr;  // the typed code

    void OK();
    void Exit();

    // `typed` is exactly `code` (both compared whole, without an early way out).
    static bool Matches(std::string_view typed, std::string_view code);
};
