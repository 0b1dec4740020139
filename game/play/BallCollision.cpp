// The ball's contact rules, by the tag of the collider it starts touching.
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "game/boss/BossManager.h"
#include "game/boss/BossPart.h"
#include "game/core/Block.h"
#include "game/core/BlockComp.h"
#include "game/core/GameParam.h"
#include "game/core/Item.h"
#include "game/play/Ball.h"
#include "game/play/BallManager.h"
#include "game/play/Bonus.h"
#include "game/play/EffectPool.h"
#include "game/play/Magnet.h"
#include "game/play/Platform.h"
#include "game/progress/AchievementManager.h"
#include "game/progress/Journal.h"
#include "game/scene/DrawOrders.h"

namespace {

enum Sound { PlayerSound, WallSound, NormalSound };

// HitBorder compares after counting up, so contacts one to five leave gravity alone and the sixth
// changes it.
constexpr int BorderContactsBeforeGravity = 6;
constexpr float BorderGravityScale = 5;
constexpr float FreezeSeconds = 3;  // an ice flower holds a turret this long

// Contact normals carry rounding errors, so they are compared with a tolerance. The limit is on
// the squared length: a difference of 0.000001 gives 1e-12 and passes, while 0.001 gives 1e-6 and
// fails.
bool SameDirection(eng::Vec2 a, eng::Vec2 b) { return (a - b).SqrLength() < 1e-10f; }

// atan2 copes with x = 0 and keeps the quadrant: (0, 1) gives 90 and (-1, 0) gives 180.
float Degrees(eng::Vec2 v) { return std::atan2(v.y, v.x) * eng::Rad2Deg; }

}  // namespace

// The clips belong to the ball manager, so without one the ball is silent. Any value other than
// the first two falls through to normalClip.
void Ball::Play(int which) const {
    const BallManager* m = BallManager::use;
    if (!m) return;
    m->PlayClip(which == PlayerSound ? m->playerClip : which == WallSound ? m->wallClip : m->normalClip);
}

void Ball::OnCollisionEnter2D(const eng::Collision2D& c) {
    eng::Object& other = c.GetObject();
    if (other.CompareTag("Player")) HitPlayer(c);
    if (other.CompareTag("Item")) HitItem(c);
    if (other.CompareTag("Boss")) HitBoss(c);
    if (other.CompareTag("PowerField")) HitPowerField(c);
    if (other.CompareTag("Finish")) HitBorder(c);
    // The tag sits on the collider's object, while BlockComp may be on that object or above it. A
    // tagged collider without one is ignored.
    if (other.CompareTag("Block"))
        if (BlockComp* block = other.GetComponentInParent<BlockComp>()) HitBlock(c, *block);
    // The pair is ignored from its first contact on, so balls pass through each other. This
    // contact neither plays a sound nor resets the border counter.
    if (other.CompareTag("Ball"))
        if (eng::PhysicsWorld* world = eng::PhysicsWorld::Of(GetScene()))
            world->IgnoreCollision(*c.collider, *circle);
}

void Ball::HitPlayer(const eng::Collision2D& c) {
    CounterReset();
    Platform* platform = Platform::use;
    if (!platform) return;
    platform->HitBall();
    const eng::Vec2 paddlePos = platform->parent->Position();
    const float width = platform->box->GetBounds().Size().x;
    // h becomes the sideways part of the new direction against an upward part of 1: h = 0 sends
    // the ball straight up, and h = 1 normalizes to about (0.71, 0.71), which is 45 degrees.
    const float h = HitFactor(Position(), paddlePos, width);
    // The magnet holds one ball at a time. While isBallMagnet is set, further balls bounce as
    // usual. A catch returns early, so it skips the steering, the sound and the hit effect.
    if (platform->magnet && platform->magnet->active && !platform->isBallMagnet) {
        MagnetCatch(*platform, h);
        return;
    }
    // Only a ball coming down on the face is steered; one that slipped below bounces as it hit.
    if (Position().y > paddlePos.y) body->SetVelocity(eng::Vec2{h, 1}.Normalized() * GameParam::speed);
    if (Journal::use) Journal::use->Add(22);
    Play(PlayerSound);
    HitEffect(c.GetContact(0).point, nullptr);
}

void Ball::MagnetCatch(Platform& platform, float h) {
    // The direction is stored at the moment of the catch, because the velocity is cleared below.
    // It has unit length, so a launch still has to multiply it by a speed.
    platform.refDir = eng::Vec2{h, 1}.Normalized();
    platform.isBallMagnet = this;
    // The ball must hang on the paddle before localPosition is written, since that position is
    // relative to the parent. Only y is changed, so the ball stays at the x where it landed.
    parent->SetParent(platform.parent);
    circle->SetEnabled(false);
    trail->SetEnabled(false);
    body->SetVelocity({});
    // Half the visible height rests the ball's lower edge on the respawn point: a sprite 0.3 high
    // is lifted by 0.15.
    const float lift = sprite->WorldBounds().Size().y / 2;
    parent->localPosition.y = platform.respawn->localPosition.y + lift;
    if (Journal::use) Journal::use->Add(3);
}

void Ball::HitItem(const eng::Collision2D& c) {
    Item* item = c.GetObject().GetComponentInParent<Item>();
    HitEffect(c.GetContact(0).point, nullptr);
    Play(NormalSound);
    CounterReset();
    if (!item) return;
    // Tennis is tested first, so it wins over Fire: the item still gets its Hit call, but with
    // damage 0.
    item->Hit(Tennis ? 0 : Fire ? 3 : 1);
    if (!Tennis && Bonus::use) Bonus::use->Setup(c.GetContact(0).point);
    // Only an item with a turret that is not frozen already gets a flower, so freezes do not pile
    // up on it.
    if (!Ice || !item->HasTurel() || item->freezCount >= 1) return;
    const BallManager* m = BallManager::use;
    // This exit has to come before Freezed: the flower's action is what thaws the item, so without
    // a manager or a pool the item must not be frozen at all.
    if (!m || !EffectPool::use) return;
    EffectPool::Settings s;
    s.pos = item->coll ? item->coll->GetBounds().center : item->GetTransform().Position();
    s.anim = m->iceFlowerBorn;
    s.rotation = static_cast<float>(GetScene().random.Rotation());
    // The action runs later, when the item may be gone. The Ref is tested then, where a plain
    // pointer would dangle.
    eng::Ref<Item> held(item);
    s.action = [held] {
        if (held) held->FreezOut();
    };
    s.scale = 1.25f;
    s.controllerNext = m->iceFlowerDie;
    s.timerNext = FreezeSeconds;
    EffectPool::use->SetControllerAdd(s);
    item->Freezed();
}

void Ball::HitBoss(const eng::Collision2D& c) {
    eng::Object& other = c.GetObject();
    // The point is copied first because the effect, the flower and the bonus drop all need it, the
    // last one after the damage has been dealt.
    const eng::Vec2 point = c.GetContact(0).point;
    HitEffect(point, &other.GetTransform());
    const BallManager* m = BallManager::use;
    if (Ice && !BossManager::noFreez && BossManager::use && m && EffectPool::use) {
        BossManager::use->Freezed();
        EffectPool::Settings s;
        s.pr = &other.GetTransform();
        s.pos = point;
        s.anim = m->iceFlowerBorn;
        s.rotation = static_cast<float>(GetScene().random.Rotation());
        s.scale = GetScene().random.Range(1.0f, 1.5f);
        // Nothing is captured: the boss manager is looked up again when the flower ends, so a boss
        // fight that is over by then is skipped.
        s.action = [] {
            if (BossManager::use) BossManager::use->FreezOut();
        };
        s.controllerNext = m->iceFlowerDie;
        s.timerNext = FreezeSeconds;
        EffectPool::use->SetControllerAdd(s);
    }
    Play(NormalSound);
    CounterReset();
    const int damage = Tennis ? 0 : Fire ? 3 : 1;
    // A hit on a separate part goes to that part alone. The boss manager takes the damage only
    // when the collider belongs to no BossPart.
    if (BossPart* part = other.GetComponentInParent<BossPart>())
        part->Hit(damage);
    else if (BossManager::use)
        BossManager::use->Hit(damage);
    if (!Tennis && Bonus::use) Bonus::use->Setup(point);
}

void Ball::HitPowerField(const eng::Collision2D& c) {
    CounterReset();
    Play(NormalSound);
    HitEffect(c.GetContact(0).point, &c.GetTransform());
}

// Unlike the paddle, item, boss, power field and block rules, this one does not reset the counter,
// so it adds up over border contacts with none of those in between.
void Ball::HitBorder(const eng::Collision2D& c) {
    if (BallManager::use) BallManager::use->Flik(c.GetContact(0).point);
    // Endless bouncing between the walls is broken by letting the ball fall.
    if (++counter >= BorderContactsBeforeGravity) body->SetGravityScale(BorderGravityScale);
    Play(WallSound);
}

void Ball::HitBlock(const eng::Collision2D& c, BlockComp& block) {
    // Read before Hit and SetIce, which may change the block. The damage and the achievement
    // depend on its state at the moment of contact.
    const bool frozen = block.block && block.block->ice;
    int damage;
    if (Fire) {
        damage = 3;
        block.fireHit = true;
        if (frozen) AchievementManager::Unlock("fire_and_ice");
    } else {
        // A frozen block takes 100 from an ordinary or ice ball, but only 3 from a fire ball,
        // whose branch is chosen first.
        damage = frozen ? 100 : 1;
        block.fireHit = false;
    }
    // Placed after both branches so that Tennis overrides them: even a frozen block takes 0,
    // though Hit is still called with its second argument true.
    if (Tennis) damage = 0;
    block.Hit(damage, Fire || frozen);
    // Tested after Hit, because hp below zero means the block is broken here. A block left at
    // exactly 0 still freezes.
    if (Ice && block.hp >= 0 && block.block) block.block->SetIce(true);
    CounterReset();
    if (Fire && block.hp < 0 && Journal::use) Journal::use->Add(5);
    HitEffect(c.GetContact(0).point, nullptr);
    Play(NormalSound);

    // Ordinary blocks stop here and keep the bounce the physics gave them.
    if (!block.isGravity && !block.isSteel) return;
    // Gravity blocks throw the ball off widely; steel ones only a little, so it cannot loop.
    const float spread = block.isGravity ? 1.0f : 0.1f;
    // Only the part along the struck face is randomized. On a steel block's top, (0, 1) may become
    // (0.05, 1), so the ball still leaves the block. A slanted normal matches neither case and is
    // used as it is.
    eng::Vec2 n = c.GetContact(0).normal;
    if (SameDirection(n, {0, -1}) || SameDirection(n, {0, 1}))
        n.x = GetScene().random.Range(-spread, spread);
    else if (SameDirection(n, {1, 0}) || SameDirection(n, {-1, 0}))
        n.y = GetScene().random.Range(-spread, spread);
    body->SetVelocity(n * GameParam::speed);
}

// Ice is tested before Fire, so its look wins if both are set. A null attachTo gives the effect no
// parent, as for paddle, item and block hits.
void Ball::HitEffect(eng::Vec2 point, eng::Transform* attachTo) {
    const BallManager* m = BallManager::use;
    if (!m || !EffectPool::use) return;
    EffectPool::Settings s;
    s.pr = attachTo;
    s.pos = point;
    s.scale = 1;
    s.sortingOrder = DrawOrders::Effect;
    if (Ice) {
        s.anim = m->iceHit;
        s.rotation = static_cast<float>(GetScene().random.Rotation());
    } else if (Fire) {
        s.anim = m->fireHit;
        s.rotation = static_cast<float>(GetScene().random.Rotation());
    } else {
        s.anim = m->sparkHit;
        // The spark points from the contact towards the ball's centre: a ball straight above the
        // point gives 90 degrees.
        s.rotation = Degrees(Position() - point);
    }
    if (s.anim) EffectPool::use->SetControllerAdd(s);
}
