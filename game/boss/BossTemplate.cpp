/*
 * Turns a boss's JSON into a checked BossTemplate, or refuses it with one reason. Read walks the
 * top-level keys and hands nested objects to the Read helpers, each of which wraps its object in a
 * Reader. These readers share the caller's why string: while it is empty reading goes on, and once
 * a fault is written there the remaining reads do nothing. Rules inside one entry are checked by
 * its helper; rules that tie entries together, such as a name that must match a piece, are checked
 * at the end of Read, when all lists are filled.
 */
#include "game/boss/BossTemplate.h"

#include <initializer_list>
#include <string_view>

#include "engine/io/DataReader.h"
#include "game/core/GM.h"

namespace {

// Reads one JSON object of a boss template through the game's one strict data reader and keeps
// the first fault, naming the file, the entry and the key, so the log line points at the key to
// mend. Every key the object has must be one the caller asked for. `path` is the template's name
// followed by the entry ("boss_03.parts[0]"); the file is "Boss/<name>.json".
class Reader {
public:
    // Does nothing more if why already holds a fault. json and why are kept as references and must
    // outlive the reader. dr_ and entry_ are built from the parameter because path_ is declared
    // after them and is not yet set.
    Reader(const eng::Json& json, const std::string& path, std::string& why)
        : json_(json), dr_(FileOf(path)), entry_(EntryOf(path)), path_(path), why_(why) {
        if (Ok()) Keep(dr_.IsObject(json_, entry_));
    }

    // why_ is shared with the nested readers, so a fault deep in a part also turns this false for
    // the reader of the whole template.
    bool Ok() const { return why_.empty(); }

    // Refuses every key not in `known`.
    void Only(std::initializer_list<std::string_view> known) {
        if (Ok()) Keep(dr_.OnlyKeys(json_, entry_, known));
    }

    void Int(const char* key, int& out) {
        if (Ok()) Keep(dr_.Integer(json_, key, entry_, out));
    }
    void Float(const char* key, float& out) {
        if (Ok()) Keep(dr_.Number(json_, key, entry_, out));
    }
    void Bool(const char* key, bool& out) {
        if (Ok()) Keep(dr_.Bool(json_, key, entry_, out));
    }
    // A required text must be present and also not empty, so names used for lookups cannot be
    // blank.
    void Text(const char* key, std::string& out, bool required = false) {
        if (!Ok() || !Keep(dr_.String(json_, key, entry_, out, required))) return;
        if (required && out.empty()) Fail(std::string("\"") + key + "\" is empty");
    }
    // A missing key leaves out as it was, so a piece without "scale" keeps {1, 1}. A key that is
    // present must hold exactly two numbers: [2, 3] gives {2, 3}, while [2], null or ["2", 3] is a
    // fault.
    void Point(const char* key, eng::Vec2& out) {
        if (const eng::Json* v = Find(key)) {
            if (!v->is_array() || v->size() != 2 || !(*v)[0].is_number() || !(*v)[1].is_number())
                return Fail(std::string("\"") + key + "\" is not a pair of numbers");
            out = {(*v)[0].get<float>(), (*v)[1].get<float>()};
        }
    }
    // Appends one item per element, each starting from its type's defaults. readOne reports faults
    // through the shared reason, so the loop ends after the first bad element. That element is
    // still appended, which does no harm because Read then returns nothing.
    template <typename T, typename F>
    void List(const char* key, std::vector<T>& out, F readOne) {
        const eng::Json* v = Find(key);
        if (!v) return;
        if (!v->is_array()) return Fail(std::string("\"") + key + "\" is not a list");
        for (size_t i = 0; i < v->size() && Ok(); ++i) {
            T item;
            // The path grows with the nesting: the third piece of the first part is
            // "boss_03.parts[0].pieces[2]", which is how a fault deep in the file can be located.
            readOne((*v)[i], path_ + "." + key + "[" + std::to_string(i) + "]", item);
            out.push_back(std::move(item));
        }
    }
    // Like List, a missing key adds nothing. Empty texts are accepted, so an index into the list
    // keeps its meaning even where an entry is blank.
    void Texts(const char* key, std::vector<std::string>& out) {
        const eng::Json* v = Find(key);
        if (!v) return;
        if (!v->is_array()) return Fail(std::string("\"") + key + "\" is not a list");
        for (const eng::Json& item : *v) {
            if (!item.is_string())
                return Fail(std::string("\"") + key + "\" holds something that is not a text");
            out.push_back(item.get<std::string>());
        }
    }
    // Ignored once a fault is recorded. Callers can therefore run several checks in a row without
    // returning between them, and the first that fails is the one reported.
    void Fail(const std::string& what) {
        if (Ok()) Keep(dr_.Fail(entry_, what));
    }

private:
    // Null means either that the key is absent or that an earlier fault stopped the reading;
    // callers do nothing in both cases.
    const eng::Json* Find(const char* key) const {
        if (!Ok()) return nullptr;
        auto it = json_.find(key);
        return it == json_.end() ? nullptr : &*it;
    }

    // "boss_03.parts[0]" gives "Boss/boss_03.json", and a bare "boss_03" gives the same. The name
    // ends at the first dot or bracket, so a template's name must contain neither.
    static std::string FileOf(const std::string& path) {
        return "Boss/" + path.substr(0, path.find_first_of(".[")) + ".json";
    }
    // The dot after the name is dropped but a bracket is kept: "boss_03.parts[0]" gives "parts[0]"
    // and "boss_03[2]" gives "[2]". The template itself has the empty entry.
    static std::string EntryOf(const std::string& path) {
        const size_t cut = path.find_first_of(".[");
        if (cut == std::string::npos) return "";
        return path.substr(path[cut] == '.' ? cut + 1 : cut);
    }
    // Copies the reader's first fault into the caller's reason.
    bool Keep(bool ok) {
        // An earlier fault is never overwritten, since later ones may be mere consequences of it.
        if (!ok && why_.empty()) why_ = dr_.Error();
        return ok;
    }

    const eng::Json& json_;
    eng::DataReader dr_;
    std::string entry_;
    std::string path_;
    std::string& why_;
};

void ReadPiece(const eng::Json& json, const std::string& path, BossTemplate::Piece& p, std::string& why) {
    Reader r(json, path, why);
    r.Only({"name", "sprite", "pos", "rotation", "scale", "order", "glow", "blink", "additive", "lamp",
            "fade", "wake", "alpha", "clip", "clipOffset"});
    r.Text("name", p.name);
    r.Text("sprite", p.sprite, true);
    r.Point("pos", p.pos);
    r.Float("rotation", p.rotation);
    r.Point("scale", p.scale);
    r.Int("order", p.order);
    // The range is checked only after a clean read, so the fault names the first real problem.
    if (r.Ok() && (p.order < 0 || p.order > BossTemplate::MaxOrder))
        r.Fail("\"order\" must be 0 to " + std::to_string(BossTemplate::MaxOrder));
    r.Bool("glow", p.glow);
    r.Bool("blink", p.blink);
    r.Bool("additive", p.additive);
    r.Bool("lamp", p.lamp);
    r.Bool("fade", p.fade);
    r.Bool("wake", p.wake);
    r.Float("alpha", p.alpha);
    r.Text("clip", p.clip);
    r.Float("clipOffset", p.clipOffset);
    // An unnamed piece goes by its sprite, so "based" and "moveds" can refer to it that way.
    // Unnamed pieces with the same sprite share a name, and FindPiece returns the first of them.
    if (p.name.empty()) p.name = p.sprite;
}

void ReadCollider(const eng::Json& json, const std::string& path, BossTemplate::Collider& c,
                  std::string& why) {
    Reader r(json, path, why);
    r.Only({"pos", "size", "radius"});
    r.Point("pos", c.pos);
    r.Point("size", c.size);
    r.Float("radius", c.radius);
    // A radius above 0 is enough by itself. Without one both sides must be above 0, so a size of
    // [2, 0] is refused.
    if (r.Ok() && c.radius <= 0 && (c.size.x <= 0 || c.size.y <= 0))
        r.Fail("needs a \"size\" or a \"radius\" above 0");
}

// Also reads the entries of "borns", of which Read keeps just the position.
void ReadTrigger(const eng::Json& json, const std::string& path, BossTemplate::Trigger& t, std::string& why) {
    Reader r(json, path, why);
    r.Only({"pos", "radius"});
    r.Point("pos", t.pos);
    r.Float("radius", t.radius);
}

void ReadPart(const eng::Json& json, const std::string& path, BossTemplate::Part& p, std::string& why) {
    Reader r(json, path, why);
    r.Only({"name", "pos", "value", "isTrigger", "isOnce", "reBuildTimer", "forceSpeed", "flowSpeed",
            "throwAngle", "pieces", "colliders", "triggers"});
    r.Text("name", p.name, true);
    r.Point("pos", p.pos);
    r.Int("value", p.value);
    r.Bool("isTrigger", p.isTrigger);
    r.Bool("isOnce", p.isOnce);
    r.Bool("reBuildTimer", p.reBuildTimer);
    r.Float("forceSpeed", p.forceSpeed);
    r.Float("flowSpeed", p.flowSpeed);
    r.Float("throwAngle", p.throwAngle);
    // The lambdas pass on the same why, which is what lets List see a fault in an element and
    // stop.
    r.List("pieces", p.pieces, [&](const eng::Json& j, const std::string& at, BossTemplate::Piece& out) {
        ReadPiece(j, at, out, why);
    });
    r.List("colliders", p.colliders,
           [&](const eng::Json& j, const std::string& at, BossTemplate::Collider& out) {
               ReadCollider(j, at, out, why);
           });
    r.List("triggers", p.triggers,
           [&](const eng::Json& j, const std::string& at, BossTemplate::Trigger& out) {
               ReadTrigger(j, at, out, why);
           });
    // The rule about a part's triggers depends on its flags and is checked in Read.
    if (r.Ok() && p.colliders.empty()) r.Fail("has no collider: a ball could never hit it");
}

void ReadComp(const eng::Json& json, const std::string& path, BossTemplate::Comp& c, std::string& why) {
    Reader r(json, path, why);
    r.Only({"pos", "rotation", "part", "inver", "muzzle"});
    r.Point("pos", c.pos);
    r.Float("rotation", c.rotation);
    // The name is not looked up here, as this helper sees just its own object; Read compares it
    // with the parts. An empty name puts the point on the body.
    r.Text("part", c.part);
    r.Bool("inver", c.inver);
    r.Text("muzzle", c.muzzle);
}

void ReadPoint(const eng::Json& json, const std::string& path, BossTemplate::Point& p, std::string& why) {
    Reader r(json, path, why);
    r.Only({"pos", "rotation", "under"});
    r.Point("pos", p.pos);
    r.Float("rotation", p.rotation);
    // Whether the index is allowed depends on the point's own place in the list, which Read knows.
    r.Int("under", p.under);
}

void ReadBeam(const eng::Json& json, const std::string& path, BossTemplate::Beam& b, std::string& why) {
    Reader r(json, path, why);
    r.Only({"pos", "rotation", "damage", "rateOfFire"});
    r.Point("pos", b.pos);
    r.Float("rotation", b.rotation);
    r.Int("damage", b.damage);
    r.Float("rateOfFire", b.rateOfFire);
    // A damage of 0 passes, but the time between hits must be above 0.
    if (r.Ok() && (b.damage < 0 || b.rateOfFire <= 0))
        r.Fail("\"damage\" must be 0 or more and \"rateOfFire\" above 0");
}

void ReadClones(const eng::Json& json, const std::string& path, BossTemplate::Clones& c, std::string& why) {
    Reader r(json, path, why);
    r.Only({"count", "sprite", "radius", "muzzle", "rateOfFireMin", "rateOfFireMax", "clip", "shot"});
    r.Int("count", c.count);
    r.Text("sprite", c.sprite, true);
    r.Float("radius", c.radius);
    r.Point("muzzle", c.muzzle);
    r.Float("rateOfFireMin", c.rateOfFireMin);
    r.Float("rateOfFireMax", c.rateOfFireMax);
    r.Text("clip", c.clip);
    r.Text("shot", c.shot);
    // The board marks five cells for them: a sixth clone would have nowhere to stand.
    if (r.Ok() && (c.count < 0 || c.count > 5)) r.Fail("\"count\" must be 0 to 5");
    // Equal bounds pass: 2 and 2 leave one possible rate.
    if (r.Ok() && (c.radius <= 0 || c.rateOfFireMin <= 0 || c.rateOfFireMax < c.rateOfFireMin))
        r.Fail("needs a \"radius\" above 0 and 0 < rateOfFireMin <= rateOfFireMax");
}

void ReadScenario(const eng::Json& json, const std::string& path, BossTemplate::Scenario& s,
                  std::string& why) {
    Reader r(json, path, why);
    r.Only({"name", "timer"});
    r.Text("name", s.name, true);
    r.Float("timer", s.timer);
}

void ReadMoved(const eng::Json& json, const std::string& path, BossTemplate::Moved& m, std::string& why) {
    Reader r(json, path, why);
    r.Only({"piece", "mode", "speed"});
    // Read checks that this names a piece of the body.
    r.Text("piece", m.piece, true);
    r.Text("mode", m.mode);
    r.Float("speed", m.speed);
    if (r.Ok() && m.mode != "moveX" && m.mode != "moveY")
        r.Fail("\"mode\" is neither \"moveX\" nor \"moveY\": \"" + m.mode + "\"");
}

void ReadDebris(const eng::Json& json, const std::string& path, BossTemplate::Debris& d, std::string& why) {
    Reader r(json, path, why);
    r.Only({"sprite", "pos", "rotation", "radius"});
    r.Text("sprite", d.sprite, true);
    r.Point("pos", d.pos);
    r.Float("rotation", d.rotation);
    r.Float("radius", d.radius);
}

}  // namespace

std::optional<BossTemplate> BossTemplate::Read(const std::string& name, const eng::Json& json,
                                               std::string& why) {
    // A reason left over from an earlier call would make the Reader treat this template as already
    // failed and skip everything.
    why.clear();
    BossTemplate t;
    t.name = name;
    Reader r(json, name, why);
    // A key read below must also be listed here, or a file that uses it is refused as unknown.
    r.Only({"type",        "HP",          "min",           "max",           "bulletDamage",
            "bulletSpeed", "speedOffset", "rateOfFireMin", "rateOfFireMax", "blinkTimer",
            "blinkSpeed",  "repeatSpeed", "based",         "center",        "cocoon",
            "pieces",      "colliders",   "parts",         "comps",         "scenarios",
            "dieTriggers", "debris",      "bornsParent",   "borns",         "clips",
            "transforms",  "sprites",     "audio",         "laser",         "clones",
            "moveds"});
    std::string type;
    r.Text("type", type, true);
    if (r.Ok()) {
        // The text must match a BossType name that GM can parse; otherwise the template is refused
        // and the type keeps its default.
        if (std::optional<BossType> parsed = GM::ParseEnum<BossType>(type))
            t.type = *parsed;
        else
            r.Fail("\"type\" names no boss: \"" + type + "\"");
    }
    r.Int("HP", t.HP);
    r.Int("min", t.min);
    r.Int("max", t.max);
    r.Int("bulletDamage", t.bulletDamage);
    r.Float("bulletSpeed", t.bulletSpeed);
    r.Float("speedOffset", t.speedOffset);
    r.Float("rateOfFireMin", t.rateOfFireMin);
    r.Float("rateOfFireMax", t.rateOfFireMax);
    r.Float("blinkTimer", t.blinkTimer);
    r.Float("blinkSpeed", t.blinkSpeed);
    r.Float("repeatSpeed", t.repeatSpeed);
    r.Text("based", t.based, true);
    r.Point("center", t.center);
    r.Float("cocoon", t.cocoon);
    r.List("pieces", t.pieces,
           [&](const eng::Json& j, const std::string& at, Piece& out) { ReadPiece(j, at, out, why); });
    r.List("colliders", t.colliders,
           [&](const eng::Json& j, const std::string& at, Collider& out) { ReadCollider(j, at, out, why); });
    r.List("parts", t.parts,
           [&](const eng::Json& j, const std::string& at, Part& out) { ReadPart(j, at, out, why); });
    r.List("comps", t.comps,
           [&](const eng::Json& j, const std::string& at, Comp& out) { ReadComp(j, at, out, why); });
    r.List("scenarios", t.scenarios,
           [&](const eng::Json& j, const std::string& at, Scenario& out) { ReadScenario(j, at, out, why); });
    r.List("dieTriggers", t.dieTriggers,
           [&](const eng::Json& j, const std::string& at, Trigger& out) { ReadTrigger(j, at, out, why); });
    r.List("debris", t.debris,
           [&](const eng::Json& j, const std::string& at, Debris& out) { ReadDebris(j, at, out, why); });
    r.Texts("clips", t.clips);
    r.List("transforms", t.transforms,
           [&](const eng::Json& j, const std::string& at, Point& out) { ReadPoint(j, at, out, why); });
    r.Texts("sprites", t.sprites);
    r.Text("audio", t.audio);
    // Ok comes first so that a value that is not an object is never searched. The beam is filled
    // in a local, and laser stays empty when the key is absent, which is how a boss without a beam
    // is told apart.
    if (r.Ok() && json.contains("laser")) {
        Beam beam;
        ReadBeam(json.at("laser"), name + ".laser", beam, why);
        t.laser = beam;
    }
    // Without the key the defaults stand, with a count of 0. With it, a sprite is required even if
    // the count is 0.
    if (r.Ok() && json.contains("clones")) ReadClones(json.at("clones"), name + ".clones", t.clones, why);
    r.List("moveds", t.moveds,
           [&](const eng::Json& j, const std::string& at, Moved& out) { ReadMoved(j, at, out, why); });
    r.Point("bornsParent", t.bornsParent);
    // Spawn points borrow the trigger's layout. A "radius" in them is accepted and then dropped.
    std::vector<Trigger> borns;
    r.List("borns", borns,
           [&](const eng::Json& j, const std::string& at, Trigger& out) { ReadTrigger(j, at, out, why); });
    for (const Trigger& b : borns) t.borns.push_back(b.pos);
    // The checks below compare entries with each other and need completely read lists.
    if (!r.Ok()) return std::nullopt;

    // What the numbers and names must agree on.
    if (t.HP <= 0) r.Fail("\"HP\" must be above 0");
    // 1 and 4 pass, as do 2 and 2; 3 and 2 are refused.
    if (t.min < 0 || t.max < t.min) r.Fail("\"min\" and \"max\" must satisfy 0 <= min <= max");
    if (t.rateOfFireMin <= 0 || t.rateOfFireMax < t.rateOfFireMin)
        r.Fail("\"rateOfFireMin\" and \"rateOfFireMax\" must satisfy 0 < min <= max");
    // The search covers the body's own pieces, not those inside parts, so a part's piece cannot
    // serve as the base.
    if (!t.FindPiece(t.based)) r.Fail("\"based\" names no piece: \"" + t.based + "\"");
    if (t.colliders.empty()) r.Fail("has no collider: a ball could never hit it");
    if (t.dieTriggers.empty()) r.Fail("has no \"dieTriggers\": its death would show no explosion");
    for (const Comp& c : t.comps)
        if (!c.part.empty() && !t.FindPart(c.part))
            r.Fail("has a firing point on no part: \"" + c.part + "\"");
    // Point 2 may turn with 0 or 1 but not with itself or a later one, which rules out cycles and
    // lets the points be built in list order. Negative values such as the default -1 pass and mean
    // none. The cast matters: compared as size_t, -1 would become huge and fail.
    for (size_t i = 0; i < t.transforms.size(); ++i)
        if (t.transforms[i].under >= static_cast<int>(i))
            r.Fail("transform " + std::to_string(i) + " turns with one that is not before it");
    for (const Moved& m : t.moveds)
        if (!t.FindPiece(m.piece)) r.Fail("scrolls no piece of the body: \"" + m.piece + "\"");
    // A part with isTrigger or isOnce set is exempt and may leave its triggers out.
    for (const Part& p : t.parts)
        if (!p.isTrigger && !p.isOnce && p.triggers.empty())
            r.Fail("part \"" + p.name + "\" breaks off but has no \"triggers\" to explode at");
    if (!r.Ok()) return std::nullopt;
    return t;
}

// Exact match, first one wins, null if there is none. The pointer leads into the pieces vector, so
// it is lost when that vector changes or the template is destroyed.
const BossTemplate::Piece* BossTemplate::FindPiece(const std::string& pieceName) const {
    for (const Piece& p : pieces)
        if (p.name == pieceName) return &p;
    return nullptr;
}

// Works like FindPiece, with the same limit on the pointer's life. Part names are not checked for
// duplicates, so a firing point that names a repeated part resolves to the first.
const BossTemplate::Part* BossTemplate::FindPart(const std::string& partName) const {
    for (const Part& p : parts)
        if (p.name == partName) return &p;
    return nullptr;
}
