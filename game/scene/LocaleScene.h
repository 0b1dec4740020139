#pragma once
// Authoring of the languages: the Localization component with the language files of the
// packaged assets, and the language chooser: one entry per file in the settings' language
// window, a star at the current one, the current language's own name under the title.
#include "game/scene/GameEnvironment.h"

namespace eng {
class Scene;
}
class Localization;
struct SettingsSceneParts;

class LocaleScene {
public:
    static Localization& Build(eng::Scene& scene, const GameEnvironment& env, SettingsSceneParts& settings);
    // Every marked text of every canvas built so far joins the localization (the last builders
    // call this once all screens stand).
    static void CollectTexts(eng::Scene& scene, Localization& localization);
};
