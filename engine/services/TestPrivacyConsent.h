/*
 * Holds the consent status in a public field that grant and revoke overwrite at once; a test can
 * also set it directly, without waiting for a Tick.
 */
#pragma once
// The consent flag for tests: a field.
#include "engine/services/PrivacyConsent.h"

namespace eng {

class TestPrivacyConsent : public PrivacyConsent {
public:
    ConsentStatus status = ConsentStatus::Unknown;

    void Tick(float) override {}
    ConsentStatus DataPrivacyConsent() const override { return status; }
    void GrantDataPrivacyConsent() override { status = ConsentStatus::Granted; }
    void RevokeDataPrivacyConsent() override { status = ConsentStatus::Revoked; }
};

}  // namespace eng
