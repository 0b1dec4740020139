#include "game/core/Item.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/io/DataReader.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/core/CrystallBlock.h"
#include "game/core/Manager.h"
#include "game/play/Turel.h"

int Item::Columns() const {
    int n = 1;
    for (auto [dx, dy] : cells) n = std::max(n, dx + 1);
    return n;
}

int Item::Rows() const {
    int n = 1;
    for (auto [dx, dy] : cells) n = std::max(n, dy + 1);
    return n;
}

void Item::FitCollider(eng::Vec2 pitch) {
    if (!coll) return;
    // The anchor cell is the top-left one: the footprint reaches right and down from it.
    coll->SetSize({Columns() * pitch.x, Rows() * pitch.y});
    coll->SetOffset({(Columns() - 1) * pitch.x / 2, -(Rows() - 1) * pitch.y / 2});
}

Item* Item::Build(eng::Scene& scene, std::string name, int layer) {
    eng::Object& o = scene.CreateObject(std::move(name));
    o.tag = "Item";
    o.layer = layer;
    auto* item = o.AddComponent<Item>();
    item->coll = o.AddComponent<eng::BoxCollider2D>();
    o.SetActive(false);
    return item;
}

Item* Item::Instantiate(const Item& original, eng::Vec2 position, eng::Vec2 pitch) {
    Item* copy = Build(original.GetScene(), original.GetObject().name, original.GetObject().layer);
    copy->cells = original.cells;
    copy->turel = original.turel;
    copy->crystallSettings = original.crystallSettings;
    copy->FitCollider(pitch);
    if (copy->crystallSettings.is_object()) {
        const Manager* m = Manager::use;
        copy->crystall = CrystallBlock::Make(*copy, copy->crystallSettings, m ? m->atlas : nullptr,
                                             m ? m->animations : nullptr, m ? m->crystallTemplate : nullptr);
    }
    copy->GetTransform().localPosition = position;
    if (copy->HasTurel())
        copy->turelComp = Turel::Make(*copy, copy->turel, Manager::use ? Manager::use->turelLooks : nullptr);
    copy->GetObject().SetActive(true);
    return copy;
}

namespace {

// The turret's record, kept as it stands for the turret to read: known keys of the right kinds.
bool CheckTurel(eng::DataReader& r, const eng::Json& json) {
    const std::string at = "turel";
    if (!r.IsObject(json, at) ||
        !r.OnlyKeys(
            json, at,
            {"isTurel", "isVortex", "isGenerator", "HP", "vortices", "bodyFader", "bulletSpeed", "rotSpeed",
             "rateOfFireMin", "rateOfFireMax", "vortexRadius", "explosionClip", "bulletClip"}))
        return false;
    bool flag = false;
    int whole = 0;
    float number = 0;
    std::string name;
    for (const char* key : {"isTurel", "isVortex", "isGenerator"})
        if (!r.Bool(json, key, at, flag)) return false;
    for (const char* key : {"HP", "vortices"})
        if (!r.Integer(json, key, at, whole)) return false;
    for (const char* key :
         {"bodyFader", "bulletSpeed", "rotSpeed", "rateOfFireMin", "rateOfFireMax", "vortexRadius"})
        if (!r.Number(json, key, at, number)) return false;
    for (const char* key : {"explosionClip", "bulletClip"})
        if (!r.String(json, key, at, name)) return false;
    bool turel = false, vortex = false, generator = false;
    r.Bool(json, "isTurel", at, turel);
    r.Bool(json, "isVortex", at, vortex);
    r.Bool(json, "isGenerator", at, generator);
    if (turel + vortex + generator != 1)
        return r.Fail(at, "must be exactly one of isTurel, isVortex, isGenerator");
    int hp = 10, vortices = 0;
    r.Integer(json, "HP", at, hp);
    r.Integer(json, "vortices", at, vortices);
    if (hp <= 0) return r.Fail(eng::DataReader::Field(at, "HP"), "must be above 0");
    if (vortices < 0) return r.Fail(eng::DataReader::Field(at, "vortices"), "must not be negative");
    float low = 1, high = 2;
    r.Number(json, "rateOfFireMin", at, low);
    r.Number(json, "rateOfFireMax", at, high);
    if (low > high) return r.Fail(eng::DataReader::Field(at, "rateOfFireMin"), "is above rateOfFireMax");
    return true;
}

}  // namespace

bool Item::ReadTemplate(const eng::Json& json, std::string& error) {
    eng::DataReader r("Item/" + GetObject().name + ".json");
    const bool ok = ReadFields(r, json);
    if (!ok) error = r.Error();
    return ok;
}

bool Item::ReadFields(eng::DataReader& r, const eng::Json& json) {
    if (!r.IsObject(json, "") || !r.OnlyKeys(json, "", {"cells", "turel", "crystall"})) return false;
    cells = {{0, 0}};
    if (const eng::Json* list = eng::DataReader::Find(json, "cells")) {
        if (!r.IsArray(*list, "cells")) return false;
        if (list->empty()) return r.Fail("cells", "needs at least one cell");
        cells.clear();
        for (std::size_t i = 0; i < list->size(); ++i) {
            const eng::Json& c = (*list)[i];
            if (!c.is_array() || c.size() != 2 || !c[0].is_number_integer() || !c[1].is_number_integer() ||
                c[0].get<int>() < 0 || c[1].get<int>() < 0 || c[0].get<int>() > MaxCell ||
                c[1].get<int>() > MaxCell)
                return r.Fail(eng::DataReader::Index("cells", i),
                              "expected [column, row], each 0 to " + std::to_string(MaxCell));
            cells.emplace_back(c[0].get<int>(), c[1].get<int>());
        }
    }
    const eng::Json* turret = eng::DataReader::Find(json, "turel");
    const eng::Json* crystal = eng::DataReader::Find(json, "crystall");
    if (turret && !CheckTurel(r, *turret)) return false;
    if (crystal && !CrystallBlock::CheckSettings(r, *crystal, "crystall")) return false;
    if (!turret && !crystal)
        return r.Fail("", "neither a turret (\"turel\") nor a crystal block (\"crystall\")");
    turel = turret ? *turret : eng::Json();
    crystallSettings = crystal ? *crystal : eng::Json();
    return true;
}

void Item::Hit(int d) {
    if (crystall) crystall->Hit(d);
    if (turelComp) turelComp->Hit(d);
}

void Item::Started() {
    if (turelComp) turelComp->Started();
}

void Item::MyUpdate() {
    if (crystall) crystall->MyUpdate();
    if (turelComp) turelComp->MyUpdate();
}
