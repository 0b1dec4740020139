/*
 * Decides what a tap or key press leads to: the console when the preference key exists, else the
 * code window, which calls Active on the right code. An open window, tracked by window_, blocks
 * both ways in.
 */
#include "game/services/DevModeActive.h"

#include "engine/core/Object.h"
#include "engine/io/Preferences.h"
#include "game/services/Dev.h"
#include "game/services/DevModeActivePass.h"

bool DevModeActive::Unlocked() const { return preferences && preferences->HasKey(PreferenceKey); }

void DevModeActive::DoHit() {
    for (const eng::Object* o : actived)
        if (o && o->ActiveInHierarchy()) return;
    if (Asking()) return;
    if (Unlocked()) {
        if (obj) obj->SetActive(true);
        return;
    }
    // Taps 1 to 11 only raise value from 0 to 11; the 12th finds 11 above 10 and asks.
    if (value <= TapsToAsk - 2) {
        ++value;
        return;
    }
    Ask();
}

void DevModeActive::KeyHit() {
    if (Asking()) return;
    if (Unlocked()) {
        if (obj) obj->SetActive(true);
        return;
    }
    Ask();
}

void DevModeActive::Ask() {
    if (!activePass || !parent) return;
    DevModeActivePass* window = activePass(*parent);
    if (!window) return;
    window->modeActive = this;
    window->GetTransform().localScale = {1, 1};
    window_ = eng::Ref<DevModeActivePass>(window);
    // Holds the game's frame loop while the code is typed; the window's Exit sets the flag anew.
    Dev::Active = true;
}

void DevModeActive::Active() {
    if (obj) obj->SetActive(true);
    if (!preferences) return;
    preferences->SetInt(PreferenceKey, 1);
    preferences->Flush();
}
