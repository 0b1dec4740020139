// The block object's shape, copies of templates and reading a template record.
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/BlockComp.h"
#include "game/play/Simple2DAnimatorLibrary.h"
#include "game/scene/DrawOrders.h"

namespace {

constexpr float DripDrop = 0.15f;

eng::SpriteRenderer* Part(eng::Scene& scene, eng::Transform& root, const char* name, int order) {
    eng::Object& o = scene.CreateObject(name, &root);
    auto* sr = o.AddComponent<eng::SpriteRenderer>();
    sr->sortingOrder = order;
    return sr;
}

}  // namespace

BlockComp* BlockComp::Build(eng::Scene& scene, eng::Transform* mapParent, std::string name, int layer,
                            eng::Vec2 size) {
    eng::Object& root = scene.CreateObject(std::move(name), mapParent);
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
    b->add->blend = eng::BlendMode::Additive;
    b->toAnim = Part(scene, root.GetTransform(), "anim", DrawOrders::BlockAnim);
    eng::Object& point = scene.CreateObject("bulletPoint", &root.GetTransform());
    // Under the block, clear of its collider, where the drip's drop lets go.
    point.GetTransform().localPosition = {0, -size.y / 2 - DripDrop};
    b->bulletPoint = &point.GetTransform();
    root.SetActive(false);
    return b;
}

BlockComp* BlockComp::Instantiate(const BlockComp& original, eng::Transform* mapParent, std::string name) {
    const eng::Vec2 size = original.coll ? original.coll->Size() : eng::Vec2{0.9f, 0.45f};
    BlockComp* copy =
        Build(original.GetScene(), mapParent, std::move(name), original.GetObject().layer, size);
    copy->CopyTemplate(original);
    copy->radioactivTimer = original.radioactivTimer;
    copy->animBody = original.animBody;
    return copy;
}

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

bool ReadSprite(const eng::Json& json, const char* key, const eng::SpriteAtlas* atlas,
                const eng::Sprite*& out, std::string& error) {
    out = nullptr;
    const auto it = json.find(key);
    if (it == json.end() || it->is_null()) return true;
    if (!it->is_string()) {
        error = std::string("\"") + key + "\" is not a sprite name";
        return false;
    }
    const std::string name = it->get<std::string>();
    if (name.empty() || !atlas) return true;  // no picture, or drawn nowhere
    out = atlas->Find(name);
    if (!out) error = "no sprite \"" + name + "\"";
    return out != nullptr;
}

template <class T>
bool ReadValue(const eng::Json& json, const char* key, T& out, std::string& error) {
    const auto it = json.find(key);
    if (it == json.end()) return true;
    const bool ok = std::is_same_v<T, bool> ? it->is_boolean() : it->is_number();
    if (!ok) {
        error = std::string("\"") + key + "\" has the wrong type";
        return false;
    }
    out = it->get<T>();
    return true;
}

}  // namespace

bool BlockComp::ReadTemplate(const eng::Json& json, const eng::SpriteAtlas* atlas,
                             const Simple2DAnimatorLibrary* library, std::string& error) {
    if (!json.is_object()) {
        error = "not a record";
        return false;
    }
    const eng::Sprite* face = nullptr;
    const eng::Sprite* flash = nullptr;
    const eng::Sprite* overlay = nullptr;
    if (!ReadSprite(json, "body", atlas, face, error) || !ReadSprite(json, "add", atlas, flash, error) ||
        !ReadSprite(json, "hover", atlas, overlay, error))
        return false;
    body->sprite = face;
    add->sprite = flash;
    hover->sprite = overlay;
    const std::pair<const char*, bool*> flags[] = {{"setupOnly", &setupOnly},       {"isGravity", &isGravity},
                                                   {"isLootbox", &isLootbox},       {"isSteel", &isSteel},
                                                   {"isBlink", &isBlink},           {"isSwarm", &isSwarm},
                                                   {"isGlitch", &isGlitch},         {"isTNT", &isTNT},
                                                   {"isRadioactiv", &isRadioactiv}, {"animBody", &animBody}};
    for (auto [key, field] : flags)
        if (!ReadValue(json, key, *field, error)) return false;
    const std::pair<const char*, float*> numbers[] = {{"blinkTime", &blinkTime},
                                                      {"blinkTimeFade", &blinkTimeFade},
                                                      {"blinkColorA", &blinkColorA},
                                                      {"radioactivTimer", &radioactivTimer}};
    for (auto [key, field] : numbers)
        if (!ReadValue(json, key, *field, error)) return false;

    walls.clear();
    if (auto it = json.find("walls"); it != json.end()) {
        if (!it->is_array()) {
            error = "\"walls\" is not a list";
            return false;
        }
        for (const eng::Json& w : *it) {
            const eng::Json entry = {{"wall", w}};
            const eng::Sprite* stage = nullptr;
            if (!ReadSprite(entry, "wall", atlas, stage, error)) return false;
            walls.push_back(stage);  // kept without an atlas too: the stages are the hit points
        }
    }
    clips.clear();
    if (auto it = json.find("clips"); it != json.end() && it->is_array())
        for (const eng::Json& c : *it) clips.push_back(c.is_string() ? c.get<std::string>() : std::string());

    controller = nullptr;
    if (auto it = json.find("controller");
        it != json.end() && it->is_string() && !it->get<std::string>().empty()) {
        const std::string name = it->get<std::string>();
        if (library) {
            controller = library->Find(name);
            if (!controller) {
                error = "no animation \"" + name + "\"";
                return false;
            }
        }
    }
    material = eng::BlendMode::Additive;
    if (auto it = json.find("material"); it != json.end()) {
        const std::string m = it->is_string() ? it->get<std::string>() : std::string();
        if (m == "normal")
            material = eng::BlendMode::Normal;
        else if (m != "additive") {
            error = "unknown material \"" + m + "\"";
            return false;
        }
    }
    return true;
}
