// Damage and breaking by kind.
#include "game/core/BlockComp.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "game/boss/SwarmBlock.h"
#include "game/boss/SwarmManager.h"
#include "game/core/Block.h"
#include "game/core/Crystall.h"
#include "game/core/Item.h"
#include "game/core/Manager.h"
#include "game/play/Bonus.h"
#include "game/play/EffectPool.h"
#include "game/play/Platform.h"
#include "game/progress/Journal.h"
#include "game/progress/LocationManager.h"
#include "game/ui/SoundManager.h"

// Makes a painted block ready for play; the template's walls and flags must already be in place.
// The hit points equal the number of stages, and a block breaks only below 0. With two walls hp
// goes 2, 1, 0, -1: the first hit shows walls[1], the second walls[0], and the third breaks it.
// With no walls the first hit breaks it.
void BlockComp::Init(Block& current) {
    if (isRadioactiv) radioactivTimerTMP = radioactivTimer;
    if (toAnim && !isGlitch) toAnim->sprite = nullptr;
    hover->color = eng::Color::White();
    locker = true;
    isAnim = isBlob = fireHit = false;
    ix = 0;
    timeout = time = blinkTimeout = 0;
    hp = static_cast<int>(walls.size());
    block = &current;
    if (add) {
        add->GetObject().SetActive(!walls.empty());
        add->blend = material;
        color = eng::Color(1, 1, 1, 0);
        add->color = color;
    }
    // Balanced by the decrement in DestroyBlock; both must leave steel out or the count drifts.
    if (!isSteel) ++Manager::BlockCounter;
    // A glitch block uses blinkTime as the pause before its clip, so the template's value is
    // replaced.
    if (isGlitch) blinkTime = GetScene().random.Range(5.0f, 15.0f);
}

void BlockComp::ShowStage() {
    if (hover && hp >= 0 && hp < static_cast<int>(walls.size()))
        hover->sprite = walls[static_cast<size_t>(hp)];
}

void BlockComp::Hit(int dmg, bool ignoreSteel) {
    if (dmg == 0 || (isSteel && !ignoreSteel)) return;
    hp -= dmg;
    if (hp >= 0) {
        locker = false;  // a radioactive block drips from its first hit on
        color = eng::Color::White();
        add->color = color;
        ShowStage();
        // The drip period halves on each hit except the one that leaves hp at 1. With three walls
        // and a period of 3 it goes 1.5, 1.5, 0.75. Passing 100 pushes the clock past such
        // periods, so the drip is tried at once.
        if (isRadioactiv && !isAnim) {
            if (hp != 1) radioactivTimerTMP /= 2;
            isBlob = false;
            Radioactiv(100);
        }
        return;
    }
    Break();
}

void BlockComp::Break() {
    // The object stays active until the effect calls DestroyBlock, so the collider goes off now to
    // keep the dying block from being struck again.
    coll->SetEnabled(false);
    // Asked before any Clear on the cell, which would reset ice.
    if (block && block->ice && Journal::use) Journal::use->Add(4);
    if (isGlitch) {
        if (block) block->Clear();
        toAnim->sprite = nullptr;
        Manager* manager = Manager::use;
        if (block && manager && !manager->glitchBlock.empty()) {
            const auto& names = manager->glitchBlock;
            // The replacement only waits here, which also keeps the cell from counting as free;
            // DestroyBlock creates it once this block is gone.
            block->toCreate = manager->GetComp(
                names[static_cast<size_t>(GetScene().random.Range(0, static_cast<int>(names.size())))]);
        }
        eng::Ref<BlockComp> self(this);
        PlayEffect(manager ? manager->toGlitch : nullptr, 0, 1, [self] {
            if (self) self->DestroyBlock();
        });
    } else if (isTNT) {
        Blast(ClipAt(0));
    } else if (!isLootbox) {
        // A loot box has two outcomes: about half the time it releases a swarm, otherwise it
        // explodes. One with fireHit set explodes without exception.
        PreDestroyBlock();
    } else if (GetScene().random.Value() > 0.5f && !fireHit) {
        ReleaseSwarm(ClipAt(0));
        PreDestroyBlock();
    } else {
        Blast(ClipAt(1));
    }
}

// The explosion leads on to Expl, which plays the normal breaking effect and hits the neighbours.
void BlockComp::Blast(const Clip& clip) {
    SoundManager::Play(clip);
    Manager* manager = Manager::use;
    eng::Ref<BlockComp> self(this);
    PlayEffect(manager ? manager->bigExpl : nullptr, static_cast<float>(GetScene().random.Rotation()), 2.5f,
               [self] {
                   if (self) self->Expl();
               });
}

void BlockComp::ReleaseSwarm(const Clip& clip) {
    SoundManager::Play(clip);
    // A block left of the middle column loops out to the right, the others to the left.
    SwarmManager* swarm = SwarmManager::use;
    if (!swarm || !Platform::use || !parent) return;
    // Column 5 gives 1 and column 6 gives -1; a block without a cell also gives -1.
    const int side = block && block->x < SwarmSideColumn ? 1 : -1;
    swarm->Add(parent->Position(), Platform::use->parent, SwarmType::random, side);
}

void BlockComp::PreDestroyBlock() {
    if (isSwarm && !fireHit) ReleaseSwarm(ClipAt(0));
    Manager* manager = Manager::use;
    eng::Ref<BlockComp> self(this);
    if (block) block->Clear();
    PlayEffect(manager ? manager->blockDestroy : nullptr, 0, 1, [self] {
        if (self) self->DestroyBlock();
    });
}

void BlockComp::Expl() {
    if (!obj || obj->IsDestroying()) return;
    // Read before PreDestroyBlock, which may finish the block on the spot when there is no effect
    // to wait for.
    const eng::Vec2 center = parent->Position();
    PreDestroyBlock();
    // The manager owns the wait: this block may already be back in the pool when it ends.
    if (Manager::use) Manager::use->StartRoutine(GetExpl(center));
}

eng::Routine BlockComp::GetExpl(eng::Vec2 center) {
    co_await eng::EndOfFrame();
    Manager* manager = Manager::use;
    eng::PhysicsWorld* physics = manager ? eng::PhysicsWorld::Of(manager->GetScene()) : nullptr;
    if (!physics) co_return;
    std::vector<eng::Collider2D*> hits;
    physics->Queries().OverlapBoxAll(center, {BlastSize, BlastSize}, 0, hits);
    for (eng::Collider2D* c : hits) {
        eng::Object& o = c->GetObject();
        if (o.CompareTag("Block")) {
            // The blast hurts steel too. A TNT block broken here starts a blast of its own, so
            // explosions can chain.
            if (BlockComp* other = o.GetComponent<BlockComp>()) other->Hit(1, true);
        }
        if (o.CompareTag("Item")) {
            if (Item* item = o.GetComponentInParent<Item>()) item->Hit(1);
        }
        if (o.CompareTag("Swarm")) {
            if (SwarmBlock* swarm = o.GetComponentInParent<SwarmBlock>()) swarm->RemoveSwarm(nullptr);
        }
    }
}

void BlockComp::DestroyBlock() {
    // Gone, or already taken off the board (a new level came first).
    if (!obj || obj->IsDestroying() || !obj->ActiveSelf()) return;
    // The hidden crystal starts falling, or else a bonus may drop.
    if (crystall)
        crystall->Setup(parent->Position());
    else if (Bonus::use)
        Bonus::use->Setup(parent->Position());
    crystall = nullptr;
    if (Journal::use) Journal::use->Add(23);
    if (!isSteel) --Manager::BlockCounter;
    LocationManager::Score += 10;
    // Kept aside because the block may be reused: Create below can paint this same object with
    // another template and change its flags.
    Block* cell = block;
    const bool glitch = isGlitch;
    if (setupOnly) {
        GetScene().Destroy(obj);
        // The cell may hold another block by now, and that one must stay.
        if (cell && cell->comp == this) {
            cell->comp = nullptr;
            cell->form.Reset();
        }
    } else if (cell) {
        cell->ClearBlock();
    } else {
        Clear();
    }
    if (glitch && cell) {
        cell->Create();
        // Init leaves the flash invisible, so the replacement is lit here and fades out in
        // MyUpdate.
        if (cell->comp && cell->comp->add) {
            cell->comp->color = eng::Color::White();
            cell->comp->add->color = cell->comp->color;
        }
    }
}

// Takes the block off the board with no score, no drop and no change to BlockCounter; DestroyBlock
// does those before it comes here.
void BlockComp::Clear() {
    crystall = nullptr;
    obj->SetActive(false);
}

void BlockComp::PlayEffect(const Simple2DAnimatorController* anim, float rotation, float scale,
                           std::function<void()> done) {
    // The callback may run before this method returns, so callers do nothing with the block
    // afterwards.
    if (!EffectPool::use || !anim) {
        done();
        return;
    }
    EffectPool::Settings s;
    s.pos = parent->Position();
    s.anim = anim;
    s.rotation = rotation;
    s.scale = scale;
    s.action = std::move(done);
    EffectPool::use->SetController(s);
}
