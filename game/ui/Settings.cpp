/*
 * Holds the two volumes in static fields and runs the settings window with its ways out to
 * platform services. Init loads the volumes before it applies the music one, and Save is the step
 * that writes them back. Slider changes go into the fields first, so Refresh can set the sliders
 * from them at any time. Calls to outside services are made after a check that the service is
 * present, and a missing one ends in a log warning.
 */
#include "game/ui/Settings.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/services/GameServices.h"
#include "engine/services/NativeAlert.h"
#include "engine/services/UrlOpener.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/Manager.h"
#include "game/progress/GameGPS.h"
#include "game/ui/Alert.h"
#include "game/ui/Localization.h"
#include "game/ui/MainMenu.h"
#include "game/ui/SoundManager.h"

namespace {
// Room under the about text's last line.
constexpr float AboutMargin = 10;
}  // namespace

// The statics outlive any one component, so this restores the same defaults that Init falls back
// on and drops the pointer to the last instance.
void Settings::ResetClassState() {
    soundValue = 0.7f;
    musicValue = 0.5f;
    use = nullptr;
}

void Settings::Init() {
    use = this;
    soundValue = GameGPS::GetFloat("Sound", 0.7f);
    musicValue = GameGPS::GetFloat("Music", 0.5f);
    if (soundManager) soundManager->Init();
    if (alert) alert->Init();
    if (ver) ver->SetText("Version: " + appVersion);
    SwitchLocale();
    ApplyMusic();
}

void Settings::Refresh() {
    for (size_t i = 0; i < sound.size() && i < music.size(); ++i) {
        // Set without notifying, so that putting a slider back on the current value does not raise
        // its change callback. The loop stops at the shorter of the two lists.
        if (sound[i]) sound[i]->SetValueWithoutNotify(soundValue);
        if (music[i]) music[i]->SetValueWithoutNotify(musicValue);
    }
    ApplyMusic();
}

void Settings::MyUpdate() {
    if (soundManager) soundManager->MyUpdate();
}

void Settings::Save() {
    GameGPS::SetFloat("Sound", soundValue);
    GameGPS::SetFloat("Music", musicValue);
}

void Settings::Music(float value) {
    musicValue = value;
    ApplyMusic();
}

void Settings::Sound(float value) { soundValue = value; }

void Settings::ApplyMusic() {
    for (eng::AudioSource* s : sourcesMusic)
        if (s) s->SetVolume(musicValue);
}

void Settings::Open() {
    if (MainMenu::use) MainMenu::use->PlayMenuOpen();
    // Stays raised while the window is open; Exit lowers it again.
    Manager::IsAdvisor = true;
    if (menu) menu->SetActive(true);
    Refresh();
}

// Closing does not write the volumes to the profile; that waits for Save.
void Settings::Exit() {
    Manager::IsAdvisor = false;
    if (menu) menu->SetActive(false);
}

void Settings::Lang() {
    if (lang) lang->SetActive(true);
}

void Settings::About() {
    if (menuAbout) menuAbout->SetActive(true);
}

void Settings::SwitchLocale() {
    if (!content) return;
    content->SetText(Localization::Get("about.content"));
    if (scroll) {
        eng::Vec2 size = scroll->sizeDelta;
        // Measured after SetText, so the height belongs to the text just set: a preferred height
        // of 400 gives 410, and the width is kept.
        size.y = content->PreferredHeight() + AboutMargin;
        scroll->sizeDelta = size;
    }
}

// Gate for both service screens. A true result also proves that gameServices is not null, which is
// why the callers use it unchecked; on false the player has already been told through the alert.
bool Settings::ServicesReady(const char* screen) {
    if (gameServices && gameServices->IsInitialized()) return true;
    eng::Log::Warning(std::string("Settings: no ") + screen + " without the game services' sign-in");
    Alert::Show(Localization::Get("not.logged"), Localization::Get("ok"), false, nullptr, AlertType::blue);
    return false;
}

void Settings::Leadrebord() {
    if (ServicesReady("leaderboard")) gameServices->ShowLeaderboardUI();
}

void Settings::Achievements() {
    if (ServicesReady("achievements")) gameServices->ShowAchievementsUI();
}

void Settings::PrivacyPolicyAlert() {
    if (!nativeAlert) {
        eng::Log::Warning("Settings: no native alert to ask about the privacy policy");
        return;
    }
    // The answer comes through a callback that may run after this component is gone; the Ref then
    // tests false and the answer is dropped.
    eng::Ref<Settings> self(this);
    nativeAlert->ShowTwoButtonAlert(
        "Open privacy policy",
        "Do you want to open the privacy policy web page of Tessaron with your browser?", "No", "Yes",
        [self](int buttonIndex) {
            if (self) self->OnAlertCompleteHandler(buttonIndex);
        });
}

void Settings::OnAlertCompleteHandler(int buttonIndex) {
    // The buttons were passed as "No", "Yes", so index 1 is the consent, and any other index opens
    // nothing.
    if (buttonIndex != 1) return;
    if (!urlOpener || !urlOpener->OpenURL(privacyPolicyURL))
        eng::Log::Warning("Settings: the privacy policy could not be opened");
}
