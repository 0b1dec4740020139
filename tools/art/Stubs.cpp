#include "tools/art/ArtCatalog.h"
namespace art {
void AddHitEffects(SpriteSet&) {}
void AddBlastEffects(SpriteSet&) {}
void AddIceEffects(SpriteSet&) {}
void AddBorder(SpriteSet&) {}
void AddBackdrop(SpriteSet&) {}
void AddHud(SpriteSet&) {}
}
