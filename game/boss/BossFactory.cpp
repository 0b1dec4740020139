// Copies a boss template into the scene: the root that moves, the body that sways under it with
// its sprites and colliders, the parts that break off, the firing points, the explosion points
// of its death and the debris (a separate object, shown and thrown apart at the end).
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "game/boss/Boss.h"
#include "game/boss/BossAnim.h"
#include "game/boss/BossClone.h"
#include "game/boss/BossCocon.h"
#include "game/boss/BossDieTrigger.h"
#include "game/boss/BossManager.h"
#include "game/boss/BossPart.h"
#include "game/boss/BossPointBorn.h"
#include "game/play/Laser.h"
#include "game/play/Simple2DAnimatorController.h"
#include "game/play/Simple2DAnimatorLibrary.h"
#include "game/scene/DrawOrders.h"

namespace {

constexpr int DebrisOrder = DrawOrders::BossPieces - 1;  // the debris over where the boss stood
static_assert(DebrisOrder > BossTemplate::MaxOrder, "the debris draws over every piece of a boss");

// The working set of one Make call. Its helpers append to the boss's lists as they go, so template
// order decides the indices: the first piece marked as a lamp becomes lamp[0], and attack code
// picks lamps, animations and colliders by such numbers. Reordering template entries or build
// steps therefore changes behaviour.
struct Builder {
    eng::Scene& scene;
    BossManager& m;
    Boss& boss;

    // Position and rotation are local to `under`, so the node rides along with it. Each node
    // starts with the boss's layer and tag; callers building something the balls' boss rules must
    // ignore overwrite the tag afterwards.
    eng::Object& Node(const std::string& name, eng::Transform& under, eng::Vec2 pos, float rotation = 0) {
        eng::Object& o = scene.CreateObject(name, &under);
        o.layer = m.layer;
        o.tag = "Boss";
        o.GetTransform().localPosition = pos;
        o.GetTransform().localRotation = rotation;
        return o;
    }

    // An unknown name logs a warning and yields null, leaving the renderer without a picture; with
    // no atlas at all the result is null without a warning.
    const eng::Sprite* Sprite(const std::string& name) const {
        const eng::Sprite* s = m.atlas ? m.atlas->Find(name) : nullptr;
        if (!s && m.atlas)
            eng::Log::Warning("Boss " + boss.GetObject().name + ": no sprite \"" + name + "\"");
        return s;
    }

    // The flags are independent, so one renderer can sit in several lists at once, for instance
    // flashing on hits and fading too. Pieces of breakable parts come through here as well and
    // join the same boss-wide lists, after the body's own pieces because Make builds those first.
    eng::SpriteRenderer* Piece(const BossTemplate::Piece& p, eng::Transform& under) {
        eng::Object& o = Node(p.name, under, p.pos, p.rotation);
        o.GetTransform().localScale = p.scale;
        auto* sr = o.AddComponent<eng::SpriteRenderer>();
        sr->sprite = Sprite(p.sprite);
        sr->sortingOrder = m.sortingOrder + p.order;
        sr->color.a = p.alpha;
        if (p.additive) sr->blend = eng::BlendMode::Additive;
        if (p.glow) boss.toGlow.push_back(sr);
        if (p.blink) boss.blinks.push_back(sr);
        if (p.lamp) boss.lamp.push_back(sr);
        if (p.fade) boss.renderers.push_back(sr);
        if (!p.clip.empty()) {
            // A clip that cannot be found leaves a still sprite and adds no entry to anims, so the
            // entries after it move one index down.
            const Simple2DAnimatorController* c = m.animations ? m.animations->Find(p.clip) : nullptr;
            if (!c) {
                eng::Log::Warning("Boss " + boss.GetObject().name + ": no clip \"" + p.clip + "\"");
            } else {
                auto* a = o.AddComponent<BossAnim>();
                a->controller = c;
                a->offset = p.clipOffset;
                a->sprite = sr;
                a->wake = p.wake;
                // A looping sequence rests on its first frame; a one-shot one (a puff) is unseen
                // until it plays.
                const Simple2DAnimatorDataList* first = c->First();
                // A looping list without frames rests on the piece's own sprite; a controller with
                // no first list takes the unseen branch.
                if (first && first->loop)
                    a->spriteStart = a->spriteEnd =
                        first->sprites.empty() ? sr->sprite : first->sprites.front();
                else
                    sr->sprite = nullptr;
                boss.anims.push_back(a);
            }
        }
        return sr;
    }

    // A positive radius makes a circle and ignores the size; otherwise the size makes a box, so
    // radius 0 with size 2 by 1 is a box. The output keeps template order, which matters to the
    // sixth boss: it swaps coll[0] and coll[1] as its jaw opens and closes.
    void Colliders(eng::Object& o, const std::vector<BossTemplate::Collider>& list,
                   std::vector<eng::Collider2D*>& out) {
        for (const BossTemplate::Collider& c : list) {
            eng::Collider2D* coll;
            if (c.radius > 0) {
                auto* circle = o.AddComponent<eng::CircleCollider2D>();
                circle->SetRadius(c.radius);
                coll = circle;
            } else {
                auto* box = o.AddComponent<eng::BoxCollider2D>();
                box->SetSize(c.size);
                coll = box;
            }
            coll->SetOffset(c.pos);
            out.push_back(coll);
        }
    }

    BossDieTrigger* Trigger(const BossTemplate::Trigger& t, eng::Transform& under, const char* name) {
        eng::Object& o = Node(name, under, t.pos);
        auto* trigger = o.AddComponent<BossDieTrigger>();
        trigger->radius = t.radius;
        trigger->parent = &o.GetTransform();
        return trigger;
    }

    // The part gets its own colliders and explosion points, while its pieces' renderers go to the
    // boss. Make must run this before it reads the comps, which look parts up by node name.
    BossPart* Part(const BossTemplate::Part& p, eng::Transform& under) {
        eng::Object& o = Node(p.name, under, p.pos);
        auto* part = o.AddComponent<BossPart>();
        part->boss = &boss;
        part->parent = &o.GetTransform();
        part->isTrigger = p.isTrigger;
        part->isOnce = p.isOnce;
        part->value = p.value;
        part->reBuildTimer = p.reBuildTimer;
        part->forceSpeed = p.forceSpeed;
        part->flowSpeed = p.flowSpeed;
        part->onceController = m.bigBoom;
        part->clip = m.dieClip;
        // A bare child node that carries a direction: throwAngle is measured from the part, so it
        // turns with it.
        part->forceTR = &Node("forceTR", o.GetTransform(), {}, p.throwAngle).GetTransform();
        for (const BossTemplate::Piece& piece : p.pieces) Piece(piece, o.GetTransform());
        Colliders(o, p.colliders, part->coll);
        for (const BossTemplate::Trigger& t : p.triggers)
            part->triggers.push_back(Trigger(t, o.GetTransform(), "trigger"));
        boss.bossParts.push_back(part);
        return part;
    }

    void Clones(const BossTemplate& t) {
        // The decoys stand on the board, not on the moving body: under the root, placed in the
        // world when they come.
        const BossTemplate::Clones& c = t.clones;
        // With a count of zero both loops are skipped and the boss has no decoys.
        for (int i = 0; i < c.count; ++i) {
            eng::Object& o = Node("clone", boss.GetTransform(), {});
            o.tag = "Untagged";  // a decoy is no target of the balls' boss rules
            auto* clone = o.AddComponent<BossClone>();
            clone->parent = &o.GetTransform();
            clone->manager = &m;
            clone->rateOfFireMin = c.rateOfFireMin;
            clone->rateOfFireMax = c.rateOfFireMax;
            eng::Object& look = Node("body", o.GetTransform(), {});
            auto* sr = look.AddComponent<eng::SpriteRenderer>();
            sr->sprite = Sprite(c.sprite);
            sr->sortingOrder = m.sortingOrder + 1;
            clone->body.push_back(sr);
            clone->toGlow.push_back(sr);
            eng::Object& muzzle = Node("muzzle", o.GetTransform(), c.muzzle);
            clone->transforms.push_back(&muzzle.GetTransform());
            clone->charge = muzzle.AddComponent<eng::SpriteRenderer>();
            clone->charge->sprite = Sprite("boss_charge");
            clone->charge->blend = eng::BlendMode::Additive;
            clone->charge->sortingOrder = m.sortingOrder + BossTemplate::MaxOrder;
            clone->charge->GetTransform().localScale = {0, 0};
            auto* trigger = o.AddComponent<eng::CircleCollider2D>();
            trigger->SetRadius(c.radius);
            // As a trigger it reports a ball without deflecting it, so balls fly through a decoy.
            trigger->SetTrigger(true);
            clone->coll.push_back(trigger);
            // Without a loader, or with an empty shot name, clips stays empty, so clips[0] exists
            // only when a shot sound was given.
            if (m.loadClip) {
                if (!c.shot.empty()) clone->clips.push_back(m.loadClip(c.shot));
                if (!c.clip.empty()) clone->clip = m.loadClip(c.clip);
            }
            o.SetActive(false);
            boss.clones.push_back(clone);
        }
        // A second pass, since the peers must all exist before they can be linked: of three
        // clones, each ends up with pointers to the other two and none to itself.
        for (BossClone* clone : boss.clones)
            for (BossClone* other : boss.clones)
                if (other != clone) clone->clones.push_back(other);
    }

    void Debris(const BossTemplate& t, eng::Object& holder) {
        for (const BossTemplate::Debris& d : t.debris) {
            eng::Object& o = Node(d.sprite, holder.GetTransform(), d.pos, d.rotation);
            auto* sr = o.AddComponent<eng::SpriteRenderer>();
            sr->sprite = Sprite(d.sprite);
            sr->sortingOrder = m.sortingOrder + DebrisOrder;
            auto* body = o.AddComponent<eng::Rigidbody2D>();
            body->SetGravityScale(0);
            body->SetLinearDrag(0.3f);
            body->SetAngularVelocity(scene.random.Range(-90.0f, 90.0f));
            // The pieces are scenery: they feel the blast, not the balls.
            auto* c = o.AddComponent<eng::CircleCollider2D>();
            c->SetRadius(d.radius);
            c->SetTrigger(true);
        }
    }
};

}  // namespace

// Builds the whole boss in one pass whose order matters: parts come before the comps that may hang
// on them, and each transform before those nested under it. The loader and the laser maker are
// optional; without them the boss gets no sounds or no beam. The returned pointer is to a
// component of the root object, so it is valid only while that object lives.
Boss* BossManager::Make(const BossTemplate& t) {
    eng::Scene& scene = GetScene();
    eng::Object& root = scene.CreateObject(t.name);
    root.layer = layer;
    root.tag = "Boss";
    root.GetTransform().SetPosition(center ? center->Position() : eng::Vec2{});
    auto* boss = root.AddComponent<Boss>();
    boss->type = static_cast<int>(t.type);
    boss->HP = t.HP;
    boss->min = t.min;
    boss->max = t.max;
    boss->bulletDamage = t.bulletDamage;
    boss->bulletSpeed = t.bulletSpeed;
    boss->speedOffset = t.speedOffset;
    boss->rateOfFireMin = t.rateOfFireMin;
    boss->rateOfFireMax = t.rateOfFireMax;
    boss->blinkTimer = t.blinkTimer;
    boss->blinkSpeed = t.blinkSpeed;
    boss->repeatSpeed = t.repeatSpeed;
    boss->expl = expl;
    if (loadClip)
        for (const std::string& c : t.clips) boss->clips.push_back(loadClip(c));
    boss->parent = &root.GetTransform();
    Builder b{scene, *this, *boss};

    eng::Object& body = b.Node("body", root.GetTransform(), {});
    boss->body = &body.GetTransform();
    boss->center = &b.Node("center", body.GetTransform(), t.center).GetTransform();
    for (const BossTemplate::Piece& p : t.pieces) {
        eng::SpriteRenderer* sr = b.Piece(p, body.GetTransform());
        if (p.name == t.based) boss->based = sr;
        // Modes other than moveY, misspelt ones included, count as moveX. The match is by piece
        // name, so pieces that share a name each get the entry.
        for (const BossTemplate::Moved& mv : t.moveds)
            if (mv.piece == p.name)
                boss->moveds.push_back(
                    {mv.mode == "moveY" ? BackgroundMode::moveY : BackgroundMode::moveX, sr, mv.speed, {}});
    }
    eng::Object& hull = b.Node("coll", body.GetTransform(), {});
    b.Colliders(hull, t.colliders, boss->coll);
    for (const BossTemplate::Trigger& tr : t.dieTriggers)
        boss->dieTriggers.push_back(b.Trigger(tr, body.GetTransform(), "dieTrigger"));
    for (const BossTemplate::Part& p : t.parts) b.Part(p, body.GetTransform());
    for (const BossTemplate::Comp& c : t.comps) {
        BossPart* part = nullptr;
        // An unknown part name leaves the point on the body with a null part. If names repeat, the
        // last part wins, since the search does not stop at a match.
        for (BossPart* candidate : boss->bossParts)
            if (candidate->GetObject().name == c.part) part = candidate;
        eng::Transform& under = part ? part->GetTransform() : body.GetTransform();
        Boss::PartShot shot;
        shot.point = &b.Node("point", under, c.pos, c.rotation).GetTransform();
        shot.part = part;
        shot.inver = c.inver;
        if (!c.muzzle.empty()) {
            // Unseen until it lights: a hit flash while the boss is away, a flash of its own.
            eng::Object& flash = b.Node("muzzle", *shot.point, {});
            shot.muzzle = flash.AddComponent<eng::SpriteRenderer>();
            shot.muzzle->sprite = b.Sprite(c.muzzle);
            shot.muzzle->blend = eng::BlendMode::Additive;
            shot.muzzle->sortingOrder = sortingOrder + BossTemplate::MaxOrder;
            shot.muzzle->color.a = 0;
        }
        boss->comps.push_back(shot);
    }
    if (t.cocoon > 0) {
        // The sticky zone is no target: its tag leaves the balls' boss rules out.
        eng::Object& zone = b.Node("cocoon", body.GetTransform(), t.center);
        zone.tag = "Untagged";
        auto* cocon = zone.AddComponent<BossCocon>();
        cocon->parent = &zone.GetTransform();
        cocon->circle = zone.AddComponent<eng::CircleCollider2D>();
        cocon->circle->SetRadius(t.cocoon);
        cocon->circle->SetTrigger(true);
    }
    // Born points are placed relative to this pivot, so turning it swings them all round together:
    // with the pivot at (0, 1), a point at (2, 0) sits at (2, 1) in the body's space.
    eng::Object& pivot = b.Node("bornsParent", body.GetTransform(), t.bornsParent);
    boss->bornsParent = &pivot.GetTransform();
    for (eng::Vec2 p : t.borns)
        boss->borns.push_back(b.Node("born", pivot.GetTransform(), p).AddComponent<BossPointBorn>());
    for (const BossTemplate::Scenario& s : t.scenarios) boss->scenarios.push_back({s.name, s.timer, false});
    // `under` is an index into the list being filled: -1 hangs the point on the body, while entry
    // 2 may name only 0 or 1. A template must therefore list a parent before its children.
    for (const BossTemplate::Point& p : t.transforms) {
        eng::Transform& under =
            p.under >= 0 ? *boss->transforms[static_cast<size_t>(p.under)] : body.GetTransform();
        boss->transforms.push_back(&b.Node("transform", under, p.pos, p.rotation).GetTransform());
    }
    // A name not found still adds a null, so the later sprites keep their indices.
    for (const std::string& name : t.sprites) boss->sprites.push_back(b.Sprite(name));
    // The sound is only prepared here; attack code starts and stops it, as the jaw of the sixth
    // and tenth bosses does.
    if (!t.audio.empty() && loadClip) {
        boss->audioSource = root.AddComponent<eng::AudioSource>();
        boss->audioSource->clip = loadClip(t.audio);
        boss->audioSource->SetLoop(true);
    }
    if (t.laser && makeLaser) {
        eng::Transform& at =
            b.Node("laserPoint", body.GetTransform(), t.laser->pos, t.laser->rotation).GetTransform();
        boss->laser = makeLaser(at);
        boss->laser->damage = t.laser->damage;
        boss->laser->rateOfFire = t.laser->rateOfFire;
    }
    b.Clones(t);

    eng::Object& debris = scene.CreateObject(t.name + " debris");
    debris.layer = layer;
    b.Debris(t, debris);
    // Here `parts` means the debris holder; the breakable pieces are in bossParts.
    boss->parts = &debris;
    return boss;
}
