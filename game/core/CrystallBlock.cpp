/*
 * Takes a block from its first hit to its removal from the board. Hit drains HP and Die turns the
 * collider off; then GetDie, run at once or by the break effect's action, hides the pictures,
 * releases the crystal and sets stop. After that MyUpdate drives the crystal instead of the
 * glitter, and once it no longer falls, adds the score and destroys the block. Make has to wire
 * the pictures, collider and parent before any of this runs.
 */
#include "game/core/CrystallBlock.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Crystall.h"
#include "game/core/Item.h"
#include "game/play/EffectPool.h"
#include "game/play/Simple2DAnimatorLibrary.h"
#include "game/progress/LocationManager.h"
#include "game/scene/DrawOrders.h"
#include "game/ui/SoundManager.h"

namespace {

constexpr float HitFlashFade = 2;  // the flash lasts half a second
constexpr int BrokenScore = 50;

// The picture is a child of the item and `at` is local to it, so it follows the item. Without an
// atlas the renderer is still made, with no sprite.
eng::SpriteRenderer* Part(Item& on, const char* name, const eng::SpriteAtlas* atlas, const char* sprite,
                          int order, eng::Vec2 at) {
    eng::Object& o = on.GetScene().CreateObject(name, &on.GetTransform());
    o.GetTransform().localPosition = at;
    auto* sr = o.AddComponent<eng::SpriteRenderer>();
    sr->sprite = atlas ? atlas->Find(sprite) : nullptr;
    sr->sortingOrder = order;
    return sr;
}

}  // namespace

void CrystallBlock::Hit(int d) {
    if (stop) return;
    hitBody = 1;
    HP -= d;
    if (HP <= 0) Die();
}

void CrystallBlock::Die() {
    // Broken once: later hits in the same frame (a blast and a ball) find the collider off.
    if (!coll->Enabled()) return;
    coll->SetEnabled(false);
    SoundManager::Play(clip);
    // The block may be gone by the time the effect runs its action, so the action holds a
    // reference it can test, not a bare pointer.
    eng::Ref<CrystallBlock> self(this);
    // With no pool or no effect nothing would call back, so the break is finished here.
    if (!EffectPool::use || !controller) {
        GetDie();
        return;
    }
    EffectPool::Settings s;
    // The middle of the footprint, while the crystal starts from the item's own position.
    s.pos = blinkBody->GetTransform().Position();
    s.anim = controller;
    s.rotation = static_cast<float>(GetScene().random.Rotation());
    s.scale = 1;
    s.sortingOrder = DrawOrders::Effect;
    s.action = [self] {
        if (self) self->GetDie();
    };
    EffectPool::use->SetControllerAdd(s);
}

void CrystallBlock::GetDie() {
    // A second call would send the crystal back to its start.
    if (stop) return;
    for (eng::Object* o : objects) o->SetActive(false);
    if (crystall) crystall->Setup(parent->Position());
    stop = true;
}

bool CrystallBlock::CrystallFalling() const { return stop && crystall && crystall->Falling(); }

void CrystallBlock::MyUpdate() {
    Flash();
    if (stop) {
        // The block stays alive, hidden, to drive its crystal. With no crystal it goes on to the
        // score at the first update after the break.
        if (CrystallFalling()) {
            crystall->MyUpdate();
            return;
        }
        // Keeps the score from being added again if an update comes while the block is being
        // destroyed.
        if (GetObject().IsDestroying()) return;
        LocationManager::Score += BrokenScore;
        GetScene().Destroy(&GetObject());
        return;
    }
    Glitter();
}

void CrystallBlock::Flash() {
    if (hitBody <= 0) return;
    // At a deltaTime of 0.02 each update takes off 0.04, so the flash is gone after about 25. The
    // last write is alpha 0, so the early return leaves the overlay invisible.
    hitBody = std::max(0.0f, hitBody - HitFlashFade * GetScene().time.deltaTime);
    blinkBody->color.a = hitBody;
}

// Uses unscaled time, so slow motion does not slow the glitter. The timeout grows by blinkTimer a
// second: at 5, a blinkTime of 0.5 is passed after 0.1 s. blinkTime starts at 0, so a new alpha is
// picked almost at once.
void CrystallBlock::Glitter() {
    const float dt = GetScene().time.unscaledDeltaTime;
    blinkTimeout += dt * blinkTimer;
    if (blinkTimeout > blinkTime) {
        colorBlink.a = GetScene().random.Range(0.15f, 1.0f);
        blinkTime = GetScene().random.Range(0.1f, 0.7f);
        blinkTimeout = 0;
    }
    // Closes a share of the gap: blinkSpeed 10 and dt 0.02 give 20% an update. The clamp keeps a
    // long frame from overshooting.
    blinks->color = eng::Color::Lerp(blinks->color, colorBlink, std::clamp(dt * blinkSpeed, 0.0f, 1.0f));
}

void CrystallBlock::OnDestroy() {
    // Its crystal lives outside the item so it can fall free; it goes with the block.
    if (crystall && !crystall->GetObject().IsDestroying()) GetScene().Destroy(&crystall->GetObject());
}

// The values read here are thrown away; Make reads the settings again and falls back on the field
// defaults.
bool CrystallBlock::CheckSettings(eng::DataReader& r, const eng::Json& json, const std::string& entry) {
    int hp = 0;
    float number = 0;
    std::string name;
    return r.IsObject(json, entry) &&
           r.OnlyKeys(json, entry, {"HP", "blinkTimer", "blinkSpeed", "clip", "controller"}) &&
           r.Integer(json, "HP", entry, hp) && r.Number(json, "blinkTimer", entry, number) &&
           r.Number(json, "blinkSpeed", entry, number) && r.String(json, "clip", entry, name) &&
           r.String(json, "controller", entry, name);
}

CrystallBlock* CrystallBlock::Make(Item& on, const eng::Json& settings, const eng::SpriteAtlas* atlas,
                                   const Simple2DAnimatorLibrary* library, const Crystall* crystallTemplate) {
    auto* b = on.GetObject().AddComponent<CrystallBlock>();
    b->item = &on;
    b->coll = on.coll;
    b->parent = &on.GetTransform();
    b->HP = settings.value("HP", b->HP);
    b->blinkTimer = settings.value("blinkTimer", b->blinkTimer);
    b->blinkSpeed = settings.value("blinkSpeed", b->blinkSpeed);
    if (library) b->controller = library->Find(settings.value("controller", std::string()));
    b->clip = SoundManager::Find(settings.value("clip", std::string()));
    // The pictures sit over the middle of the footprint, like the collider.
    const eng::Vec2 middle = on.coll ? on.coll->Offset() : eng::Vec2{};
    eng::SpriteRenderer* face =
        Part(on, "face", atlas, "item_crystal_block", DrawOrders::CrystalBlockFace, middle);
    b->blinkBody =
        Part(on, "flash", atlas, "item_crystal_block_flash", DrawOrders::CrystalBlockFlash, middle);
    b->blinkBody->blend = eng::BlendMode::Additive;
    b->blinkBody->color.a = 0;
    b->blinks =
        Part(on, "glitter", atlas, "item_crystal_block_glitter", DrawOrders::CrystalBlockGlitter, middle);
    b->blinks->blend = eng::BlendMode::Additive;
    b->blinks->color.a = 0;
    b->objects = {&face->GetObject(), &b->blinks->GetObject(), &b->blinkBody->GetObject()};
    if (crystallTemplate) b->crystall = Crystall::Instantiate(*crystallTemplate, nullptr);
    return b;
}
