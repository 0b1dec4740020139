/*
 * Settles the language once, in the constructor, and hands out version and identifier straight
 * from the build settings. An override and the system's locales both go through LanguageName, so a
 * code from either source ends up as an English name from the table. Only an override that matches
 * neither a code nor a name is kept as typed.
 */
#include "engine/services/DesktopAppInfo.h"

#include <SDL.h>

#include <cctype>
#include <utility>

#include "BuildSettings.h"

namespace eng {
namespace {

struct LanguageCode {
    std::string_view code;
    std::string_view name;
};

// The names are the ones the game's language files carry.
constexpr LanguageCode Languages[] = {
    {"af", "Afrikaans"},     {"ar", "Arabic"},     {"eu", "Basque"},        {"be", "Belarusian"},
    {"bg", "Bulgarian"},     {"ca", "Catalan"},    {"zh", "Chinese"},       {"cs", "Czech"},
    {"da", "Danish"},        {"nl", "Dutch"},      {"en", "English"},       {"et", "Estonian"},
    {"fo", "Faroese"},       {"fi", "Finnish"},    {"fr", "French"},        {"de", "German"},
    {"el", "Greek"},         {"he", "Hebrew"},     {"hi", "Hindi"},         {"hu", "Hungarian"},
    {"is", "Icelandic"},     {"id", "Indonesian"}, {"it", "Italian"},       {"ja", "Japanese"},
    {"ko", "Korean"},        {"lv", "Latvian"},    {"lt", "Lithuanian"},    {"nb", "Norwegian"},
    {"nn", "Norwegian"},     {"no", "Norwegian"},  {"pl", "Polish"},        {"pt", "Portuguese"},
    {"ro", "Romanian"},      {"ru", "Russian"},    {"sr", "SerboCroatian"}, {"hr", "SerboCroatian"},
    {"bs", "SerboCroatian"}, {"sk", "Slovak"},     {"sl", "Slovenian"},     {"es", "Spanish"},
    {"sv", "Swedish"},       {"th", "Thai"},       {"tr", "Turkish"},       {"uk", "Ukrainian"},
    {"vi", "Vietnamese"},
};

// Folds ASCII letters for comparing. The cast to unsigned char matters: std::tolower is undefined
// for negative values, which plain char can hold for non-ASCII bytes.
std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

}  // namespace

DesktopAppInfo::DesktopAppInfo(std::string_view languageOverride) {
    if (languageOverride.empty()) {
        language = PreferredSystemLanguage();
        return;
    }
    // A known code or name is normalised; anything else is taken as the name the player meant.
    std::string name = LanguageName(languageOverride);
    // "russian" is no code, so it arrives here and becomes "Russian". Several codes share a name,
    // but a repeated match assigns the same text again.
    if (name.empty()) {
        const std::string wanted = Lower(languageOverride);
        for (const auto& entry : Languages)
            if (Lower(entry.name) == wanted) name = entry.name;
    }
    language = name.empty() ? std::string(languageOverride) : name;
}

std::string DesktopAppInfo::AppVersion() const { return settings::AppVersion; }

std::string DesktopAppInfo::AppIdentifier() const { return settings::AppIdentifier; }

std::string DesktopAppInfo::LanguageName(std::string_view code) {
    // Keeps what stands before the first separator: "pt_BR" gives "pt", then "Portuguese". Without
    // a separator `end` is npos and substr takes the whole text.
    const std::size_t end = code.find_first_of("_-.@");
    const std::string language = Lower(code.substr(0, end));
    for (const auto& entry : Languages)
        if (entry.code == language) return std::string(entry.name);
    return {};
}

std::string DesktopAppInfo::PreferredSystemLanguage() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (locales == nullptr) return "Unknown";
    std::string found;
    // SDL ends the list with an entry whose language is null. The loop stops at the first known
    // name, which keeps the user's order of preference.
    for (const SDL_Locale* locale = locales; locale->language != nullptr && found.empty(); ++locale)
        found = LanguageName(locale->language);
    SDL_free(locales);  // one free for the whole array
    return found.empty() ? "Unknown" : found;
}

}  // namespace eng
