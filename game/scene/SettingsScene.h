#pragma once
// Authoring of the settings: the sound manager with its player template, the settings window
// (volumes, language, about, leaderboard, achievements, privacy policy, version), the about
// window, the language chooser's window, the gear button on the main screen that opens them, and
// the volume sliders of the pause window. Every packaged sound effect is loaded here once, by
// name, for the data that names its sounds.
#include "engine/core/Math.h"
#include "game/scene/GameEnvironment.h"

namespace eng {
class Button;
class RectTransform;
class Scene;
}  // namespace eng
class Settings;
class SoundManager;

struct SettingsSceneParts {
    Settings* settings = nullptr;
    SoundManager* soundManager = nullptr;
    eng::Button* open = nullptr;  // the gear on the main screen
    eng::Button* close = nullptr;
    eng::Button* langButton = nullptr;  // shown once the chooser is in its window
    eng::Button* about = nullptr;
    eng::Button* leaderboard = nullptr;
    eng::Button* achievements = nullptr;
    eng::Button* privacy = nullptr;
    eng::RectTransform* langList = nullptr;  // where the language chooser's entries go
};

class SettingsScene {
public:
    // The sound manager first: every builder after it can play and find sounds by name.
    static SoundManager& BuildSounds(eng::Scene& scene, const GameEnvironment& env);
    // The windows on `screens` (over the map), the gear on `mainScreen`.
    static SettingsSceneParts Build(eng::Scene& scene, const GameEnvironment& env,
                                    eng::RectTransform& screens, eng::RectTransform& mainScreen,
                                    SoundManager& sounds);
    // A volume pair in a window that has one (the pause window), kept in step by the settings.
    static void AddSliders(eng::Scene& scene, const GameEnvironment& env, eng::RectTransform& panel,
                           eng::Vec2 soundAt, eng::Vec2 musicAt, Settings& settings);
};
