#include "game/progress/JournalComp.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/progress/Journal.h"

void JournalComp::Click() {
    // A second tap of the same frame, or a tap on a row that is not ready, takes nothing.
    if (!journal || value != journal->Target(id)) return;
    value = Journal::Taken;
    button->GetObject().SetActive(false);
    journal->Click(*this);
}
