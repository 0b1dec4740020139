#include "game/core/Item.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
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
    if (copy->HasTurel()) copy->turelComp = Turel::Make(*copy, copy->turel, Manager::use ? Manager::use->turelLooks : nullptr);
    copy->GetObject().SetActive(true);
    return copy;
}

bool Item::ReadTemplate(const eng::Json& json, std::string& error) {
    if (!json.is_object()) {
        error = "not a record";
        return false;
    }
    cells = {{0, 0}};
    if (auto it = json.find("cells"); it != json.end()) {
        if (!it->is_array() || it->empty()) {
            error = "\"cells\" is not a list of cells";
            return false;
        }
        cells.clear();
        for (const eng::Json& c : *it) {
            if (!c.is_array() || c.size() != 2 || !c[0].is_number_integer() || !c[1].is_number_integer() ||
                c[0].get<int>() < 0 || c[1].get<int>() < 0) {
                error = "a bad entry in \"cells\"";
                return false;
            }
            cells.emplace_back(c[0].get<int>(), c[1].get<int>());
        }
    }
    turel = json.contains("turel") ? json["turel"] : eng::Json();
    crystallSettings = json.contains("crystall") ? json["crystall"] : eng::Json();
    if (!HasTurel() && !crystallSettings.is_object()) {
        error = "neither a turret nor a crystal block";
        return false;
    }
    if (HasTurel() && !Turel::CheckSettings(turel, error)) return false;
    return crystallSettings.is_null() || CrystallBlock::CheckSettings(crystallSettings, error);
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
