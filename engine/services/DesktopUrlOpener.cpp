/*
 * Turns a request to open an address into at most one call of the launcher. OpenURL sends store
 * addresses to OpenStorePage and checks the rest with IsWebAddress; OpenStorePage checks the
 * identifier and builds a web address from it. Text that fails its check is logged and answered
 * with false, and the launcher is not called. Otherwise the launcher's own result is the answer,
 * given within the call and not from Tick.
 */
#include "engine/services/DesktopUrlOpener.h"

#include <SDL.h>

#include <cctype>
#include <utility>

#include "BuildSettings.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

// Must stay in lower case, because StartsWithNoCase lowers only the text it tests, not the prefix.
constexpr std::string_view StorePrefix = "market://details?id=";

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

bool SdlOpen(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) == 0) return true;
    Log::Warning(std::string("url: cannot open ") + address + ": " + SDL_GetError());
    return false;
}

}  // namespace

DesktopUrlOpener::DesktopUrlOpener(Launcher launcher_)
    : launcher(launcher_ ? std::move(launcher_) : Launcher(SdlOpen)) {}

bool DesktopUrlOpener::IsWebAddress(std::string_view address) {
    std::size_t hostStart = 0;
    if (StartsWithNoCase(address, "https://"))
        hostStart = 8;
    else if (StartsWithNoCase(address, "http://"))
        hostStart = 7;
    else
        return false;
    // A host must follow, and nothing the browser would split or misread.
    if (hostStart >= address.size() || address[hostStart] == '/') return false;
    for (char c : address)
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return false;
    return true;
}

// The identifier is appended unescaped to the store page address, so characters such as '&', '/'
// or '%' must not get through.
bool DesktopUrlOpener::IsAppIdentifier(std::string_view identifier) {
    if (identifier.empty() || identifier.size() > 255) return false;
    for (char c : identifier)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '_') return false;
    return identifier.front() != '.' && identifier.back() != '.';
}

bool DesktopUrlOpener::OpenURL(std::string_view address) {
    if (StartsWithNoCase(address, StorePrefix)) return OpenStorePage(address.substr(StorePrefix.size()));
    if (!IsWebAddress(address)) {
        Log::Warning("url: refused to open " + std::string(address) + " (only http and https addresses)");
        return false;
    }
    return launcher(std::string(address));
}

bool DesktopUrlOpener::OpenStorePage(std::string_view appIdentifier) {
    if (!IsAppIdentifier(appIdentifier)) {
        Log::Warning("url: refused store page of " + std::string(appIdentifier) + " (not an app identifier)");
        return false;
    }
    return launcher(std::string(settings::StorePageUrl) + std::string(appIdentifier));
}

}  // namespace eng
