#include "game/ui/MenuHeader.h"

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/ui/MenuCat.h"

void MenuHeader::Setup(const std::string& str, std::function<void()> callback) {
    action = std::move(callback);
    if (title) title->SetText(str);
    GetObject().SetActive(true);
}

void MenuHeader::Click() {
    // Taken out first: the action may open another panel with an action of its own.
    std::function<void()> run = std::move(action);
    action = nullptr;
    if (run) run();
    GetObject().SetActive(false);
    if (cat) cat->Uncover();
    if (cat && cat->main_) cat->main_->SetActive(false);
}
