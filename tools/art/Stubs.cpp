#include "tools/art/ArtCatalog.h"
namespace art {
void AddBall(SpriteSet&) {}
void AddPaddle(SpriteSet&) {}
void AddPaddleGear(SpriteSet&) {}
void AddHitEffects(SpriteSet&) {}
void AddBlastEffects(SpriteSet&) {}
void AddIceEffects(SpriteSet&) {}
void AddBorder(SpriteSet&) {}
void AddBackdrop(SpriteSet&) {}
void AddHud(SpriteSet&) {}
}
