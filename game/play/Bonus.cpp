/*
 * A drop attempt rolls the chance, lists the modes allowed at that moment, picks one and sends
 * down a pooled object, which is cloned from its template on first use. When the paddle catches
 * it, Add records an entry, and the next MyUpdate starts the effect and counts its time. Init must
 * come first, since without templates nothing drops. The count of falling bonuses is raised here
 * but lowered by the bonus objects themselves. Effects that exclude each other cancel the other's
 * entry without its end action, so the starting effect has to undo the old look.
 */
#include "game/play/Bonus.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/io/Assets.h"
#include "engine/io/Resources.h"
#include "game/core/Manager.h"
#include "game/play/BallManager.h"
#include "game/play/BonusComp.h"
#include "game/play/Magnet.h"
#include "game/play/Platform.h"
#include "game/ui/SoundManager.h"

namespace {
// Candidates casts every number from 0 up to this count to a mode, so the enum values must run
// from 0 without gaps.
constexpr int ModeCount = static_cast<int>(EnumNames<BonusMode>::names.size());
}  // namespace

void Bonus::Init() {
    use = this;
    Counter = 0;
    LoadTemplates();
    // Each mode falls at most once at a time, so the pool never holds more than one per mode.
    last.reserve(comps.size());
    arr.reserve(ModeCount);
    datas.reserve(ModeCount);
}

void Bonus::LoadTemplates() {
    // Templates of an earlier Init are destroyed first; otherwise their modes would make the new
    // ones count as duplicates.
    for (BonusComp* t : comps) GetScene().Destroy(t->obj);
    comps.clear();
    if (!resources || !assets) return;
    if (!assets->Exists(std::string("Bonus/") + eng::Resources::IndexName)) {
        eng::Log::Warning("Bonus: no \"Bonus\" templates; nothing drops");
        return;
    }
    for (const eng::JsonResource& r : resources->LoadAllJson("Bonus")) {
        BonusComp* t = BonusComp::Build(GetScene(), r.name, layer, 0.25f);
        if (templatesParent) t->GetTransform().SetParent(templatesParent, false);
        std::string why;
        // ReadTemplate must run first because it sets the mode that is looked up. The new template
        // is not in comps yet, so it cannot match itself. For two templates of one mode the first
        // is kept, and the empty reason tells the duplicate case apart.
        if (!t->ReadTemplate(r.json, atlas, why) || GetBonusInst(t->mode)) {
            eng::Log::Error("Bonus template " + r.name +
                            " left out: " + (why.empty() ? "a second template of its mode" : why));
            GetScene().Destroy(t->obj);
            continue;
        }
        comps.push_back(t);
    }
    // The paddle counts its own mirrored steering down for as long as the bonus lasts.
    if (const BonusComp* reverse = GetBonusInst(BonusMode::Reverse))
        if (Platform::use) Platform::use->bonusRevTimer = reverse->timer;
}

// --- drops ---

bool Bonus::Offered(BonusMode mode) const {
    // Without a paddle its checks are skipped, so the size and gun modes stay on offer.
    const Platform* p = Platform::use;
    const int balls = BallManager::ballCount;
    switch (mode) {
        case BonusMode::None:
            return false;
        case BonusMode::MinPlatform:
            return !(p && p->Min());
        case BonusMode::MaxPlatform:
            return !(p && p->Max());
        case BonusMode::Shooter:
            return !(p && p->isGun);
        case BonusMode::Add2Ball:
        case BonusMode::Add3Ball:
            // Extra balls are offered at up to three in play and Big at up to one, going by the
            // shared count as it stands.
            return balls <= 3;
        case BonusMode::Big:
            return balls <= 1;
        default:
            return true;
    }
}

void Bonus::Candidates() {
    arr.clear();
    for (int i = 0; i < ModeCount; ++i)
        if (Offered(static_cast<BonusMode>(i))) arr.push_back(static_cast<BonusMode>(i));
    // remove only shifts the kept modes forward, and erase then cuts off the leftover tail. A mode
    // not in the list changes nothing.
    auto drop = [this](BonusMode m) { arr.erase(std::remove(arr.begin(), arr.end(), m), arr.end()); };
    // Modes already falling or in effect are taken out, which is what keeps one object per mode
    // enough.
    for (const BonusComp* b : last)
        if (b->Falling()) drop(b->mode);
    for (const BonusData& d : datas)
        if (d.inWork) drop(d.mode);
}

void Bonus::Setup(eng::Vec2 pos) {
    // The roll must reach 0.9 to go on, so about one attempt in ten passes. It comes first, so
    // most attempts end before any list is built.
    if (GetScene().random.Range(0.0f, 1.0f) < 1 - DropChance) return;
    if (Counter >= MaxFalling || (Platform::use && Platform::use->Dead)) return;
    Candidates();
    if (arr.empty()) return;
    // The list must not be empty here, and the index relies on the integer Range leaving out its
    // upper end. Each listed mode is equally likely.
    const BonusMode mode = arr[static_cast<size_t>(GetScene().random.Range(0, static_cast<int>(arr.size())))];
    BonusComp* b = GetBonus(mode);
    if (!b) {
        const BonusComp* t = GetBonusInst(mode);
        if (!t) return;  // a mode without a template never drops
        b = BonusComp::Instantiate(*t);
        last.push_back(b);
    }
    b->Setup(pos);
    // Raised only once a bonus is really falling. BonusComp lowers it again when the bonus is
    // caught or reaches the border.
    ++Counter;
}

BonusComp* Bonus::GetBonus(BonusMode mode) const {
    for (BonusComp* b : last)
        if (b->mode == mode && !b->Falling()) return b;
    return nullptr;
}

BonusComp* Bonus::GetBonusInst(BonusMode mode) const {
    for (BonusComp* t : comps)
        if (t->mode == mode) return t;
    return nullptr;
}

// --- effects ---

void Bonus::Add(const BonusComp& comp) {
    // One entry per mode is kept and reused. A mode caught again starts its time from zero instead
    // of adding to it, and clearing active makes the next MyUpdate call Activate again.
    BonusData* entry = nullptr;
    for (BonusData& d : datas)
        if (d.mode == comp.mode) entry = &d;
    if (!entry) entry = &datas.emplace_back();
    entry->mode = comp.mode;
    entry->inWork = true;
    entry->active = false;
    entry->timeout = 0;
    entry->isOnce = comp.isOnce;
    entry->time = comp.timer;
}

void Bonus::MyUpdate() {
    const float dt = GetScene().time.deltaTime;
    // Activate may cancel other entries through ToReset, but that only clears flags and removes
    // nothing, so this loop's references stay valid.
    for (BonusData& d : datas) {
        if (!d.inWork) continue;
        if (!d.active) {
            d.active = true;
            Activate(d.mode);
        }
        // A one-time effect is over in the frame it starts, and Deactivate is not called for it.
        if (d.isOnce) {
            d.inWork = false;
            continue;
        }
        d.timeout += dt;
        // The time must be exceeded, not just reached. The return below also leaves the later
        // entries untouched this frame: they neither start nor age until the next one.
        if (d.timeout > d.time) {
            d.inWork = false;
            Deactivate(d.mode);
            return;  // at most one effect ends per frame
        }
    }
}

void Bonus::ToReset(BonusMode mode) {
    for (BonusData& d : datas)
        if (d.mode == mode) d.inWork = false;
}

const BonusData* Bonus::Running(BonusMode mode) const {
    for (const BonusData& d : datas)
        if (d.mode == mode && d.inWork) return &d;
    return nullptr;
}

void Bonus::Activate(BonusMode mode) {
    BallManager* balls = BallManager::use;
    Platform* p = Platform::use;
    switch (mode) {
        case BonusMode::Big:
            // The cancelled modes get no Deactivate. Passing true to AdjustScale is what resets
            // the balls' ice and fire.
            ToReset(BonusMode::Tennis), ToReset(BonusMode::Fire), ToReset(BonusMode::Ice);
            if (balls) balls->AdjustScale(1, true);
            break;
        case BonusMode::Add2Ball:
        case BonusMode::Add3Ball:
            ToReset(BonusMode::Blink);
            if (balls) {
                // The size goes back before the split. Passing false leaves ice and fire on the
                // balls, so these modes are not cancelled here either.
                balls->AdjustScale(-1, false);
                // The argument is the number of copies per ball: two balls become four with
                // Add2Ball and six with Add3Ball.
                balls->Multi(mode == BonusMode::Add2Ball ? 1 : 2);
            }
            break;
        case BonusMode::MaxPlatform:
            if (p) p->AdjustScale(1);
            break;
        case BonusMode::MinPlatform:
            if (p) p->AdjustScale(-1);
            break;
        case BonusMode::Dead:
            if (balls) balls->Die();
            // Checked after Die, which has already set the ball count to 0.
            if (Manager::use) Manager::use->CheckLoseState();
            break;
        case BonusMode::Shooter:
            if (p) p->GunSet();
            break;
        case BonusMode::Ice:
        case BonusMode::Fire:
            if (balls) {
                // Blink and the old look are cleared before the new mode is set. The resetting
                // AdjustScale would wipe the new ice or fire if it came after SetIce or SetFire.
                balls->SetBlink(false, true);
                balls->AdjustScale(-1, true);
            }
            ToReset(mode == BonusMode::Ice ? BonusMode::Fire : BonusMode::Ice);
            ToReset(BonusMode::Tennis), ToReset(BonusMode::Blink);
            if (balls) mode == BonusMode::Ice ? balls->SetIce(true) : balls->SetFire(true);
            break;
        case BonusMode::Sticky:
            if (p && p->magnet) p->magnet->Setup(true);
            break;
        case BonusMode::MedKit:
            if (p) p->HitBody(1);
            break;
        case BonusMode::Blink:
            ToReset(BonusMode::Fire), ToReset(BonusMode::Ice);
            if (balls) balls->SetBlink(true, true);
            break;
        case BonusMode::Tennis:
            // The ice and fire reset comes before SetTennis, and the cancelled entries can no
            // longer switch anything off later.
            if (balls) balls->AdjustScale(-1, true);
            ToReset(BonusMode::Fire), ToReset(BonusMode::Ice);
            if (balls) balls->SetTennis(true);
            break;
        case BonusMode::Reverse:
            if (p) p->Reverse(-1);
            break;
        case BonusMode::None:
            break;
    }
}

void Bonus::Deactivate(BonusMode mode) {
    BallManager* balls = BallManager::use;
    Platform* p = Platform::use;
    switch (mode) {
        case BonusMode::Big:
            // If an extra-ball bonus has already shrunk the balls, the clamp in AdjustScale keeps
            // them at row 0.
            if (balls) balls->AdjustScale(-1, true);
            break;
        case BonusMode::Ice:
            if (balls) balls->SetIce(false);
            break;
        case BonusMode::Fire:
            if (balls) balls->SetFire(false);
            break;
        case BonusMode::Sticky:
            if (p && p->magnet) p->magnet->Setup(false);
            break;
        case BonusMode::Blink:
            if (balls) balls->SetBlink(false, true);
            break;
        case BonusMode::Tennis:
            if (balls) balls->SetTennis(false);
            break;
        case BonusMode::Reverse:
            if (p) p->Reverse(1);
            break;
        // The remaining modes have no end action, so a paddle size or a gun stays as it is even if
        // the template gives the mode a time.
        default:
            break;
    }
}

void Bonus::Clear() {
    // The objects stay in the pool for later drops. BonusComp::Clear does not touch Counter, so it
    // is zeroed separately below.
    for (BonusComp* b : last) b->Clear();
    datas.clear();
    Counter = 0;
}

void Bonus::PlayCatch(bool negative) const {
    const Clip& clip = negative ? negativeClip : posetiveClip;
    if (!clip) return;
    SoundManager::Play(clip);
}
