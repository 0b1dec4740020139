#pragma once
// A turret item of the board, of one of three kinds: a gun that turns to the paddle and shoots
// at it, a vortex generator that fires vortices into free spots between two cells, and a block
// generator that grows blocks into free cells. It wakes when the level starts, flashes and
// cracks when hit, explodes at no health and only then stops holding the level's win. Its item
// steps it from the board pass of the frame loop; it steps its own vortices.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/io/Json.h"

namespace eng {
class Animator;
class AudioClip;
class BoxCollider2D;
class DataReader;
class SpriteRenderer;
class Transform;
struct Sprite;
}  // namespace eng
class Block;
class Simple2DAnimatorController;
class Item;
class TurelBullet;
class Vortex;
struct TurelLooks;

class Turel : public eng::Component {
public:
    std::shared_ptr<const eng::AudioClip> explosionClip, bulletClip;
    Item* item = nullptr;
    std::vector<Vortex*> vortices;
    bool isTurel = false, isVortex = false, isGenerator = false;
    eng::Animator* animator = nullptr;
    int HP = 10;
    float bodyFader = 1;
    float bulletSpeed = 10;
    float rotSpeed = 2;
    float rateOfFireMin = 1, rateOfFireMax = 2;
    float vortexRadius = 1.15f;
    eng::Transform* gunPivot = nullptr;
    eng::Transform* bulletPoint = nullptr;
    eng::Transform* parent = nullptr;
    eng::Transform* center = nullptr;
    std::vector<eng::SpriteRenderer*> blinkBody, lamp;
    std::array<const eng::Sprite*, 2> crackBody{};
    eng::SpriteRenderer* crack = nullptr;
    eng::BoxCollider2D* coll = nullptr;
    const Simple2DAnimatorController* dead = nullptr;

    float hitBody = 0;
    float timeout = 0;
    float rateOfFire = 0;
    int crackID = -1;
    int hp = 0;
    bool canShot = false;
    bool addTarget = false;
    float target = 0;  // gun rotation towards the target, degrees
    eng::Vec2 point;   // the vortex target point
    TurelBullet* bullet = nullptr;
    Block* block = nullptr;
    std::vector<Block*> blocks, blocksCopy;

    // Frozen by an ice ball: the item counts the ice flowers holding it.
    bool Freez() const;

    void Started();
    void MyUpdate();
    void Shot();
    void AnimEnd();
    void Hit(int d);
    void AddVortex(eng::Vec2 position);
    void DestroyBlock();
    void ClearBlocks();

    // The turret of `on`'s item settings: its parts, looks and tuning; started at once.
    static Turel* Make(Item& on, const eng::Json& settings, const TurelLooks* looks);
    // Checks an item template's turret settings; false with the key and the reason in `r`.
    static bool CheckSettings(eng::DataReader& r, const eng::Json& json);

    void OnDestroy() override;

private:
    void Start();
    void GunStep(float dt);
    void VortexStep(float dt);
    void GeneratorStep(float dt);
    void CarryBullet(eng::Vec2 to, float dt);
    void NewRate();
    bool Awake_() const;
    bool dying_ = false;
};
