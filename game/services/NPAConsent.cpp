/*
 * Asks for advert consent until an answer is stored. Init opens the window unless the preference
 * key exists; ClickAccept reads the toggle, grants or revokes, and ends in Clear, which stores the
 * key and hides the window. The two link methods open pages and log a warning on failure.
 */
#include "game/services/NPAConsent.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/io/Preferences.h"
#include "engine/services/PrivacyConsent.h"
#include "engine/services/UrlOpener.h"
#include "engine/ui/Toggle.h"

void NPAConsent::OnDestroy() {
    if (use == this) use = nullptr;
}

void NPAConsent::Init() {
    use = this;
    if (preferences && preferences->HasKey(PreferenceKey)) return;
    // Granted before the dialog opens, because the dialog sets its toggle from the current status.
    if (consent) consent->GrantDataPrivacyConsent();
    ShowConsentDialog();
}

void NPAConsent::ShowConsentDialog() {
    if (toggle)
        toggle->SetIsOnWithoutNotify(consent && consent->DataPrivacyConsent() == eng::ConsentStatus::Granted);
    if (menu) menu->SetActive(true);
}

void NPAConsent::ClickAccept() {
    // A missing toggle counts as a refusal.
    const bool granted = toggle && toggle->IsOn();
    if (consent) {
        if (granted)
            consent->GrantDataPrivacyConsent();
        else
            consent->RevokeDataPrivacyConsent();
    }
    eng::Log::Info(granted ? "Consent: personalised adverts allowed"
                           : "Consent: personalised adverts refused");
    Clear();
}

void NPAConsent::Clear() {
    if (preferences) {
        // The value is 1 whatever the answer was: it marks only that the question is settled.
        preferences->SetInt(PreferenceKey, 1);
        preferences->Flush();
    }
    if (menu) menu->SetActive(false);
}

void NPAConsent::ClickPrivacyPolicy() {
    if (!urlOpener || !urlOpener->OpenURL(privacyPolicyURL))
        eng::Log::Warning("Consent: the privacy policy could not be opened");
}

void NPAConsent::TargetURL() {
    if (!urlOpener || !urlOpener->OpenStorePage(targetIdentifier))
        eng::Log::Warning("Consent: the store page of " + targetIdentifier + " could not be opened");
}
