/*
 * Builds the live items of a board from templates and passes game events on to their parts.
 * ReadTemplate fills a template from JSON, and Instantiate later makes a fresh object, copies the
 * cells and settings over, and lets CrystallBlock and Turel build their components from them. From
 * then on Hit, Started and MyUpdate do no work of their own but forward to whichever of the two
 * parts the copy has.
 */
#include "game/core/Item.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/io/DataReader.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/core/CrystallBlock.h"
#include "game/core/Manager.h"
#include "game/play/Turel.h"

// Offsets count from the anchor, so the extent is the largest offset plus one: cells (0,0) and
// (2,1) give 3 columns and 2 rows. Starting at 1 makes an empty list measure as one cell.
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
    // The centre lies half the extra cells away from the anchor, with y negative because rows go
    // down. For 3 by 2 cells at pitch 0.5 the size is 1.5 by 1 and the offset (0.5, -0.25). Gaps
    // in an L-shaped footprint are covered too.
    coll->SetOffset({(Columns() - 1) * pitch.x / 2, -(Rows() - 1) * pitch.y / 2});
}

Item* Item::Build(eng::Scene& scene, std::string name, int layer) {
    eng::Object& o = scene.CreateObject(std::move(name));
    o.tag = "Item";
    o.layer = layer;
    auto* item = o.AddComponent<Item>();
    item->coll = o.AddComponent<eng::BoxCollider2D>();
    // Stays inactive so that a caller can attach the remaining parts first; Instantiate switches
    // the copy on as its last step.
    o.SetActive(false);
    return item;
}

Item* Item::Instantiate(const Item& original, eng::Vec2 position, eng::Vec2 pitch) {
    Item* copy = Build(original.GetScene(), original.GetObject().name, original.GetObject().layer);
    // The settings must be copied before the parts are made: HasTurel and both Make calls read
    // them from the copy, not from the original.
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

// On success `error` is left as it was.
bool Item::ReadTemplate(const eng::Json& json, std::string& error) {
    eng::DataReader r("Item/" + GetObject().name + ".json");
    const bool ok = ReadFields(r, json);
    if (!ok) error = r.Error();
    return ok;
}

// The two settings are replaced only once every check has passed, but `cells` is filled while
// reading, so after a failure it may hold the default or part of the list.
bool Item::ReadFields(eng::DataReader& r, const eng::Json& json) {
    if (!r.IsObject(json, "") || !r.OnlyKeys(json, "", {"cells", "turel", "crystall"})) return false;
    cells = {{0, 0}};
    if (const eng::Json* list = eng::DataReader::Find(json, "cells")) {
        if (!r.IsArray(*list, "cells")) return false;
        if (list->empty()) return r.Fail("cells", "needs at least one cell");
        cells.clear();
        for (std::size_t i = 0; i < list->size(); ++i) {
            const eng::Json& c = (*list)[i];
            // The order matters: shape and number type are tested before the values are fetched as
            // int. Repeated pairs are accepted, and so is a list without (0,0).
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
    if (turret && !Turel::CheckSettings(r, *turret)) return false;
    if (crystal && !CrystallBlock::CheckSettings(r, *crystal, "crystall")) return false;
    // One of the two is required, and having both is allowed.
    if (!turret && !crystal)
        return r.Fail("", "neither a turret (\"turel\") nor a crystal block (\"crystall\")");
    // An absent part is reset to null, which clears what an earlier read left and makes HasTurel
    // false.
    turel = turret ? *turret : eng::Json();
    crystallSettings = crystal ? *crystal : eng::Json();
    return true;
}

// With both parts present each takes the full damage, the crystal block first.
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
