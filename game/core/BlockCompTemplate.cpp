// The block object's shape, copies of templates and reading a template record.
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/io/DataReader.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/BlockComp.h"
#include "game/play/Simple2DAnimatorLibrary.h"
#include "game/scene/DrawOrders.h"
#include "game/ui/SoundManager.h"

namespace {

// Gap between the block's lower edge and the drip point. A collider 0.4 high puts the point at
// -0.2 - 0.15 = -0.35.
constexpr float DripDrop = 0.15f;

// Adds one child with a renderer. It is given no position of its own, so the order is what layers
// the parts over each other.
eng::SpriteRenderer* Part(eng::Scene& scene, eng::Transform& root, const char* name, int order) {
    eng::Object& o = scene.CreateObject(name, &root);
    auto* sr = o.AddComponent<eng::SpriteRenderer>();
    sr->sortingOrder = order;
    return sr;
}

}  // namespace

// Sets the pointers that Init, Hit and CopyTemplate use without a check. Looks and flags are still
// the defaults, so ReadTemplate or CopyTemplate must follow, and then Init before the block is
// played.
BlockComp* BlockComp::Build(eng::Scene& scene, eng::Transform* mapParent, std::string name, int layer,
                            eng::Vec2 size) {
    eng::Object& root = scene.CreateObject(std::move(name), mapParent);
    // GetExpl picks blocks out of the blast by this tag.
    root.tag = "Block";
    root.layer = layer;
    auto* b = root.AddComponent<BlockComp>();
    b->obj = &root;
    b->parent = &root.GetTransform();
    b->coll = root.AddComponent<eng::BoxCollider2D>();
    b->coll->SetSize(size);
    b->body = Part(scene, root.GetTransform(), "body", DrawOrders::BlockBody);
    b->hover = Part(scene, root.GetTransform(), "hover", DrawOrders::BlockHover);
    b->add = Part(scene, root.GetTransform(), "add", DrawOrders::BlockAdd);
    // Holds only until Init, which puts the template's material in its place.
    b->add->blend = eng::BlendMode::Additive;
    b->toAnim = Part(scene, root.GetTransform(), "anim", DrawOrders::BlockAnim);
    eng::Object& point = scene.CreateObject("bulletPoint", &root.GetTransform());
    // Under the block, clear of its collider, where the drip's drop lets go.
    point.GetTransform().localPosition = {0, -size.y / 2 - DripDrop};
    b->bulletPoint = &point.GetTransform();
    // MyUpdate skips an inactive block; Block::Setup turns it on once it is painted and in place.
    root.SetActive(false);
    return b;
}

// Layer and collider size come from the original because CopyTemplate does not carry them.
// Run-time state such as hp is not copied, so the copy needs Init before play.
BlockComp* BlockComp::Instantiate(const BlockComp& original, eng::Transform* mapParent, std::string name) {
    const eng::Vec2 size = original.coll->Size();
    BlockComp* copy =
        Build(original.GetScene(), mapParent, std::move(name), original.GetObject().layer, size);
    copy->CopyTemplate(original);
    // CopyTemplate leaves these two out, so only a copy made here takes them from the template; a
    // pooled block keeps its own values.
    copy->radioactivTimer = original.radioactivTimer;
    copy->animBody = original.animBody;
    return copy;
}

// A pooled block still carries the kind it was last painted with, so flags are assigned even when
// they are false. A new template field needs a line here as well as in ReadFields, or pooled
// blocks will not get it. Hit points, colours and timers are left to Init.
void BlockComp::CopyTemplate(const BlockComp& from) {
    setupOnly = from.setupOnly;
    isBlink = from.isBlink;
    isSwarm = from.isSwarm;
    isGlitch = from.isGlitch;
    isGravity = from.isGravity;
    isLootbox = from.isLootbox;
    isRadioactiv = from.isRadioactiv;
    isSteel = from.isSteel;
    isTNT = from.isTNT;
    clips = from.clips;
    walls = from.walls;
    // A template part without a picture copies its null sprite too, which wipes the picture of the
    // previous kind.
    if (body && from.body) body->sprite = from.body->sprite;
    if (add && from.add) add->sprite = from.add->sprite;
    if (hover && from.hover) hover->sprite = from.hover->sprite;
    blinkColorA = from.blinkColorA;
    blinkTime = from.blinkTime;
    blinkTimeFade = from.blinkTimeFade;
    controller = from.controller;
    material = from.material;
}

namespace {

// A sprite name: empty means no picture; without an atlas (tests, tools) nothing is looked up.
bool ReadSprite(eng::DataReader& r, const eng::Json& json, const char* key, const std::string& entry,
                const eng::SpriteAtlas* atlas, const eng::Sprite*& out) {
    out = nullptr;
    std::string name;
    if (!r.String(json, key, entry, name)) return false;
    if (name.empty() || !atlas) return true;
    out = atlas->Find(name);
    return out || r.Fail(eng::DataReader::Field(entry, key), "no sprite " + eng::DataReader::Quote(name));
}

}  // namespace

// The object must have its name before this call, because the name forms the path in the message:
// an object called "abc" reports "Block/abc.json". The error string is written only on failure.
bool BlockComp::ReadTemplate(const eng::Json& json, const eng::SpriteAtlas* atlas,
                             const Simple2DAnimatorLibrary* library, std::string& error) {
    eng::DataReader r("Block/" + GetObject().name + ".json");
    const bool ok = ReadFields(r, json, atlas, library);
    if (!ok) error = r.Error();
    return ok;
}

// Stops at the first bad entry. Fields read before it keep their new values, so after a failure
// the template is half filled and must not be used.
bool BlockComp::ReadFields(eng::DataReader& r, const eng::Json& json, const eng::SpriteAtlas* atlas,
                           const Simple2DAnimatorLibrary* library) {
    // A key missing from this list is refused as unknown, so a new field has to be added here as
    // well as read below.
    if (!r.IsObject(json, "") ||
        !r.OnlyKeys(
            json, "",
            {"body",     "add",        "hover",         "setupOnly",   "isGravity",       "isLootbox",
             "isSteel",  "isBlink",    "isSwarm",       "isGlitch",    "isTNT",           "isRadioactiv",
             "animBody", "blinkTime",  "blinkTimeFade", "blinkColorA", "radioactivTimer", "walls",
             "clips",    "controller", "material"}))
        return false;
    // The three names are looked up before a renderer is touched, so a wrong one leaves all the
    // pictures as they were.
    const eng::Sprite* face = nullptr;
    const eng::Sprite* flash = nullptr;
    const eng::Sprite* overlay = nullptr;
    if (!ReadSprite(r, json, "body", "", atlas, face) || !ReadSprite(r, json, "add", "", atlas, flash) ||
        !ReadSprite(r, json, "hover", "", atlas, overlay))
        return false;
    body->sprite = face;
    add->sprite = flash;
    hover->sprite = overlay;
    // Each key is paired with the member it fills, so one loop reads them all; the pairs must
    // match up.
    const std::pair<const char*, bool*> flags[] = {{"setupOnly", &setupOnly},       {"isGravity", &isGravity},
                                                   {"isLootbox", &isLootbox},       {"isSteel", &isSteel},
                                                   {"isBlink", &isBlink},           {"isSwarm", &isSwarm},
                                                   {"isGlitch", &isGlitch},         {"isTNT", &isTNT},
                                                   {"isRadioactiv", &isRadioactiv}, {"animBody", &animBody}};
    for (auto [key, field] : flags)
        if (!r.Bool(json, key, "", *field)) return false;
    const std::pair<const char*, float*> numbers[] = {{"blinkTime", &blinkTime},
                                                      {"blinkTimeFade", &blinkTimeFade},
                                                      {"blinkColorA", &blinkColorA},
                                                      {"radioactivTimer", &radioactivTimer}};
    for (auto [key, field] : numbers)
        if (!r.Number(json, key, "", *field)) return false;

    // Emptied first, so that reading a record replaces the stages instead of adding to them.
    walls.clear();
    if (const eng::Json* list = eng::DataReader::Find(json, "walls")) {
        if (!r.IsArray(*list, "walls")) return false;
        // An empty name still adds a stage, with a null sprite. A list of three names whose second
        // is empty gives three hit points, and the middle stage shows no overlay.
        for (std::size_t i = 0; i < list->size(); ++i) {
            // ReadSprite looks a key up in an object, so the bare array entry is wrapped in one;
            // the index keeps the message pointing at the right place in the list.
            const eng::Json entry = {{"wall", (*list)[i]}};
            const eng::Sprite* stage = nullptr;
            if (!ReadSprite(r, entry, "wall", eng::DataReader::Index("walls", i), atlas, stage)) return false;
            walls.push_back(stage);  // kept without an atlas too: the stages are the hit points
        }
    }
    clips.clear();
    if (const eng::Json* list = eng::DataReader::Find(json, "clips")) {
        if (!r.IsArray(*list, "clips")) return false;
        // The position in the list is the meaning of a clip, since ClipAt picks by index. Whatever
        // Find returns is therefore pushed; skipping an entry would move the loot box sound from
        // slot 1 to slot 0.
        for (std::size_t i = 0; i < list->size(); ++i) {
            if (!(*list)[i].is_string())
                return r.Fail(eng::DataReader::Index("clips", i), "expected a clip name");
            // A sound the build did not package stays silent; the sound tests name it.
            clips.push_back(SoundManager::Find((*list)[i].get<std::string>()));
        }
    }

    controller = nullptr;
    std::string name;
    if (!r.String(json, "controller", "", name)) return false;
    // Without a library the name is not checked and the controller stays null, which MyAnim and
    // MyAnimGlitch take as nothing to play.
    if (!name.empty() && library) {
        controller = library->Find(name);
        if (!controller) return r.Fail("controller", "no animation " + eng::DataReader::Quote(name));
    }
    std::string m = "additive";
    if (!r.String(json, "material", "", m)) return false;
    // Checked first, because the choice below would take any word other than "normal" as additive.
    if (m != "normal" && m != "additive")
        return r.Fail("material", "unknown material " + eng::DataReader::Quote(m) + " (normal or additive)");
    material = m == "normal" ? eng::BlendMode::Normal : eng::BlendMode::Additive;
    return true;
}
