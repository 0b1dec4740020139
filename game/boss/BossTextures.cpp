// A boss's scrolling pictures: belts and rings of running lights whose texture moves inside the
// piece with the game's time, so they stand still while play is paused and while the boss is
// frozen (the frame step skips them then).
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "game/boss/Boss.h"

void Boss::MoveTextures() {
    for (MovedBG& m : moveds)
        if (m.target) Move(*m.target, m.saved, m.speed, m.mode);
}

void Boss::Move(eng::SpriteRenderer& mesh, eng::Vec2 savedOffset, float speed, BackgroundMode mode) {
    const float u = MoveBackground::Offset(GetScene().time.time, speed);
    offset = mode == BackgroundMode::moveX ? eng::Vec2{u, savedOffset.y} : eng::Vec2{savedOffset.x, u};
    mesh.textureOffset = offset;
}
