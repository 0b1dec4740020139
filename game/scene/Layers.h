#pragma once
// The physics layers of the scene and which of them collide. Queries take masks of these.
namespace eng {
class PhysicsWorld;
}

struct Layers {
    static constexpr int Default = 0;
    static constexpr int IgnoreRaycast = 2;
    static constexpr int Player = 8;  // the paddle
    static constexpr int Ball = 9;
    static constexpr int Block = 10;
    static constexpr int Item = 11;       // turrets and crystal blocks
    static constexpr int Border = 12;     // the four walls ("Finish")
    static constexpr int Trapezoid = 13;  // the frame collider that measures the screen
    static constexpr int Touchpad = 14;
    static constexpr int Boss = 15;
    static constexpr int Bullet = 16;        // enemy bullets and radioactive blobs
    static constexpr int Crystal = 17;       // falling crystals: they meet only the paddle and the border
    static constexpr int Rocket = 18;        // boss rockets and plasma shots
    static constexpr int PlayerBullet = 19;  // the paddle's gun bullets
    static constexpr int Defence = 20;       // the player's shield: stops enemy projectiles
    static constexpr int PowerField = 21;    // the ball barrier: only balls meet it
    static constexpr int Bonus = 22;         // falling bonuses: they meet only the paddle and the border
    static constexpr int Vortex = 23;        // vortices: they swallow balls and meet nothing else
    static constexpr int Swarm = 24;  // swarm blocks: the paddle, balls, the shield, gun bullets, walls

    static void Setup(eng::PhysicsWorld& physics);
};
