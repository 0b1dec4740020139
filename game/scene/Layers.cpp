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
    // Rockets meet what they explode on and what shoots them down; gun bullets what they hit,
    // the boss's stones (on the bullet layer) among them; enemy bullets ignore a gun bullet.
    for (int layer = 0; layer < eng::LayerMask::LayerCount; ++layer) {
        physics.SetLayerCollision(
            Rocket, layer,
            layer == Player || layer == Ball || layer == Border || layer == Defence || layer == PlayerBullet);
        physics.SetLayerCollision(PlayerBullet, layer,
                                  layer == Block || layer == Item || layer == Boss || layer == Border ||
                                      layer == Rocket || layer == Bullet || layer == Swarm);
        // A swarm block flies over the board: it meets what can hurt it or what it hurts.
        physics.SetLayerCollision(
            Swarm, layer,
            layer == Player || layer == Ball || layer == Border || layer == Defence || layer == PlayerBullet);
        // The shield stops enemy bullets, rockets and swarm blocks; the barrier only balls.
        physics.SetLayerCollision(Defence, layer, layer == Bullet || layer == Rocket || layer == Swarm);
        physics.SetLayerCollision(PowerField, layer, layer == Ball);
        physics.SetLayerCollision(Bonus, layer, layer == Player || layer == Border);
        physics.SetLayerCollision(Vortex, layer, layer == Ball);
    }
}
