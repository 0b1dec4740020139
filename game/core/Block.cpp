/*
 * Fills, empties and freezes one board cell. Setup paints a pooled block with a template's looks
 * or makes a copy of the template, and Create does the same with the template left waiting in
 * toCreate. ClearBlock lets the block go, while Clear resets only the overlay and the ice. SetIce
 * picks a clip and MyUpdate plays it and times the thaw, so a cell that is not updated stays
 * frozen.
 */
#include "game/core/Block.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/BlockComp.h"
#include "game/core/Item.h"
#include "game/core/Manager.h"
#include "game/play/Simple2DAnimatorController.h"
#include "game/progress/Journal.h"

void Block::Awake() {
    parent = &GetTransform();
    if (!overlay) overlay = GetObject().GetComponent<eng::SpriteRenderer>();
}

void Block::Setup(const BlockComp& blockComp) {
    Clear();
    Manager* manager = Manager::use;
    BlockComp* target = nullptr;
    if (blockComp.setupOnly) {
        // A setup-only kind repaints the block the cell already has; with none there, target is
        // null and the copy below is made.
        target = comp;
    } else {
        target = manager ? manager->GetPool() : nullptr;
        comp = target;
    }
    if (target) {
        target->crystall = nullptr;
        target->CopyTemplate(blockComp);
        if (target->coll) target->coll->SetEnabled(true);
        target->parent->SetPosition(parent->Position());
        target->obj->SetActive(true);
    } else {
        // A setup-only kind, or the pool is used up: a copy of the template itself.
        comp = BlockComp::Instantiate(blockComp, manager ? manager->mapParent : nullptr,
                                      blockComp.GetObject().name);
        comp->parent->SetPosition(parent->Position());
        comp->parent->localRotation = 0;
        comp->obj->SetActive(true);
    }
    // Init has to come after the template is copied, since it takes the hit points from the copied
    // walls.
    comp->Init(*this);
    toCreate = nullptr;
    form = comp->obj;
}

void Block::Setup(const Item& i) {
    Clear();
    const Manager* manager = Manager::use;
    const eng::Vec2 pitch =
        manager ? eng::Vec2{manager->prefabSizeX, manager->prefabSizeY} : eng::Vec2{0.9f, 0.45f};
    item = Item::Instantiate(i, parent->Position(), pitch);
    if (i.HasTurel()) ++Manager::ItemCounter;
}

void Block::Create() {
    // The claim is dropped even when no template is waiting.
    isCreate = false;
    if (!toCreate) return;
    // With comp emptied, a setup-only template gets a fresh copy in Setup instead of repainting
    // the old block.
    comp = nullptr;
    Setup(*toCreate);
}

void Block::Clear() {
    timeout = timer = 0;
    ix = 0;
    anim = ice = false;
    overlay->sprite = nullptr;
}

void Block::ClearBlock() {
    if (comp) comp->Clear();
    comp = nullptr;
    form.Reset();
}

void Block::SetIce(bool val) {
    // Every freeze and every thaw counts.
    if (Journal::use) Journal::use->Add(18);
    // Freezing a cell that is already frozen starts its clip and its time over.
    timeout = timer = 0;
    ix = 0;
    ice = val;
    anim = true;
    const Manager* manager = Manager::use;
    controller = manager ? (val ? manager->iceIn : manager->iceOut) : nullptr;
    const Simple2DAnimatorDataList* clip = controller ? controller->First() : nullptr;
    overlay->sprite = clip && !clip->sprites.empty() ? clip->sprites.front() : nullptr;
}

void Block::ShowOverlayFrame() {
    const Simple2DAnimatorDataList* clip = controller ? controller->First() : nullptr;
    if (!clip || ix < 0 || ix > clip->LastFrame()) return;
    overlay->sprite = clip->sprites[static_cast<size_t>(ix)];
}

void Block::MyUpdate() {
    const float dt = GetScene().time.deltaTime;
    // The overlay plays only over a live block, but the ice clock below runs without one.
    if (anim && comp) {
        const Simple2DAnimatorDataList* clip = controller ? controller->First() : nullptr;
        if (clip) clip->Tick(timeout, ix, dt);
        if (clip && ix <= clip->LastFrame()) {
            ShowOverlayFrame();
        } else {
            // Past the last frame; a frozen cell keeps the last ice frame.
            ix = 0;
            anim = false;
            if (!ice && overlay) overlay->sprite = nullptr;
        }
    }
    if (ice) {
        timer += dt;
        const float limit = Manager::use ? Manager::use->iceTimer : 10;
        // Thawing through SetIce starts the iceOut clip and ends this count, because it sets ice
        // to false.
        if (timer > limit) SetIce(false);
    }
}
