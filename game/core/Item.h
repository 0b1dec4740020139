#pragma once
// An item of the board (a turret or a crystal block), both its template from the "Item"
// resource folder and its live copies. An item covers one or more cells from its anchor cell
// (column right, row down); the board refresh finds it in each of them. The turret and the
// crystal block are built from the template's settings by their own components.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/io/Json.h"

namespace eng {
class BoxCollider2D;
class DataReader;
class Scene;
}  // namespace eng
class CrystallBlock;
class Turel;

class Item : public eng::Component {
public:
    std::vector<std::pair<int, int>> cells{{0, 0}};  // covered cells, (column, row) from the anchor
    eng::Json turel;                                 // the turret's settings; null without a turret
    eng::Json crystallSettings;                      // the crystal block's settings; null without one
    CrystallBlock* crystall = nullptr;               // a live copy's crystal block
    Turel* turelComp = nullptr;                      // a live copy's turret
    int freezCount = 0;                              // ice effects holding the item
    eng::BoxCollider2D* coll = nullptr;

    bool HasTurel() const { return turel.is_object(); }

    // Damage from a ball, bullet, laser or blast.
    void Hit(int d);
    // The item's own step from the frame loop.
    void MyUpdate();
    // The level has started: a turret wakes.
    void Started();

    // An ice effect takes hold of the item; a turret is frozen while one does.
    void Freezed() { ++freezCount; }
    void FreezOut() {
        if (freezCount > 0) --freezCount;
    }

    // The footprint's extent in cells.
    int Columns() const;
    int Rows() const;
    // Sizes the collider to cover every cell of the footprint at this pitch.
    void FitCollider(eng::Vec2 pitch);

    // An item object on `layer`, tagged "Item", with a collider; made inactive.
    static Item* Build(eng::Scene& scene, std::string name, int layer);
    // A live copy at `position` (no parent), active; a crystal block gets its parts.
    static Item* Instantiate(const Item& original, eng::Vec2 position, eng::Vec2 pitch);
    // Reads a template record; an unknown key or a value of the wrong kind is an error naming
    // the file (after the object), the entry and the key.
    bool ReadTemplate(const eng::Json& json, std::string& error);

private:
    // A footprint reaches at most this many cells right and down from its anchor.
    static constexpr int MaxCell = 16;
    bool ReadFields(eng::DataReader& r, const eng::Json& json);
};
