/*
 * A bonus is a trigger body whose active flag doubles as its falling state. Setup drops it, and
 * contact with the paddle or the border switches it off again for the pool to reuse. A catch
 * scores, hands the mode and time to the controller and then ends the fall. The same type serves
 * as template: Build makes an inactive object, ReadTemplate fills it from JSON, and Instantiate
 * copies it into one that can fall.
 */
#include "game/play/BonusComp.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/io/DataReader.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GM.h"
#include "game/core/Manager.h"
#include "game/play/Bonus.h"
#include "game/progress/AchievementManager.h"
#include "game/progress/Journal.h"
#include "game/progress/LocationManager.h"
#include "game/scene/DrawOrders.h"

namespace {
// Both are amounts; Caught turns the negative one into a loss, so a bad bonus takes 3 points and a
// good one adds 7.
constexpr int PositiveScore = 7;
constexpr int NegativeScore = 3;
}  // namespace

void BonusComp::Setup(eng::Vec2 pos) {
    body->SetGravityScale(gravityScale);
    // A reused object may still carry the speed of its last fall. Counter is left to the caller.
    body->SetVelocity({});
    parent->SetPosition(pos);
    obj->SetActive(true);
}

// Leaves Bonus::Counter alone, because Bonus::Clear zeroes it as a whole. The contact paths in
// this class lower it themselves.
void BonusComp::Clear() {
    body->SetVelocity({});
    obj->SetActive(false);
}

bool BonusComp::Falling() const { return obj && obj->ActiveSelf(); }

void BonusComp::OnTriggerEnter2D(eng::Collider2D& other) {
    if (!Falling()) return;  // a second contact of the same step after it was caught
    const eng::Object& o = other.GetObject();
    // After the level is decided it only falls through, to be switched off at the border.
    if (o.CompareTag("Player") && !Manager::Win && !Manager::Lose) {
        Caught();
        return;
    }
    if (o.CompareTag("Finish")) {
        Clear();
        // The test keeps the count from going below zero, which would let more than MaxFalling
        // bonuses fall together.
        if (Bonus::Counter > 0) --Bonus::Counter;
    }
}

void BonusComp::Caught() {
    LocationManager::Score += negative ? -NegativeScore : PositiveScore;
    if (negative) AchievementManager::Advance(AchievementManager::BadKarma);
    if (Journal::use) Journal::use->Add(9);
    if (Bonus* controller = Bonus::use) {
        controller->PlayCatch(negative);
        // Add copies the mode, time and flags into its own entry, so this object can be switched
        // off straight away and reused while the effect runs.
        controller->Add(*this);
    }
    Clear();
    if (Bonus::Counter > 0) --Bonus::Counter;
}

BonusComp* BonusComp::Build(eng::Scene& scene, std::string name, int layer, float radius) {
    eng::Object& o = scene.CreateObject(std::move(name));
    o.layer = layer;
    o.tag = "Bonus";
    auto* b = o.AddComponent<BonusComp>();
    // These pointers must be set before the object is used: Setup and Clear go through them
    // without a test.
    b->obj = &o;
    b->parent = &o.GetTransform();
    b->body = o.AddComponent<eng::Rigidbody2D>();
    b->body->SetBodyType(eng::RigidbodyType2D::Dynamic);
    b->body->SetFreezeRotation(true);
    auto* circle = o.AddComponent<eng::CircleCollider2D>();
    circle->SetRadius(radius);
    // A trigger reports contacts without a physical response, so the bonus falls through blocks
    // and does not deflect balls.
    circle->SetTrigger(true);
    b->picture = o.AddComponent<eng::SpriteRenderer>();
    b->picture->sortingOrder = DrawOrders::Bonus;
    // Stays off until Setup: an active object would count as falling and its mode would not be
    // offered.
    o.SetActive(false);
    return b;
}

BonusComp* BonusComp::Instantiate(const BonusComp& original) {
    const auto* circle = original.obj->GetComponent<eng::CircleCollider2D>();
    BonusComp* b = Build(original.GetScene(), original.obj->name, original.obj->layer,
                         circle ? circle->Radius() : 0.25f);
    // Build knows nothing of these values, so they are copied one by one. A new template field
    // needs its own line here, or clones keep its default.
    b->mode = original.mode;
    b->timer = original.timer;
    b->isOnce = original.isOnce;
    b->negative = original.negative;
    b->gravityScale = original.gravityScale;
    b->picture->sprite = original.picture->sprite;
    b->picture->sortingOrder = original.picture->sortingOrder;
    return b;
}

bool BonusComp::ReadTemplate(const eng::Json& json, const eng::SpriteAtlas* atlas, std::string& error) {
    eng::DataReader r("Bonus/" + GetObject().name + ".json");
    std::string modeName, spriteName;
    // Values are read into locals that start from the current ones, so an optional key left out
    // keeps its default and a failed read changes no field.
    float readTimer = timer, readGravity = gravityScale;
    bool readOnce = isOnce, readNegative = negative;
    // The chain stops at the first failure, so the reported error is about the first bad key and
    // later reads do not run.
    const bool read =
        r.IsObject(json, "") &&
        r.OnlyKeys(json, "", {"mode", "timer", "isOnce", "negative", "sprite", "gravityScale"}) &&
        r.String(json, "mode", "", modeName, eng::DataReader::Required) &&
        r.Number(json, "timer", "", readTimer) && r.Number(json, "gravityScale", "", readGravity) &&
        r.Bool(json, "isOnce", "", readOnce) && r.Bool(json, "negative", "", readNegative) &&
        r.String(json, "sprite", "", spriteName);
    // An unknown name becomes None, and so does a literal None. Both are refused below, since None
    // cannot drop.
    const BonusMode parsed =
        read ? GM::ParseEnum<BonusMode>(modeName).value_or(BonusMode::None) : BonusMode::None;
    // A missing sprite is an error only when the atlas holds sprites. Without an atlas, or with an
    // empty one, the template loads with no picture.
    const eng::Sprite* look = atlas && !spriteName.empty() ? atlas->Find(spriteName) : nullptr;
    if (read && parsed == BonusMode::None)
        r.Fail("mode", "names no bonus kind: " + eng::DataReader::Quote(modeName));
    else if (read && (readTimer < 0 || readGravity < 0))
        r.Fail(readTimer < 0 ? "timer" : "gravityScale", "must not be negative");
    else if (read && atlas && atlas->Count() > 0 && !spriteName.empty() && !look)
        r.Fail("sprite", "names no sprite: " + eng::DataReader::Quote(spriteName));
    if (r.Failed()) {
        error = r.Error();
        return false;
    }
    // Reached only when every check has passed, so the fields change together or not at all.
    mode = parsed;
    timer = readTimer;
    isOnce = readOnce;
    negative = readNegative;
    gravityScale = readGravity;
    picture->sprite = look;
    return true;
}
