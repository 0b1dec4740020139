/*
 * Switches the panels of one frame by object name and hides the covered objects while the frame is
 * open. SetActiveMenu opens it; Close or the header's own click ends it, and both go through
 * Uncover.
 */
#include "game/ui/MenuCat.h"

#include "engine/core/Object.h"
#include "game/ui/MainMenu.h"
#include "game/ui/MenuHeader.h"

void MenuCat::Init() {
    use = this;
    if (main_) main_->SetActive(false);
}

void MenuCat::SetActiveMenu(std::string_view cat, const std::string& title, std::function<void()> callback) {
    if (header) header->Setup(title, std::move(callback));
    // All panels go off first, so a `cat` that matches none opens the frame with no panel.
    for (eng::Object* panel : menu) panel->SetActive(false);
    for (eng::Object* panel : menu)
        if (panel->name == cat) panel->SetActive(true);
    if (MainMenu::use) MainMenu::use->PlayMenuOpen();
    for (eng::Object* o : covered) o->SetActive(false);
    if (main_) main_->SetActive(true);
}

void MenuCat::Uncover() {
    for (eng::Object* o : covered) o->SetActive(true);
}

void MenuCat::Close() {
    Uncover();
    if (header) {
        header->action = nullptr;
        header->GetObject().SetActive(false);
    }
    if (main_) main_->SetActive(false);
}

std::string_view MenuCat::Shown() const {
    // Closing leaves the panels' own active flags as they were, so the frame has to be checked
    // first.
    if (!main_ || !main_->ActiveSelf()) return {};
    for (eng::Object* panel : menu)
        if (panel->ActiveSelf()) return panel->name;
    return {};
}
