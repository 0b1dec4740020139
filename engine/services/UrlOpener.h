#pragma once
// Opening a web page in the browser or an app's page in the platform store. Only web
// addresses (http, https) and store addresses ("market://details?id=" + an app identifier)
// are opened; anything else is refused, since addresses may come from data.
#include <string_view>

#include "engine/services/Service.h"

namespace eng {

class UrlOpener : public Service {
public:
    // False when the address is refused or the platform could not open it.
    virtual bool OpenURL(std::string_view address) = 0;
    // The store page of the app with this identifier (letters, digits, '.' and '_').
    virtual bool OpenStorePage(std::string_view appIdentifier) = 0;
};

}  // namespace eng
