/*
 * Reads the stored consent once at construction and saves each change; a missing file or an
 * unrecognised value leaves the status Unknown.
 */
#include "engine/services/DesktopPrivacyConsent.h"

#include <utility>

#include "engine/services/JsonFile.h"

namespace eng {

DesktopPrivacyConsent::DesktopPrivacyConsent(std::filesystem::path storageDir)
    : file(std::move(storageDir) / "consent.json") {
    if (auto json = JsonFile::Load(file)) {
        const std::string value = JsonFile::Text(*json, "consent");
        status = value == "granted"   ? ConsentStatus::Granted
                 : value == "revoked" ? ConsentStatus::Revoked
                                      : ConsentStatus::Unknown;
    }
}

// The status changes before the file is written, so it holds for this run even if saving fails.
void DesktopPrivacyConsent::Set(ConsentStatus value) {
    status = value;
    JsonFile::Save(file, {{"consent", value == ConsentStatus::Granted ? "granted" : "revoked"}});
}

}  // namespace eng
