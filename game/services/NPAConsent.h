#pragma once
// The consent question of the very first start: may data be used for personalised adverts? Until
// the player answers, consent counts as granted (the window opens with the toggle on); the answer
// is handed to the privacy-consent facility, the plain preference "NPAConsent" remembers that it
// was given, and the window never shows again.
#include <string>

#include "engine/core/Component.h"

namespace eng {
class Object;
class Preferences;
class PrivacyConsent;
class Toggle;
class UrlOpener;
}  // namespace eng

class NPAConsent : public eng::Component {
public:
    static constexpr const char* PreferenceKey = "NPAConsent";

    static inline NPAConsent* use = nullptr;

    eng::Toggle* toggle = nullptr;            // on: consent granted
    std::string targetIdentifier;             // store identifier of the promoted game (a build setting)
    std::string privacyPolicyURL;             // the privacy policy's page (a build setting)
    eng::Object* menu = nullptr;              // the consent window
    eng::PrivacyConsent* consent = nullptr;   // none: nothing to hand the answer to
    eng::Preferences* preferences = nullptr;  // the plain preference store
    eng::UrlOpener* urlOpener = nullptr;

    void Init();
    void ShowConsentDialog();
    void ClickAccept();
    void Clear();
    void ClickPrivacyPolicy();
    void TargetURL();

    void OnDestroy() override;
};
