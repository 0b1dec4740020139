#pragma once
// The data-privacy consent for personalised advertising, shared by every advertising network.
#include "engine/services/Service.h"

namespace eng {

enum class ConsentStatus { Unknown, Granted, Revoked };

class PrivacyConsent : public Service {
public:
    virtual ConsentStatus DataPrivacyConsent() const = 0;
    virtual void GrantDataPrivacyConsent() = 0;
    virtual void RevokeDataPrivacyConsent() = 0;
};

}  // namespace eng
