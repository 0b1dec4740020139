/*
 * Passes a tap on to the owning window with itself as the argument.
 */
#include "game/ui/PreGameMenuComp.h"

#include "game/ui/PreGameMenu.h"

void PreGameMenuComp::Click() {
    if (menu) menu->Click(*this);
}
