#pragma once
// Authoring of the languages: the Localization component with the language files of the
// packaged assets, and the language chooser window (one entry per file, the current one
// marked) on a canvas of its own over the screens. The settings window opens the chooser.
#include "game/scene/GameEnvironment.h"

namespace eng {
class Scene;
}
class Localization;

class LocaleScene {
public:
    static Localization& Build(eng::Scene& scene, const GameEnvironment& env);
    // Every marked text of every canvas built so far joins the localization (the last builders
    // call this once all screens stand).
    static void CollectTexts(eng::Scene& scene, Localization& localization);
};
