#include "game/scene/CommandLineLevel.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/core/Loader.h"
#include "game/core/Manager.h"

void CommandLineLevel::Play() { StartRoutine(PlayWhenReady(this)); }

eng::Routine CommandLineLevel::PlayWhenReady(CommandLineLevel* self) {
    co_await eng::WaitUntil([] { return Loader::complete && Manager::use != nullptr; });
    // One frame more: the board's frame is measured at the end of the first frame.
    co_await eng::NextFrame();
    Manager* m = self->manager;
    if (!m->IsLevel(self->lvl, self->loc)) {
        eng::Log::Error("--level: there is no level " + std::to_string(self->lvl) + " in location " +
                        std::to_string(self->loc));
        co_return;
    }
    // The menus switch to the gameplay screen here once they are in the game.
    for (eng::Object* o : self->hide)
        if (o) o->SetActive(false);
    if (!m->Load(self->lvl, self->loc))
        eng::Log::Error("--level: level " + std::to_string(self->lvl) + " of location " +
                        std::to_string(self->loc) + " could not be played");
}
