#pragma once
// The consent flag on the desktop, kept in "consent.json" under the private storage.
#include <filesystem>

#include "engine/services/PrivacyConsent.h"

namespace eng {

class DesktopPrivacyConsent : public PrivacyConsent {
public:
    explicit DesktopPrivacyConsent(std::filesystem::path storageDir);

    void Tick(float) override {}
    ConsentStatus DataPrivacyConsent() const override { return status; }
    void GrantDataPrivacyConsent() override { Set(ConsentStatus::Granted); }
    void RevokeDataPrivacyConsent() override { Set(ConsentStatus::Revoked); }

private:
    void Set(ConsentStatus value);

    std::filesystem::path file;
    ConsentStatus status = ConsentStatus::Unknown;
};

}  // namespace eng
