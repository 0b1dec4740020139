/*
 * Runs a boss fight from set-up to clean-up. Setup builds the boss from its template and lays out
 * the entry path; MyUpdate then moves it along that path through FlyIn until inStart is set, and
 * also drives the boss, the rockets, the plasma shots and the stones. Active gates this work:
 * Setup raises it, Clear lowers it, and only the boss's blinking runs without it. GetRocket,
 * GetPlasma and GetStone hand out reused objects that stay in lists kept here. Clear must come
 * before the next Setup, which overwrites the boss pointer without destroying the old boss.
 */
#include "game/boss/BossManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "game/boss/Boss.h"
#include "game/boss/BossField.h"
#include "game/boss/BossStone.h"
#include "game/core/DangerAnimBord.h"
#include "game/core/Manager.h"
#include "game/core/MusicFade.h"
#include "game/ui/GameplayMenu.h"
#include "game/ui/SoundManager.h"

namespace {
constexpr int PathSegments = 100;
// Boss types count from 0, so 9 is the tenth; the warning in Setup adds 1 for the same reason.
constexpr int TenthBoss = 9;
}  // namespace

// These statics outlive any one manager, and a stale use would pass the null tests other code
// makes before calling through it, as BossPart does.
void BossManager::ResetClassState() {
    use = nullptr;
    Active = false;
    noFreez = false;
}

void BossManager::Init() {
    use = this;
    // A curve that already has keys is kept and only an empty one gets the default. The rocket
    // curve below has no such test and is overwritten on each call.
    if (inCurve.Empty()) inCurve = eng::AnimationCurve::EaseInOut(0, 0, 1, 1);
    // Normal speed when thawed, a standstill when fully frozen.
    if (freezCurve.Empty()) freezCurve = eng::AnimationCurve::EaseInOut(0, 1, 1, 0);
    // Rockets and stones set off slowly and pick up speed.
    flight.rocketCurve = eng::AnimationCurve::Linear(0, 0.6f, 1, 2.5f);
    if (bossField) bossField->Init();
}

// The first match wins. The result points into bosses, so it holds only while that vector is
// unchanged; null means there is no such boss.
const BossTemplate* BossManager::Template(int type) const {
    for (const BossTemplate& t : bosses)
        if (static_cast<int>(t.type) == type) return &t;
    return nullptr;
}

void BossManager::Setup(int type, int count) {
    // Without its template the level has no fight: it plays as a level of its board alone
    // instead of waiting for a boss that never comes.
    const BossTemplate* t = Template(type);
    if (!t) {
        eng::Log::Warning("BossManager: no template for boss " + std::to_string(type + 1) +
                          "; the level has no boss");
        // Leaves before any state is touched: after a Clear, Active is still false and MyUpdate
        // does no fight work.
        return;
    }
    if (bord) bord->Open();
    isBord = false;
    time = 0;
    lastState = count;
    last = type;
    inDie = false;
    // Cleared here as well because HideDieOverlay returns early when there is no overlay.
    color.a = 0;
    HideDieOverlay();
    Active = true;
    inStart = false;
    // The next level's clean-up destroyed the pools: made again here, not in the middle of a volley.
    rockets.Reserve(rocketsReserved);
    plasmas.Reserve(rocketsReserved);
    boss = Make(*t);
    HoldArt();
    // Loads only while the source has no clip, so later set-ups reuse the first one.
    if (loop && !loop->clip && loadLoop) loop->clip = loadLoop();
    boss->Setup(*this);
    CalculetePath(boss->startPoint, center ? center->Position() : eng::Vec2{});
}

void BossManager::HoldArt() {
    // The boss's pages are read now, side by side, and stay until the level ends: no frame of
    // the fight waits for a file, however long a piece or the stones stay hidden.
    if (!atlas || !boss) return;
    // Released with the same list that was held, so this must come before heldArt is refilled; the
    // list is the only record here of what to let go.
    atlas->LetGo(heldArt);
    std::vector<eng::SpriteRenderer*> renderers;
    boss->GetObject().GetComponentsInChildren(renderers, true);
    if (boss->parts) boss->parts->GetComponentsInChildren(renderers, true);
    heldArt.clear();
    for (const eng::SpriteRenderer* r : renderers) heldArt.push_back(r->sprite);
    for (const eng::SpriteRenderer* r : {glow, dieHover, bossField ? bossField->based : nullptr})
        if (r) heldArt.push_back(r->sprite);
    if (bossStone)
        heldArt.insert(heldArt.end(), bossStone->spritesBody.begin(), bossStone->spritesBody.end());
    // The tenth boss turns into the eleventh as it dies, in the middle of play.
    if (boss->type == TenthBoss && final)
        for (const BossTemplate::Piece& p : final->pieces) heldArt.push_back(atlas->Find(p.sprite));
    atlas->Hold(heldArt);
}

// Turns the straight line into keys for curveX and curveY. The start, 100 steps and the end once
// more make 102 points, keyed at i / 102. From x = 0 to x = 10, point 50 gives x = 5 at about
// 0.49, point 100 gives 10 at about 0.98, and the repeated end sits at about 0.99.
void BossManager::CalculetePath(eng::Vec2 startPos, eng::Vec2 endPos) {
    spiral = {startPos, endPos};
    path.clear();
    path.reserve(PathSegments + 2);
    path.push_back(startPos);
    for (int j = 1; j <= PathSegments; ++j)
        path.push_back(startPos + (endPos - startPos) * (static_cast<float>(j) / PathSegments));
    path.push_back(endPos);
    std::vector<eng::Keyframe> xs, ys;
    const float n = static_cast<float>(path.size());
    for (size_t i = 0; i < path.size(); ++i) {
        xs.push_back({static_cast<float>(i) / n, path[i].x, 0, 0});
        ys.push_back({static_cast<float>(i) / n, path[i].y, 0, 0});
    }
    curveX = eng::AnimationCurve(std::move(xs));
    curveY = eng::AnimationCurve(std::move(ys));
}

void BossManager::MyUpdate() {
    // Comes before the Active test so that a preview's boss blinks too, as Preview does not raise
    // Active.
    if (boss) boss->ToBlink();
    if (!Active) return;
    if (boss) boss->MyUpdate();
    if (!inStart) FlyIn();
    for (Rocket* r : rockets.items)
        if (r->Active) r->MyUpdate();
    for (Rocket* r : plasmas.items)
        if (r->Active) r->MyUpdate();
    // Goes by index because GetStone may append to stones while a stone updates; growth would
    // invalidate the iterators of a range loop.
    for (size_t i = 0; i < stones.size(); ++i)
        if (stones[i]->Active) stones[i]->MyUpdate();
}

void BossManager::FlyIn() {
    if (!boss || !boss->parent) return;
    const float dt = GetScene().time.unscaledDeltaTime;
    // Unscaled time keeps the entry independent of the time scale. At the default deltaCurve of
    // 0.2 the flight takes 1 / 0.2 = 5 seconds, and the music and the bar start after 2.5.
    time = eng::math::Clamp01(time + dt * deltaCurve);
    const float at = inCurve.Evaluate(time);
    boss->parent->SetPosition({curveX.Evaluate(at), curveY.Evaluate(at)});
    GameplayMenu* hud = GameplayMenu::use;
    if (time > 0.5f) {
        // Without this flag the fade-in would be restarted every frame of the second half.
        if (!isBord) {
            GetLoopPlay();
            if (bord) bord->Exit();
            isBord = true;
        }
        if (hud) hud->AdjastBossBar(dt * barSpeed);
    }
    // With no HUD the bar counts as full, or the fight could never start. If the flight ends
    // first, the boss waits at the end of the path while the bar fills.
    const bool barFull = !hud || hud->BossBarValue() >= hud->BossBarMax();
    if (time >= 1 && barFull) {
        if (Manager::use) Manager::use->LevelStartComplete();
        boss->GetStart(true);
        // Stops MyUpdate from calling FlyIn, so the level start is reported once per set-up.
        inStart = true;
    }
}

void BossManager::Clear() {
    if (loop) loop->Stop();
    if (bossField) bossField->Clear();
    StopRoutine(loopRoutine_);
    // Routines end before the boss is destroyed, so none of them resumes on a boss that is gone.
    StopAllRoutines();
    freezCount = 0;
    inDie = false;
    Active = false;
    if (boss) boss->DestroyBoss();
    boss = nullptr;
    if (atlas) atlas->LetGo(heldArt);
    heldArt.clear();
    HideDieOverlay();
    if (glow) glow->GetObject().SetActive(false);
    for (BossStone* s : stones) s->RemoveStone(true);
    stones.clear();
    for (ProjectilePool<Rocket>* pool : {&rockets, &plasmas}) {
        for (Rocket* r : pool->items) r->RemoveRocket(true);
        pool->items.clear();
    }
}

void BossManager::Hit(int dmg) {
    if (boss) boss->Hit(dmg);
}

void BossManager::Freezed() {
    ++freezCount;
    if (boss) boss->Freezed();
}

// Freezes are counted, so overlapping ones end together: after two calls to Freezed the first
// FreezOut leaves 1 and the boss stays frozen, and the second reaches 0 and thaws it.
void BossManager::FreezOut() {
    --freezCount;
    if (freezCount <= 0 && boss) boss->FreezOut();
}

void BossManager::GetStarted() {
    if (!boss) return;
    boss->GetStarted();
    for (BossStone* s : stones)
        if (s->Active) s->body->SetGravityScale(5);
}

void BossManager::GeStop() {
    if (!boss) return;
    boss->GetStop();
    for (BossStone* s : stones)
        if (s->Active) {
            s->body->SetGravityScale(0);
            // Without gravity a moving stone would drift on, so its speed is cleared too.
            // GetStarted gives gravity back and the stone falls from rest.
            s->body->SetVelocity({});
        }
}

void BossManager::BulletCallback() {
    if (boss) boss->BulletCallback();
}

void BossManager::DieStones() {
    for (BossStone* s : stones) s->RemoveStone(false);
}

// Reuses a stone that is not Active and clones the template only when there is none. The search
// does not stop at a match, so the last free stone is taken. Callers must expect null when there
// is neither a free stone nor a template.
BossStone* BossManager::GetStone(eng::Vec2 start, float scale, int dmg, bool fall) {
    BossStone* stone = nullptr;
    for (BossStone* s : stones)
        if (!s->Active) stone = s;
    if (!stone) {
        if (!bossStone) return nullptr;
        stone = BossStone::Instantiate(*bossStone);
        stones.push_back(stone);
    }
    stone->IsFall = fall;
    stone->parent->localScale = {scale, scale};
    stone->manager = this;
    stone->damage = dmg;
    // Init follows the fields because a reused stone may still hold the values of its last use.
    stone->Init(start);
    return stone;
}

Rocket* BossManager::GetRocket(eng::Transform* start, int dmg, float scaleMuzzzle) {
    Rocket* r = rockets.Get();
    if (!r) return nullptr;
    r->muzzle = scaleMuzzzle;
    // Rockets and plasma shots share this one flight by address, so the manager must outlive them.
    r->manager = &flight;
    r->sPos = start;
    r->damage = dmg;
    r->Init(speedRocket);
    return r;
}

// Works like GetRocket on a pool of its own, but the caller picks the speed; speedPlasma is not
// applied here.
Rocket* BossManager::GetPlasma(eng::Transform* start, int dmg, float speed, float scaleMuzzzle) {
    Rocket* r = plasmas.Get();
    if (!r) return nullptr;
    r->muzzle = scaleMuzzzle;
    r->manager = &flight;
    r->sPos = start;
    r->damage = dmg;
    r->Init(speed);
    return r;
}

void BossManager::GetStoneStart() {
    for (BossStone* s : stones)
        if (s->Active) s->get = true;
}

void BossManager::PlayClip(const Clip& clip) const { SoundManager::Play(clip); }

void BossManager::HideDieOverlay() {
    if (!dieHover) return;
    color.a = 0;
    dieHover->color = color;
    dieHover->GetObject().SetActive(false);
}

// --- the boss music ---

void BossManager::GetLoopPlay() {
    if (!loop) return;
    // Fade-in and fade-out share loopRoutine_, so starting one stops the other and they never work
    // against each other.
    StopRoutine(loopRoutine_);
    loopRoutine_ = StartRoutine(MusicFade::In(loop, &GetScene(), loopPlay));
}

void BossManager::GetLoopStop() {
    if (!loop) return;
    StopRoutine(loopRoutine_);
    loopRoutine_ = StartRoutine(MusicFade::Out(loop, &GetScene(), loopStop));
}
