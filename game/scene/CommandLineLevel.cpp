#include "game/scene/CommandLineLevel.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/core/Loader.h"
#include "game/core/Manager.h"
#include "game/ui/GameplayMenu.h"
#include "game/ui/Localization.h"
#include "game/ui/PreGameMenu.h"
#include "game/ui/WinMenu.h"

void CommandLineLevel::Play(int location, int level) {
    if (starting_) return;
    starting_ = true;
    loc = location;
    lvl = level;
    StartRoutine(PlayWhenReady(this));
}

eng::Routine CommandLineLevel::PlayWhenReady(CommandLineLevel* self) {
    co_await eng::WaitUntil([] { return Loader::complete && Manager::use != nullptr; });
    // One frame more: the board's frame is measured at the end of the first frame.
    co_await eng::NextFrame();
    self->starting_ = false;
    Manager* m = self->manager;
    const std::string which =
        "level " + std::to_string(self->lvl) + " of location " + std::to_string(self->loc);
    if (!m->IsLevel(self->lvl, self->loc)) {
        eng::Log::Error("Play: there is no " + which);
        co_return;
    }
    // The screen the level was started from comes back if the level cannot be played.
    bool shown[2] = {false, false};
    for (int i = 0; i < 2; ++i) {
        eng::Object* o = self->hide[i];
        shown[i] = o && o->ActiveSelf();
        if (o) o->SetActive(false);
    }
    // The titles the pre-level window would have set.
    const std::string title = Localization::Get("level") + " " + PreGameMenu::LevelName(self->loc, self->lvl);
    m->gameplayMenu->SetTitle(title);
    m->winMenu->SetTitle(title);
    if (m->Load(self->lvl, self->loc)) {
        Loader::ResumeAudio(self->GetScene());  // a level from the command line skips START
        co_return;
    }
    eng::Log::Error("Play: " + which + " could not be played");
    for (int i = 0; i < 2; ++i)
        if (shown[i]) self->hide[i]->SetActive(true);
}
