/*
 * Builds the sound manager and the settings, about and language windows, and connects their
 * controls to one Settings component. BuildSounds comes first, because Build takes its result by
 * reference and hands it to Settings. Build then lays out the windows, passing each control's
 * callback a pointer to that component, and returns the controls that other code needs. AddSliders
 * is separate so that a sound and music pair can be put on a given panel and still drive the same
 * Settings.
 */
#include "game/scene/SettingsScene.h"

#include <string>

#include "BuildSettings.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/io/Assets.h"
#include "engine/io/Json.h"
#include "engine/services/AppInfo.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/scene/SceneSounds.h"
#include "game/scene/ScreenWidgets.h"
#include "game/ui/LocalizationComponent.h"
#include "game/ui/Settings.h"
#include "game/ui/SoundComp.h"
#include "game/ui/SoundManager.h"

namespace {

constexpr eng::Vec2 Centre{0.5f, 0.5f};
constexpr eng::Vec2 PanelSize{620, 1000};
constexpr eng::Vec2 AboutSize{620, 900};
constexpr eng::Vec2 LangSize{560, 620};
constexpr eng::Vec2 TrackSize{440, 36};
// Leaves a rim of the frame showing around the fill: a 440 by 36 track has 426 by 22 inside it.
constexpr float TrackInset = 7;
constexpr eng::Vec2 HandleSize{50, 50};
// A row's face of 540 by 96 shrinks to about 421 by 75 on the panel. Rows stand 100 apart, which
// leaves about 25 between them; a larger scale or a closer step eats into that gap.
constexpr float RowButton = 0.78f;
// Wider than a pill of its own: the longest labels ("ACHIEVEMENTS") fit inside the face.
constexpr eng::Vec2 RowFace{540, 96};
const eng::Color LinkColor = eng::Color::Hex(0x7fd6ff);

// The caller adds the click handler, since each window closes in its own way. Picture makes images
// that take no pointers, so the target flag must be turned on or the button would never be
// pressed.
eng::Button& Close(eng::Scene& scene, eng::RectTransform& panel) {
    eng::Image& close = ScreenWidgets::Picture(panel, "Close", ScreenWidgets::Find(scene, "ui_close"), {1, 1},
                                               {-34, -34}, {72, 72});
    close.raycastTarget = true;
    return *close.GetObject().AddComponent<eng::Button>();
}

// Makes a pill button with an empty label, centred across the panel at height `y`. Scale and size
// are separate: the face is set in unscaled units and the whole button, label included, is then
// drawn at the row scale.
eng::Button& RowButtonAt(eng::Scene& scene, eng::RectTransform& panel, const char* name,
                         const eng::Font* font, float y) {
    eng::Button& b = ScreenWidgets::PillButton(scene, panel, name, "", font, Centre, {0, y});
    b.GetObject().GetTransform().localScale = {RowButton, RowButton};
    auto* face = b.GetObject().GetComponent<eng::RectTransform>();
    face->sizeDelta = RowFace;
    // The label's box has to be widened along with the face, or long words would still be held to
    // the width of the standard pill.
    if (auto* text = b.GetObject().GetComponentInChildren<eng::Text>()) text->Rect().sizeDelta.x = RowFace.x;
    return b;
}

// The loading bar's frame and fill as a track, with a round handle the finger drags.
eng::Slider& VolumeSlider(eng::Scene& scene, eng::RectTransform& panel, const char* name, eng::Vec2 at) {
    eng::Image& track = ScreenWidgets::Picture(panel, name, ScreenWidgets::Find(scene, "ui_bar_frame"),
                                               Centre, at, TrackSize);
    track.raycastTarget = true;  // the whole bar takes the finger
    // The fill and the handle stay pictures that take no pointers, so a finger on either of them
    // reaches the track, which carries the slider.
    eng::Image& fill = ScreenWidgets::Picture(track.Rect(), "Fill", ScreenWidgets::Find(scene, "ui_bar_fill"),
                                              Centre, {0, 0}, TrackSize);
    fill.Rect().Stretch(TrackInset);
    // The handle gets a parent of its own that spans the full track, so its travel is not tied to
    // the inset fill.
    eng::RectTransform& area = eng::UiBuilder::CreateRect(track.Rect(), "HandleArea");
    area.Stretch();
    eng::Image& handle = ScreenWidgets::Picture(area, "Handle", ScreenWidgets::Find(scene, "ui_button_round"),
                                                Centre, {0, 4}, HandleSize);
    auto* slider = track.GetObject().AddComponent<eng::Slider>();
    slider->fillRect = &fill.Rect();
    slider->handleRect = &handle.Rect();
    return *slider;
}

// Reads the sound list and puts each clip that loads under its name in the manager. Without assets
// or an audio system it does nothing. A bad list logs a warning, while a bad entry or a file that
// does not load is passed over and the rest still count.
void LoadEffects(eng::Scene& scene, const GameEnvironment& env, SoundManager& sounds) {
    if (!env.assets || !scene.GetSystem<eng::AudioSystem>()) return;
    const auto manifest = env.assets->ReadText("sounds/sounds.json");
    // Parsing is told not to throw: broken text gives a discarded value and a missing file gives a
    // null one, and neither is an object, so both end in the warning below.
    eng::Json json = manifest ? eng::Json::parse(*manifest, nullptr, false) : eng::Json();
    if (!json.is_object() || !json.contains("sounds") || !json["sounds"].is_array()) {
        eng::Log::Warning(
            "sounds/sounds.json missing or not a sound list: the data's named sounds stay silent");
        return;
    }
    for (const eng::Json& s : json["sounds"]) {
        // The object test must come first, because value() throws on anything else. A missing key
        // yields a null default, which is not a string, so the entry is skipped before
        // get<std::string>() could throw.
        if (!s.is_object() || !s.value("name", eng::Json()).is_string() ||
            !s.value("file", eng::Json()).is_string())
            continue;
        if (auto clip = LoadSoundFile(scene, env.assets, s["file"].get<std::string>()))
            sounds.sounds.emplace(s["name"].get<std::string>(), std::move(clip));
    }
}

}  // namespace

// The manager needs its parent, its sound component and the loaded effects before Init, so that
// call stays last. If no effects load, the manager is still returned.
SoundManager& SettingsScene::BuildSounds(eng::Scene& scene, const GameEnvironment& env) {
    eng::Object& o = scene.CreateObject("SoundManager");
    auto* sounds = o.AddComponent<SoundManager>();
    sounds->parent = &o.GetTransform();
    sounds->soundComp = SoundComp::Build(scene, &o.GetTransform());
    // A busy board starts a dozen sounds in a frame: room for them up front.
    sounds->comps.reserve(32);
    LoadEffects(scene, env, *sounds);
    sounds->Init();
    return *sounds;
}

// Adds a labelled pair of sliders to `panel` and appends them to the lists in `settings`, so
// several panels can each have a pair. The callbacks keep a pointer to `settings`, which must live
// as long as the sliders do.
void SettingsScene::AddSliders(eng::Scene& scene, const GameEnvironment& env, eng::RectTransform& panel,
                               eng::Vec2 soundAt, eng::Vec2 musicAt, Settings& settings) {
    eng::Font* font = ScreenWidgets::Font(scene, env, "bold");
    // Measured from the middle of the slider: a slider at height 280 has its label at 338.
    const eng::Vec2 labelOffset{0, 58};
    LocalizationComponent::Mark(
        ScreenWidgets::Label(panel, "SoundLabel", "", font, 28, Centre, soundAt + labelOffset, {440, 40}),
        "settings.sound");
    LocalizationComponent::Mark(
        ScreenWidgets::Label(panel, "MusicLabel", "", font, 28, Centre, musicAt + labelOffset, {440, 40}),
        "settings.music");
    eng::Slider& sound = VolumeSlider(scene, panel, "Sound", soundAt);
    eng::Slider& music = VolumeSlider(scene, panel, "Music", musicAt);
    Settings* s = &settings;
    sound.onValueChanged.Add([s](float v) { s->Sound(v); });
    music.onValueChanged.Add([s](float v) { s->Music(v); });
    settings.sound.push_back(&sound);
    settings.music.push_back(&music);
}

// The Settings component gets an object of its own, apart from the windows, so hiding a window
// does not turn it off. The returned parts point at controls that belong to the scene.
SettingsSceneParts SettingsScene::Build(eng::Scene& scene, const GameEnvironment& env,
                                        eng::RectTransform& screens, eng::RectTransform& mainScreen,
                                        SoundManager& sounds) {
    SettingsSceneParts parts;
    eng::Font* bold = ScreenWidgets::Font(scene, env, "bold");
    eng::Font* regular = ScreenWidgets::Font(scene, env, "regular");
    eng::Object& holder = scene.CreateObject("Settings");
    auto* settings = holder.AddComponent<Settings>();
    parts.settings = settings;
    parts.soundManager = &sounds;
    settings->soundManager = &sounds;
    const eng::Services* services = env.services;
    // Without services the pointers and the version keep their defaults. The app info is checked
    // by itself, as it may be absent when the others are there.
    if (services) {
        settings->gameServices = services->gameServices.get();
        settings->nativeAlert = services->nativeAlert.get();
        settings->urlOpener = services->urlOpener.get();
        if (services->appInfo) settings->appVersion = services->appInfo->AppVersion();
    }
    settings->privacyPolicyURL = settings::PrivacyPolicyUrl;

    // The settings window.
    eng::RectTransform& panel =
        ScreenWidgets::Window(scene, screens, "SettingsWindow", PanelSize, settings->menu);
    LocalizationComponent::Mark(
        ScreenWidgets::Label(panel, "Title", "", bold, 52, Centre, {0, 420}, {480, 70}), "settings.title");
    parts.close = &Close(scene, panel);
    parts.close->onClick.Add([settings] { settings->Exit(); });
    AddSliders(scene, env, panel, {0, 280}, {0, 150}, *settings);
    parts.langButton = &RowButtonAt(scene, panel, "LanguageButton", bold, 40);
    LocalizationComponent::Mark(ScreenWidgets::LabelOf(*parts.langButton), "settings.language");
    parts.langButton->onClick.Add([settings] { settings->Lang(); });
    // No chooser in its window until the languages put theirs there: the button waits for it.
    parts.langButton->GetObject().SetActive(false);
    parts.about = &RowButtonAt(scene, panel, "AboutButton", bold, -60);
    LocalizationComponent::Mark(ScreenWidgets::LabelOf(*parts.about), "settings.about");
    parts.about->onClick.Add([settings] { settings->About(); });
    parts.leaderboard = &RowButtonAt(scene, panel, "LeaderboardButton", bold, -160);
    LocalizationComponent::Mark(ScreenWidgets::LabelOf(*parts.leaderboard), "settings.leaderboard");
    parts.leaderboard->onClick.Add([settings] { settings->Leadrebord(); });
    parts.achievements = &RowButtonAt(scene, panel, "AchievementsButton", bold, -260);
    LocalizationComponent::Mark(ScreenWidgets::LabelOf(*parts.achievements), "settings.achievements");
    parts.achievements->onClick.Add([settings] { settings->Achievements(); });
    // A plain text serves as the link: it must take pointers, and the button is added to the
    // text's own object.
    eng::Text& privacy =
        ScreenWidgets::Label(panel, "Privacy", "", regular, 30, Centre, {0, -360}, {400, 50});
    LocalizationComponent::Mark(privacy, "settings.privacy");
    privacy.color = LinkColor;
    privacy.raycastTarget = true;
    parts.privacy = privacy.GetObject().AddComponent<eng::Button>();
    parts.privacy->onClick.Add([settings] { settings->PrivacyPolicyAlert(); });
    settings->ver = &ScreenWidgets::Label(panel, "Version", "", regular, 24, Centre, {0, -430}, {480, 40});

    // The about window: the text in a scroll area that fits it.
    eng::Object* about = nullptr;
    eng::RectTransform& aboutPanel = ScreenWidgets::Window(scene, screens, "AboutWindow", AboutSize, about);
    settings->menuAbout = about;
    LocalizationComponent::Mark(
        ScreenWidgets::Label(aboutPanel, "Title", "", bold, 52, Centre, {0, 375}, {480, 70}),
        "settings.about");
    // The pointer is captured by copy, so this line has to come after Window has filled it in;
    // earlier, the callback would keep a null.
    Close(scene, aboutPanel).onClick.Add([about] { about->SetActive(false); });
    // The title's box ends 110 below the panel's top edge. The view starts at 120 and is 740 tall,
    // which leaves 40 free at the bottom of the 900-unit panel.
    eng::RectTransform& content =
        ScreenWidgets::ScrollArea(aboutPanel, {0.5f, 1}, {0, -120}, {540, 740}, 740);
    eng::Text& text = eng::UiBuilder::CreateText(content, "Text", "", regular, 28);
    text.Rect().Stretch(10);
    text.alignment = eng::TextAnchor::UpperLeft;
    text.raycastTarget = false;
    // Settings gets both the text and the rectangle that scrolls. The text is stretched over that
    // rectangle, so a new height for the content carries the text with it.
    settings->content = &text;
    settings->scroll = &content;

    // The language chooser's window; its entries go in `langList`.
    eng::Object* lang = nullptr;
    eng::RectTransform& langPanel = ScreenWidgets::Window(scene, screens, "LanguageWindow", LangSize, lang);
    settings->lang = lang;
    LocalizationComponent::Mark(
        ScreenWidgets::Label(langPanel, "Title", "", bold, 48, Centre, {0, 240}, {440, 70}),
        "settings.language");
    Close(scene, langPanel).onClick.Add([lang] { lang->SetActive(false); });
    eng::RectTransform& list = eng::UiBuilder::CreateRect(langPanel, "List");
    // The list spans heights 180 to -260 in a panel that reaches 310 either way. The title's box
    // ends at 205, so 25 stays free above the list and 50 below.
    list.Place(Centre, {0, -40}, {480, 440});
    parts.langList = &list;

    // The gear on the main screen, under the top bar at the right.
    eng::Image& gear =
        ScreenWidgets::Picture(mainScreen, "SettingsButton", ScreenWidgets::Find(scene, "ui_settings"),
                               Centre, {300, 500}, {80, 80});
    // Like the close button, the gear begins as a picture that ignores pointers and must be made a
    // target.
    gear.raycastTarget = true;
    parts.open = gear.GetObject().AddComponent<eng::Button>();
    parts.open->onClick.Add([settings] { settings->Open(); });
    return parts;
}
