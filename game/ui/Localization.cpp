/*
 * Loads the language files into `binary`, picks one and pushes its texts to the screens. Init sets
 * `internal` and runs Load, which ends in SwitchLocale; a chooser entry calls SwitchLocale
 * directly. The switch parses the chosen file into `data`, which feeds the marked texts through
 * InnerText and later calls of Get. SetComponents collects the marked texts but fills none itself,
 * so it has to run before a switch for them to be filled.
 */
#include "game/ui/Localization.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/io/Preferences.h"
#include "engine/io/Resources.h"
#include "engine/services/AppInfo.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/LocaleButtom.h"
#include "game/ui/LocalizationComponent.h"

namespace {

constexpr std::string_view Break = "<br>";

// "English.json" -> "English"; only JSON files are languages.
bool LanguageName(const std::string& file, std::string& name) {
    constexpr std::string_view ext = ".json";
    // A bare ".json" has 5 characters and is refused too, as its language name would be empty.
    if (file.size() <= ext.size() || file.compare(file.size() - ext.size(), ext.size(), ext) != 0)
        return false;
    if (file.find('/') != std::string::npos) return false;
    name = file.substr(0, file.size() - ext.size());
    return true;
}

}  // namespace

void Localization::ResetClassState() {
    // Get then returns bare keys until the next Init sets an instance.
    internal = nullptr;
    Current = "Russian";
}

void Localization::Init() {
    data = LocaleData{};
    // Set before Load, because listeners of `switchLocale` may call Get while Load is still
    // running.
    internal = this;
    Load();
}

void Localization::Load() {
    // Step 1: the language files, in the folder's order.
    binary.clear();
    if (resources) {
        if (auto files = resources->List(Folder)) {
            for (const std::string& file : *files) {
                std::string name;
                if (!LanguageName(file, name)) continue;
                // Asked for without the extension. A file that does not load is left out, so the
                // later ones move up an index.
                if (auto text = resources->LoadText(std::string(Folder) + "/" + name))
                    binary.push_back({std::move(name), std::move(*text)});
            }
        }
    }
    if (binary.empty()) {
        eng::Log::Error("Localization: " + std::string(Folder) + " файлы не обнаружены.");
        return;
    }
    // Step 2: the saved choice, else the device's language; the last file of that name wins.
    const std::string saved = !language.empty() ? language
                              : preferences     ? preferences->GetString(LocaleKey)
                                                : std::string();
    // `language` hides the saved choice even if it has no file: the search below then ends at
    // English, not at the saved language.
    const std::string wanted = !saved.empty() ? saved : appInfo ? appInfo->SystemLanguage() : std::string();
    valueCurrent = -1;
    int english = -1;
    for (std::size_t i = 0; i < binary.size(); ++i) {
        // Entry i stands for file i. Files beyond the last entry get no entry, yet can still
        // become the current language.
        if (i < locales.size() && locales[i]) {
            locales[i]->id = static_cast<int>(i);
            if (locales[i]->title) locales[i]->title->SetText(GetLang(binary[i].name));
        }
        if (binary[i].name == Fallback) english = static_cast<int>(i);
        if (binary[i].name == wanted) valueCurrent = static_cast<int>(i);
    }
    if (valueCurrent == -1) valueCurrent = english;
    if (valueCurrent == -1) {
        eng::Log::Error("Localization: no " + std::string(Fallback) + " file in " + Folder +
                        " to fall back on");
        return;
    }
    SwitchLocale(valueCurrent);
}

void Localization::SwitchLocale(int ix) {
    if (ix < 0 || ix >= static_cast<int>(binary.size())) {
        eng::Log::Error("Localization: no language file " + std::to_string(ix));
        return;
    }
    const LanguageFile& file = binary[static_cast<std::size_t>(ix)];
    std::string error;
    if (!LocaleData::Read(std::string(Folder) + "/" + file.name + ".json", file.text, data, error)) {
        // The last good language stays on the screens.
        eng::Log::Error("Localization: " + error);
        return;
    }
    valueCurrent = ix;
    for (const LocaleItem& item : data.items) InnerText(item.key, item.value);
    Current = file.name;
    // Load comes through here too, so a fallback or a language from the command line is saved as
    // the new choice.
    if (preferences) preferences->SetString(LocaleKey, Current);
    for (std::size_t i = 0; i < locales.size(); ++i)
        if (locales[i] && locales[i]->check)
            locales[i]->check->sprite = static_cast<int>(i) == valueCurrent ? check : clear;
    if (localeInfo) localeInfo->SetText(GetLang(Current));
    // Listeners that call Get or read `Current` must find the new language, so this follows the
    // changes to both.
    switchLocale.Invoke();
    if (localeMenu) localeMenu->SetActive(false);
}

std::string Localization::Get(std::string_view key) {
    if (!internal) return std::string(key);
    for (const LocaleItem& item : internal->data.items)
        if (item.key == key) return LineBreaks(item.value);
    return std::string(key);
}

std::string Localization::GetLang(std::string_view name) {
    static constexpr std::pair<std::string_view, std::string_view> own[] = {
        {"German", "Deutsche"},      {"English", "English"},  {"Russian", "Русский"}, {"French", "Français"},
        {"Hindi", "हिंदी"},           {"Polish", "Polskie"},   {"Spanish", "Español"}, {"Turkish", "Türk"},
        {"Portuguese", "Português"}, {"Italian", "Italiano"},
    };
    for (const auto& [n, o] : own)
        if (n == name) return std::string(o);
    return std::string(name);
}

void Localization::InnerText(std::string_view id, std::string_view text) {
    const std::string shown = LineBreaks(text);
    // Several texts may share one key, so the search goes on after a match.
    for (LocalizationComponent* comp : source)
        if (comp && comp->key == id) comp->SetSource(shown);
}

void Localization::SetComponents() {
    source.clear();
    std::vector<LocalizationComponent*> found;
    for (eng::Canvas* c : canvas) {
        if (!c) continue;
        found.clear();
        c->GetObject().GetComponentsInChildren(found, true);
        // A component whose target is still null is left out, so Mark or Awake must have set it
        // before this runs.
        for (LocalizationComponent* comp : found)
            if (comp->target) source.push_back(comp);
    }
}

std::string Localization::LineBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        // Near the end fewer than 4 characters are left to compare and nothing matches, so a
        // cut-off mark stays as plain text.
        if (text.compare(i, Break.size(), Break) == 0) {
            out += '\n';
            i += Break.size();
        } else {
            out += text[i++];
        }
    }
    return out;
}
