#pragma once
// Facts about the installed app and the device it runs on.
#include <string>

#include "engine/services/Service.h"

namespace eng {

class AppInfo : public Service {
public:
    virtual std::string AppVersion() const = 0;
    virtual std::string AppIdentifier() const = 0;
    // The device's preferred language by its English name ("English", "Russian"), as the
    // game names its language files; "Unknown" when it cannot be told.
    virtual std::string SystemLanguage() const = 0;
};

}  // namespace eng
