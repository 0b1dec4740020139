#include "game/services/DevModeActivePass.h"

#include "BuildSettings.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/TextField.h"
#include "game/services/Dev.h"
#include "game/services/DevModeActive.h"

bool DevModeActivePass::Matches(std::string_view typed, std::string_view code) {
    // Every character is looked at whatever the earlier ones were, so the time taken tells
    // nothing about how much of the code was right.
    unsigned diff = typed.size() == code.size() ? 0u : 1u;
    for (std::size_t i = 0; i < typed.size(); ++i) {
        const char want = i < code.size() ? code[i] : '\0';
        diff |= static_cast<unsigned char>(typed[i]) ^ static_cast<unsigned char>(want);
    }
    return diff == 0 && !code.empty();
}

void DevModeActivePass::OK() {
    if (field && modeActive && Matches(field->GetText(), settings::DevAccessCode)) modeActive->Active();
    Exit();
}

void DevModeActivePass::Exit() {
    // The game waited for the code; it goes on unless the right code has just opened the console.
    Dev::Active = Dev::use && Dev::use->GetObject().ActiveInHierarchy();
    if (modeActive) modeActive->value = 0;
    GetScene().Destroy(&GetObject());
}
