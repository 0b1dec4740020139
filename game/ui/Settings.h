#pragma once
// The player's two volumes and the settings window.
//
// The sound volume applies to every effect started after it changes (SoundManager reads it at
// each play); the music volume applies at once to every music player and caps the fades of the
// music loops. Both live in the profile ("Sound", "Music") and are written by the game's save.
// The sliders come in pairs (the settings window's and the pause window's), so Refresh puts
// every pair back on the current values whenever one of those windows opens.
//
// The window also holds the about text, the version line, the game services' leaderboard and
// achievements screens, the privacy policy (behind the platform's own yes/no question) and the
// place of the language chooser.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace eng {
class AudioSource;
class GameServices;
class NativeAlert;
class Object;
class RectTransform;
class Slider;
class Text;
class UrlOpener;
}  // namespace eng
class Alert;
class SoundManager;

class Settings : public eng::Component {
public:
    static inline float soundValue = 0.7f;  // profile "Sound"
    static inline float musicValue = 0.5f;  // profile "Music"
    static inline Settings* use = nullptr;
    static void ResetClassState();

    eng::Text* ver = nullptr;                     // "Version: " + the app's version
    eng::Text* content = nullptr;                 // the about text, in the scroll area
    eng::RectTransform* scroll = nullptr;         // the scroll area's content, sized to the text
    eng::Object* menu = nullptr;                  // the settings window
    eng::Object* menuAbout = nullptr;             // the about window
    eng::Object* lang = nullptr;                  // the language chooser's window
    std::vector<eng::Slider*> sound, music;       // pairs at the same index
    std::vector<eng::AudioSource*> sourcesMusic;  // every music player
    SoundManager* soundManager = nullptr;
    Alert* alert = nullptr;  // the alert window, started here

    // Set by the scene from the app's services and build settings; any may be absent.
    eng::GameServices* gameServices = nullptr;
    eng::NativeAlert* nativeAlert = nullptr;
    eng::UrlOpener* urlOpener = nullptr;
    std::string appVersion;
    std::string privacyPolicyURL;

    void Init();
    void Refresh();
    void MyUpdate();
    void Save();
    // A slider's new value.
    void Music(float value);
    void Sound(float value);
    void Open();
    void Exit();
    void Lang();
    void About();
    void SwitchLocale();
    void Leadrebord();
    void Achievements();
    void PrivacyPolicyAlert();
    void OnAlertCompleteHandler(int buttonIndex);

private:
    void ApplyMusic();
    bool ServicesReady(const char* screen);
};
