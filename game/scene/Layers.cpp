#include "game/scene/Layers.h"

#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsWorld.h"

void Layers::Setup(eng::PhysicsWorld& physics) {
    // The frame collider measures the screen and touches nothing.
    for (int layer = 0; layer < eng::LayerMask::LayerCount; ++layer)
        physics.SetLayerCollision(Trapezoid, layer, false);
    // Bullets fly through each other and through the paddle's touch area.
    physics.SetLayerCollision(Bullet, Bullet, false);
    physics.SetLayerCollision(Bullet, Touchpad, false);
    physics.SetLayerCollision(Ball, Touchpad, false);
    for (int layer = 0; layer < eng::LayerMask::LayerCount; ++layer)
        physics.SetLayerCollision(Crystal, layer, layer == Player || layer == Border);
    for (int layer = 0; layer < eng::LayerMask::LayerCount; ++layer) {
        physics.SetLayerCollision(Bonus, layer, layer == Player || layer == Border);
        physics.SetLayerCollision(Vortex, layer, layer == Ball);
    }
}
