#pragma once
// Every text the player reads comes from one file per language in "Localization/GUI" (English,
// Russian, ...; the file's name is the language's name as the platform names system languages).
// The language is the player's saved choice ("Locale" in the preference store), else the
// device's, else English. Marked texts on the screens (LocalizationComponent) are refilled on
// every change, texts built in code ask Get, and `switchLocale` tells the screens to rebuild
// theirs. The game messages and the journal keep their own files per language under
// "Localization/Message/" and "Localization/Journal/", named the same way.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/ui/LocaleData.h"

namespace eng {
class AppInfo;
class Canvas;
class Object;
class Preferences;
class Resources;
class Text;
struct Sprite;
}  // namespace eng
class LocaleButtom;
class LocalizationComponent;

class Localization : public eng::Component {
public:
    static constexpr const char* Folder = "Localization/GUI";
    static constexpr const char* Fallback = "English";
    static constexpr const char* LocaleKey = "Locale";

    static inline Localization* internal = nullptr;
    // The current language's name; "Russian" until the first language is chosen.
    static inline std::string Current = "Russian";
    static void ResetClassState();

    // Marks a key that code keeps in a table and looks up later, so the build's key check finds
    // it: `{Localization::Key("boost.laser"), ...}`.
    static constexpr const char* Key(const char* key) { return key; }

    struct LanguageFile {
        std::string name;  // "English"
        std::string text;  // the file's JSON
    };

    // Set by the scene.
    std::vector<eng::Canvas*> canvas;    // the screens whose marked texts are filled
    eng::Object* localeMenu = nullptr;   // the language chooser window
    std::vector<LocaleButtom*> locales;  // one entry per language file, in file order
    eng::Text* localeInfo = nullptr;     // the current language's own name
    const eng::Sprite* check = nullptr;  // the chooser's mark for the current language
    const eng::Sprite* clear = nullptr;  // and for the others
    eng::Preferences* preferences = nullptr;
    const eng::Resources* resources = nullptr;
    const eng::AppInfo* appInfo = nullptr;  // none: the device's language is unknown
    // A language asked for on the desktop's command line ("--lang ru"): it goes before the saved
    // choice for this run, as if picked in the chooser. Empty: none.
    std::string language;

    std::vector<LocalizationComponent*> source;  // every marked text of the screens
    eng::Event<> switchLocale;                   // after every change of language
    LocaleData data;
    std::vector<LanguageFile> binary;
    int valueCurrent = -1;

    void Init();
    void Load();
    // Picks language file `ix` (a chooser entry, or Load). An index without a file, or a file
    // that cannot be read, changes nothing and is logged.
    void SwitchLocale(int ix);
    // The text of `key` in the current language, "<br>" as line breaks; the key itself when the
    // language has no such text (or before Init), so a missing text is plain to see.
    static std::string Get(std::string_view key);
    // A language's own name ("Russian" -> "Русский"); other names unchanged.
    static std::string GetLang(std::string_view name);
    void InnerText(std::string_view id, std::string_view text);
    // `source` := every marked text under `canvas`, hidden ones included.
    void SetComponents();

    static std::string LineBreaks(std::string_view text);
};
