/*
 * Resets the whole row first, so a smaller rating leaves no old pips lit.
 */
#include "game/boss/BossInfo.h"

#include "engine/core/Object.h"

void BossInfo::Setup(int j) {
    for (eng::Object* o : objects) o->SetActive(false);
    for (int i = 0; i < j && i < static_cast<int>(objects.size()); ++i)
        objects[static_cast<size_t>(i)]->SetActive(true);
}
