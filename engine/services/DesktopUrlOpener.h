#pragma once
// Opening addresses on the desktop through the system's browser. A store address
// ("market://details?id=<app>") becomes the store's web page (the StorePageUrl build setting
// followed by the identifier). The launcher is a parameter so tests can see what would be
// opened without starting a browser.
#include <functional>
#include <string>

#include "engine/services/UrlOpener.h"

namespace eng {

class DesktopUrlOpener : public UrlOpener {
public:
    using Launcher = std::function<bool(const std::string& address)>;

    // The default launcher hands the address to SDL_OpenURL.
    explicit DesktopUrlOpener(Launcher launcher = {});

    void Tick(float) override {}
    bool OpenURL(std::string_view address) override;
    bool OpenStorePage(std::string_view appIdentifier) override;

    static bool IsWebAddress(std::string_view address);
    static bool IsAppIdentifier(std::string_view identifier);

private:
    Launcher launcher;
};

}  // namespace eng
