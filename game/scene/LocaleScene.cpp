/*
 * Sets up the localization and its language chooser. Build creates the component, then one entry
 * per language file inside the window that the settings already own, so the settings must be built
 * first. Each entry knows its index and reports its click to the same component. CollectTexts runs
 * separately at the end, when all canvases exist, and hands them over for their marked texts to be
 * found.
 */
#include "game/scene/LocaleScene.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/io/Resources.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/scene/ScreenWidgets.h"
#include "game/scene/SettingsScene.h"
#include "game/scene/Wiring.h"
#include "game/ui/LocaleButtom.h"
#include "game/ui/Localization.h"
#include "game/ui/Settings.h"

namespace {

constexpr eng::Vec2 Centre{0.5f, 0.5f};
constexpr float EntryStep = 100;
constexpr float EntryScale = 0.78f;
constexpr eng::Vec2 MarkSize{44, 44};

// The languages the chooser offers: the files of the folder, in its order (as Load reads them).
int LanguageCount(const GameEnvironment& env) {
    if (!env.resources) return 0;
    auto files = env.resources->List(Localization::Folder);
    int n = 0;
    if (files)
        for (const std::string& f : *files)
            if (f.size() > 5 && f.ends_with(".json") && f.find('/') == std::string::npos) ++n;
    return n;
}

}  // namespace

Localization& LocaleScene::Build(eng::Scene& scene, const GameEnvironment& env,
                                 SettingsSceneParts& settings) {
    auto* loc = scene.CreateObject("Localization").AddComponent<Localization>();
    loc->preferences = env.preferences;
    loc->resources = env.resources;
    loc->appInfo = env.services ? env.services->appInfo.get() : nullptr;
    loc->language = env.language;
    loc->check = ScreenWidgets::Find(scene, "ui_star");
    loc->clear = ScreenWidgets::Find(scene, "ui_star_slot");

    // The entries, top down in the settings' language window.
    eng::RectTransform& list = Wiring::Require(settings.langList, "the language window's list");
    Settings& owner = Wiring::Require(settings.settings, "the settings");
    loc->localeMenu = &Wiring::Require(owner.lang, "the language window");
    const eng::Font* bold = ScreenWidgets::Font(scene, env, "bold");
    const int count = LanguageCount(env);
    // Centres the column on the list: 3 languages start at y 100 and go on to 0 and -100, a single
    // one stands at 0.
    const float top = (static_cast<float>(count) - 1) * EntryStep / 2;
    for (int i = 0; i < count; ++i) {
        const float y = top - EntryStep * static_cast<float>(i);
        eng::Button& b = ScreenWidgets::PillButton(scene, list, "Language", "", bold, Centre, {30, y});
        b.GetObject().GetTransform().localScale = {EntryScale, EntryScale};
        auto* entry = b.GetObject().AddComponent<LocaleButtom>();
        entry->rect = b.GetObject().GetComponent<eng::RectTransform>();
        entry->button = &b;
        entry->title = &ScreenWidgets::LabelOf(b);
        // The mark is a child of the list, not of the button, so EntryScale does not shrink it; it
        // shares the button's y to stay in line. It starts with the clear sprite, as no language
        // is marked yet.
        entry->check = &ScreenWidgets::Picture(list, "Check", loc->clear, Centre, {-190, y}, MarkSize);
        entry->localization = loc;
        // The index is all that links an entry to its language, so the count above must follow the
        // same filter and order as the loading of the files.
        entry->id = i;
        b.onClick.Add([entry] { entry->Click(); });
        loc->locales.push_back(entry);
    }
    // The list's parent is the window panel; the current language's name goes there so that it
    // stays outside the column of entries.
    eng::RectTransform& window = Wiring::Require(list.ParentRect(), "the language window's panel");
    loc->localeInfo = &ScreenWidgets::Label(window, "Current", "", ScreenWidgets::Font(scene, env, "regular"),
                                            28, Centre, {0, 185}, {440, 40});
    // The chooser is in its window: the settings offer it.
    if (settings.langButton) settings.langButton->GetObject().SetActive(true);
    return *loc;
}

void LocaleScene::CollectTexts(eng::Scene& scene, Localization& localization) {
    // Emptied first, so that a second call does not list a canvas twice.
    localization.canvas.clear();
    for (const auto& o : scene.Objects())
        if (auto* c = o->GetComponent<eng::Canvas>()) localization.canvas.push_back(c);
    // Must follow the loop, since it works from the canvases just collected.
    localization.SetComponents();
}
