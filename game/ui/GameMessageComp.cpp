#include "game/ui/GameMessageComp.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Manager.h"
#include "game/ui/GameMessage.h"
#include "game/ui/GameMessageData.h"
#include "game/ui/Localization.h"

void GameMessageComp::Setup(std::vector<std::string> pageKeys, std::function<void()> endAction) {
    action = std::move(endAction);
    IsAdvisor = Manager::IsAdvisor;
    Manager::IsAdvisor = true;
    eng::Scene& scene = GetScene();
    time = scene.time.timeScale;
    if (!action) scene.time.timeScale = 0;  // the game stands still while it is read
    if (button) button->interactable = false;
    ix = -1;
    keys = std::move(pageKeys);
    if (panel) panel->SetActive(true);
    StartRoutine(OpenIn(this));
    Click();  // the first page
}

eng::Routine GameMessageComp::OpenIn(GameMessageComp* self) {
    co_await eng::WaitRealtime(InTime);
    self->IN();
}

void GameMessageComp::IN() {
    if (button) button->interactable = true;
}

void GameMessageComp::Click() {
    ++ix;
    if (ix >= static_cast<int>(keys.size())) {
        Clear();
        return;
    }
    const GameMessageItem* item = message ? message->Get(keys[static_cast<std::size_t>(ix)]) : nullptr;
    if (!item) {
        Clear();
        return;
    }
    if (title) title->SetText(Localization::LineBreaks(item->title));
    if (content) content->SetText(Localization::LineBreaks(item->content));
    if (next) next->SetText(Localization::Get(ix + 1 < static_cast<int>(keys.size()) ? "next" : "ok"));
}

void GameMessageComp::Clear() {
    // The flags come back before the end action runs: an action that opens the next window
    // (the reward calendar after the start message) keeps the flag it sets.
    Manager::IsAdvisor = IsAdvisor;
    GetScene().time.timeScale = time;
    std::function<void()> run = std::move(action);
    action = nullptr;
    keys.clear();
    OUT();
    if (run) run();
}

void GameMessageComp::OUT() {
    if (panel) panel->SetActive(false);
}

bool GameMessageComp::Showing() const { return panel && panel->ActiveSelf(); }
