/*
 * Builds the complete sprite set by passing one SpriteSet through every subject in turn. The order
 * of the calls matters beyond this function: AtlasBuilder takes page groups in the order of their
 * first sprite, so moving a call can renumber the pages.
 */
#include "tools/art/ArtCatalog.h"

namespace art {

SpriteSet BuildAll() {
    SpriteSet set;
    AddBlocks(set);
    AddStrongBlocks(set);
    AddSpecialBlocks(set);
    AddAnimatedBlocks(set);
    AddItems(set);
    AddTurrets(set);
    AddBonuses(set);
    AddBall(set);
    AddPaddle(set);
    AddPaddleGear(set);
    AddWeapons(set);
    AddBoosts(set);
    AddTouch(set);
    AddHitEffects(set);
    AddBlastEffects(set);
    AddIceEffects(set);
    AddBorder(set);
    AddBackdrop(set);
    AddHud(set);
    AddLogo(set);
    AddMenuBackdrops(set);
    AddMenuControls(set);
    AddPanels(set);
    AddMap(set);
    AddWarnings(set);
    AddBosses(set);
    AddSwarm(set);
    AddBossBands(set);
    AddJournal(set);
    AddShop(set);
    AddRewards(set);
    return set;
}

}  // namespace art
