/*
 * Empty bodies for three catalogue steps that add no sprites.
 */
#include "tools/art/ArtCatalog.h"
namespace art {
void AddBorder(SpriteSet&) {}
void AddBackdrop(SpriteSet&) {}
void AddHud(SpriteSet&) {}
}
