#pragma once
// Builds the whole set of services: the desktop backends from the app's options, or the test
// backends for a test.
#include "engine/services/DesktopServiceOptions.h"
#include "engine/services/Services.h"
#include "engine/services/TestServices.h"

namespace eng {

class ServiceFactory {
public:
    static Services MakeDesktop(const DesktopServiceOptions& options);
    static TestServices MakeTest();
};

}  // namespace eng
