/*
 * Hands the entry's file index to Localization when it is clicked.
 */
#include "game/ui/LocaleButtom.h"

#include "game/ui/Localization.h"

void LocaleButtom::Click() {
    if (localization) localization->SwitchLocale(id);
}
