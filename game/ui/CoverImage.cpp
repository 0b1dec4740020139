/*
 * Sizes the picture from its parent on every update, so it follows a parent that changes size.
 */
#include "game/ui/CoverImage.h"

#include <algorithm>

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

void CoverImage::Update() {
    if (!image || !image->sprite || image->sprite->h <= 0) return;
    eng::RectTransform& rect = image->Rect();
    const eng::RectTransform* parent = rect.ParentRect();
    if (!parent) return;
    const eng::Vec2 area = parent->Size();
    const float aspect = static_cast<float>(image->sprite->w) / static_cast<float>(image->sprite->h);
    // For a square sprite in a 400 x 800 parent, max(800, 400 / 1) gives 800 x 800.
    const float height = std::max(area.y, area.x / aspect);
    rect.Place({0.5f, 0.5f}, {0, 0}, {height * aspect, height});
}
