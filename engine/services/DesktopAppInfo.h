#pragma once
// App facts on the desktop: version and identifier from the build settings, the language from
// the system's preferred locales unless an override ("--lang") is given.
#include <string>
#include <string_view>

#include "engine/services/AppInfo.h"

namespace eng {

class DesktopAppInfo : public AppInfo {
public:
    // `languageOverride`: a code ("ru", "pt_BR") or a name ("Russian"); empty: ask the system.
    explicit DesktopAppInfo(std::string_view languageOverride = {});

    void Tick(float) override {}
    std::string AppVersion() const override;
    std::string AppIdentifier() const override;
    std::string SystemLanguage() const override { return language; }

    // English name of a language code ("ru", "ru_RU", "pt-BR"); empty when unknown.
    static std::string LanguageName(std::string_view code);
    // The first preferred locale of the system with a known name, or "Unknown".
    static std::string PreferredSystemLanguage();

private:
    std::string language;
};

}  // namespace eng
