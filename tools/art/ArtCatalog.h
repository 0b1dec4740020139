/*
 * Declares the functions that each add one subject's sprites to a shared SpriteSet, and the one
 * that runs them together. A new subject needs a declaration here and a call in BuildAll, or its
 * sprites will be absent from the set that BuildAll returns.
 */
#pragma once

#include "tools/art/SpriteSet.h"

namespace art {

// Each subject adds its sprites; BuildAll runs them all in a fixed order.
void AddBlocks(SpriteSet& set);
void AddStrongBlocks(SpriteSet& set);
void AddSpecialBlocks(SpriteSet& set);
void AddAnimatedBlocks(SpriteSet& set);
void AddItems(SpriteSet& set);
void AddTurrets(SpriteSet& set);
void AddBonuses(SpriteSet& set);
void AddBall(SpriteSet& set);
void AddPaddle(SpriteSet& set);
void AddPaddleGear(SpriteSet& set);
void AddWeapons(SpriteSet& set);
void AddBoosts(SpriteSet& set);
void AddTouch(SpriteSet& set);
void AddHitEffects(SpriteSet& set);
void AddBlastEffects(SpriteSet& set);
void AddIceEffects(SpriteSet& set);
void AddBorder(SpriteSet& set);
void AddBackdrop(SpriteSet& set);
void AddHud(SpriteSet& set);
void AddLogo(SpriteSet& set);
void AddMenuBackdrops(SpriteSet& set);
void AddMenuControls(SpriteSet& set);
void AddPanels(SpriteSet& set);
void AddMap(SpriteSet& set);
void AddWarnings(SpriteSet& set);
void AddBosses(SpriteSet& set);
void AddSwarm(SpriteSet& set);
void AddBossBands(SpriteSet& set);
void AddJournal(SpriteSet& set);
void AddShop(SpriteSet& set);
void AddRewards(SpriteSet& set);

// Gives no sign of failure itself; problems are found in the set's Errors(), which
// AtlasBuilder::Build checks first.
SpriteSet BuildAll();

}  // namespace art
