/*
 * Fills and shows the shared alert window. Show forwards to the instance that Init published; Add
 * dresses the button, sets the text and raises Manager::IsAdvisor, which Click lowers again as it
 * hides the window.
 */
#include "game/ui/Alert.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/core/Manager.h"
#include "game/ui/AlertButton.h"
#include "game/ui/SoundManager.h"

void Alert::Init() { use = this; }

void Alert::Add(std::string_view alertInfo, std::string_view buttonTitle, bool exit,
                std::function<void()> callback, AlertType type) {
    SoundManager::Play(clip, true);
    Manager::IsAdvisor = true;
    // Setup replaces the action of an alert still up, so that one's callback never runs.
    if (buttons) buttons->Setup(buttonTitle, std::move(callback), state.Get(type));
    if (content) content->SetText(alertInfo);
    if (menu) menu->SetActive(true);
    if (buttons && buttons->exit_) buttons->exit_->SetActive(exit);
}

void Alert::Click() {
    Manager::IsAdvisor = false;
    if (menu) menu->SetActive(false);
}

bool Alert::Shown() const { return menu && menu->ActiveSelf(); }

void Alert::Show(std::string_view alertInfo, std::string_view buttonTitle, bool exit,
                 std::function<void()> callback, AlertType type) {
    if (use) {
        use->Add(alertInfo, buttonTitle, exit, std::move(callback), type);
        return;
    }
    // The callback is dropped here without being run.
    eng::Log::Info("Alert (no window): " + std::string(alertInfo));
}
