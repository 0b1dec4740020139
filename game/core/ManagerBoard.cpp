// The board side of the game manager: the play frame and border walls, the templates, the
// grid, the refresh after loading, the board's per-frame steps and the pools of blocks and blobs.
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/io/Resources.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/boss/BossManager.h"
#include "game/core/Block.h"
#include "game/core/BlockComp.h"
#include "game/core/CrystallBlock.h"
#include "game/core/Item.h"
#include "game/core/Manager.h"
#include "game/play/BulletRadioactiv.h"
#include "game/play/TurelBullet.h"

// Turns the scene's flat list of cells into a grid, measures the play frame and sets four walls
// around it, and builds block and item templates from JSON that are then copied into cells by
// name. MapGrid has to run before FillBoard and GetRefreshField, since both reach cells through
// Cell, and the templates must be loaded before FillBoard looks them up. The frame steps share
// _check: UpdateBoard sets it afresh, UpdateCrystalls may still lower it, and WinTest reads the
// result. Bullets are pooled, with an inactive object counting as free.
void Manager::MapGrid() {
    // Slots start as null, so after the early return below Cell answers null across the board and
    // the loops that use it skip their work.
    grid.assign(static_cast<size_t>(gridWidth),
                std::vector<Block*>(static_cast<size_t>(gridHeight), nullptr));
    if (blocks.size() < static_cast<size_t>(gridWidth * gridHeight)) {
        if (!blocks.empty()) eng::Log::Error("Manager: the scene has fewer cells than the board");
        return;
    }
    for (int y = 0; y < gridHeight; ++y)
        for (int x = 0; x < gridWidth; ++x) {
            // The list runs row by row while the grid is indexed column first: on a board 10 wide,
            // x = 3, y = 2 is entry 23.
            Block* cell = blocks[static_cast<size_t>(y * gridWidth + x)];
            grid[static_cast<size_t>(x)][static_cast<size_t>(y)] = cell;
            cell->Clear();  // the authoring preview goes
        }
}

// Gives null for any position off the board. VortexBlock and CheckRadioactiv ask for neighbours
// past the edge and rely on that.
Block* Manager::Cell(int x, int y) const {
    if (x < 0 || y < 0 || x >= static_cast<int>(grid.size())) return nullptr;
    const std::vector<Block*>& column = grid[static_cast<size_t>(x)];
    return y < static_cast<int>(column.size()) ? column[static_cast<size_t>(y)] : nullptr;
}

// Centre of a cell on a board centred at the origin, with row 0 at the top. For 10 columns of
// width 2, column 0 lies at (0.5 - 5) * 2 = -9 and column 9 at 9; for 4 rows of height 1, row 0
// lies at 1.5 and row 3 at -1.5.
eng::Vec2 Manager::CellPosition(int x, int y) const {
    return {(x + 0.5f - gridWidth / 2.0f) * prefabSizeX, (gridHeight / 2.0f - 0.5f - y) * prefabSizeY};
}

// --- the play frame ---

float Manager::TrapezoidRotation(eng::Vec2 direction) {
    // In degrees, counted from the x axis: a direction of (0, 5) gives 90.
    return std::atan2(direction.y, direction.x) * 57.29578f;
}

void Manager::Build(const std::array<eng::Vec2, 4>& topCorners) {
    const eng::Vec2 size = _camera ? _camera->screenSize : eng::Vec2{720, 1280};
    screenRamka = {eng::Vec2{0, 0}, eng::Vec2{size.x, 0}, eng::Vec2{0, size.y}, size};
    eng::PhysicsWorld* physics = eng::PhysicsWorld::Of(GetScene());
    eng::Collider2D* frame = nullptr;
    // Taken by reference, so each hit point replaces the screen corner in screenRamka. NewGame
    // later fits the kill zone to these values, so Build has to come first.
    for (eng::Vec2& corner : screenRamka) {
        const eng::Vec2 world = _camera ? _camera->ScreenToWorld(corner) : corner;
        eng::RaycastHit2D hit =
            physics ? physics->Queries().Raycast(world, {}, 100, trapezoidMask) : eng::RaycastHit2D{};
        if (hit) corner = hit.point;
        frame = hit.collider;
    }
    // The frame collider only measures the screen once.
    if (frame) GetScene().Destroy(&frame->GetObject());
    const auto& c = screenRamka;
    // Squared, without the root: a frame 3 by 4 gives 25. Compare it with squared distances only.
    Diagonal = (c[3] - c[0]).SqrLength();

    struct Placement {
        eng::Vec2 position;
        float length;
        eng::Vec2 direction;
    };
    auto mid = [](eng::Vec2 a, eng::Vec2 b) { return (a + b) * 0.5f; };
    // Corners 0 and 1 span the bottom, 2 and 3 the top, so walls 0 to 3 are bottom, right, left
    // and top. Each is pushed outward by half its thickness s to keep its body out of the play
    // area.
    for (int i = 0; i < 4; ++i) {
        eng::Transform* wall = trapezoid[static_cast<size_t>(i)];
        if (!wall) continue;
        const float s = wall->localScale.y;
        Placement p;
        switch (i) {
            case 0:
                p = {mid(c[0], c[1]) - eng::Vec2{0, s / 2}, eng::Vec2::Distance(c[0], c[1]), c[1] - c[0]};
                break;
            case 1:
                p = {mid(c[1], c[3]) + eng::Vec2{s / 2, 0}, eng::Vec2::Distance(c[1], c[3]), c[3] - c[1]};
                break;
            case 2:
                p = {mid(c[0], c[2]) - eng::Vec2{s / 2, 0}, eng::Vec2::Distance(c[0], c[2]), c[2] - c[0]};
                break;
            default:
                // The top wall takes its height from topCorners, not from the measured corners,
                // which here give just its middle, length and angle.
                p = {{(c[2].x + c[3].x) / 2, topCorners[0].y + s / 2},
                     eng::Vec2::Distance(c[2], c[3]),
                     c[3] - c[2]};
        }
        wall->localPosition = p.position;
        // Twice the side's length makes neighbouring walls cross at the corners: a side of 10 gets
        // 20, reaching 5 past each end.
        wall->localScale = {2 * p.length, s};
        wall->localRotation = TrapezoidRotation(p.direction);
    }
    if (bossManager) bossManager->Init();  // a board without the boss fight (tools, board tests) has none
}

void Manager::Border(bool value) {
    for (eng::Transform* wall : trapezoid)
        if (wall) wall->GetObject().SetActive(value);
}

// --- templates ---

Item* Manager::GetItem(const std::string& str) const {
    for (Item* item : itemList)
        if (item->GetObject().name == str) return item;
    return nullptr;
}

BlockComp* Manager::GetComp(const std::string& str) const {
    for (BlockComp* comp : comps)
        if (comp->GetObject().name == str) return comp;
    return nullptr;
}

void Manager::LoadComps() {
    comps.clear();
    if (!resources || !toPool || !templatesParent) return;
    for (const eng::JsonResource& r : resources->LoadAllJson("Block")) {
        BlockComp* t = BlockComp::Instantiate(*toPool, templatesParent, r.name);
        std::string why;
        // The template object exists before its JSON is read, so a failed one must be destroyed.
        // As it never enters comps, GetComp gives null for its name and FillBoard leaves such
        // cells empty.
        if (!t->ReadTemplate(r.json, atlas, animations, why)) {
            eng::Log::Error("Block template " + r.name + " left out: " + why);
            GetScene().Destroy(&t->GetObject());
            continue;
        }
        comps.push_back(t);
    }
}

void Manager::LoadItems() {
    itemList.clear();
    if (!resources || !toItem || !templatesParent) return;
    for (const eng::JsonResource& r : resources->LoadAllJson("Item")) {
        Item* t = Item::Instantiate(*toItem, {}, {prefabSizeX, prefabSizeY});
        // GetItem searches by object name, so this must equal the id used in the level map.
        t->GetObject().name = r.name;
        t->GetTransform().SetParent(templatesParent, false);
        std::string why;
        if (!t->ReadTemplate(r.json, why)) {
            eng::Log::Error("Item template " + r.name + " left out: " + why);
            GetScene().Destroy(&t->GetObject());
            continue;
        }
        t->FitCollider({prefabSizeX, prefabSizeY});
        itemList.push_back(t);
    }
}

// --- loading and refreshing ---

void Manager::ClearBoard() {
    for (Block* cell : blocks) {
        if (cell->comp) {
            // Setup-only blocks are destroyed with their object, and the pointer is dropped at
            // once so that nothing steps a dead block; others leave through ClearBlock.
            if (cell->comp->setupOnly) {
                GetScene().Destroy(&cell->comp->GetObject());
                cell->comp = nullptr;
                cell->form.Reset();
            } else {
                cell->ClearBlock();
            }
        }
        if (cell->item) GetScene().Destroy(&cell->item->GetObject());
        cell->item.Reset();
        cell->form.Reset();
        cell->toCreate = nullptr;
        // These are the claims set by GenBlock, VortexBlock and FreeMarker. Left standing, they
        // would keep cells out of the picks in the next level.
        cell->isCreate = cell->vortex = cell->marker = false;
        cell->Clear();
    }
}

void Manager::FillBoard() {
    for (int y = 0; y < gridHeight; ++y)
        for (int x = 0; x < gridWidth; ++x) {
            // The map is read without a bounds check, so it needs at least gridWidth * gridHeight
            // entries, stored row by row.
            const std::string& id = levelMap.blocks[static_cast<size_t>(y * gridWidth + x)].id;
            Block* cell = Cell(x, y);
            if (id.empty() || !cell) continue;
            // The part before the first underscore chooses the template list: "block_a_1" gives
            // "block". An id without an underscore is taken whole.
            const std::string kind = id.substr(0, id.find('_'));
            if (kind == "item") {
                if (Item* t = GetItem(id)) cell->Setup(*t);
            } else if (kind == "block") {
                if (BlockComp* t = GetComp(id)) cell->Setup(*t);
            }
        }
}

eng::Routine Manager::GetRefreshField() {
    // The interface switches to the "Gameplay" menu here once the menus are in the game.
    co_await eng::EndOfFrame();
    Manager* self = this;  // the manager lives as long as the scene
    eng::PhysicsWorld* physics = eng::PhysicsWorld::Of(self->GetScene());
    for (int y = 0; y < self->gridHeight; ++y)
        for (int x = 0; x < self->gridWidth; ++x) {
            Block* cell = self->Cell(x, y);
            if (!cell) continue;
            eng::RaycastHit2D hit;
            if (physics)
                hit = physics->Queries().Raycast(cell->parent->Position(), {}, eng::Physics2D::Infinity,
                                                 self->blockMask | self->itemMask);
            cell->form = hit ? &hit.collider->GetObject() : nullptr;
        }
    // A boss fight starts when its fly-in ends instead of after the countdown.
    if (!BossManager::Active) self->LevelStart(nullptr);
    // Set last: until then UpdateBoard keeps _check false, and WinTest cannot take a half-loaded
    // board for a cleared one.
    self->_load = true;
}

// --- the board's frame steps ---

void Manager::UpdateRadioactivs() {
    for (BulletRadioactiv* b : radioactivs) b->MyUpdate();
}

void Manager::UpdateBoard() {
    // Assume the board is cleared once loaded, then let whatever still stands take it back. Steel
    // blocks do not hold the win and are not stepped here.
    _check = _load;
    for (Block* cell : blocks) {
        if (cell->comp && !cell->comp->isSteel) {
            _check = false;
            cell->comp->MyUpdate();
        }
        if (cell->item) {
            if (cell->item->HasTurel()) _check = false;
            // The item may leave its cell during this step, which is why the pointer is tested
            // again before its crystal is read.
            cell->item->MyUpdate();
            // A released crystal still falling holds the win; a whole crystal block does not.
            if (cell->item && cell->item->crystall && cell->item->crystall->CrystallFalling()) _check = false;
        }
        cell->MyUpdate();
    }
}

// --- pools ---

BlockComp* Manager::GetPool() const {
    for (BlockComp* b : pool)
        if (!b->GetObject().ActiveSelf()) return b;
    return nullptr;
}

TurelBullet* Manager::GetTurelBullet(eng::Vec2 pos, float rot, float f, bool isVortex, int damage,
                                     float scale, int sortingOrder, bool bossCallback) {
    TurelBullet* bullet = nullptr;
    // No early exit, so the last inactive bullet in the list is the one reused.
    for (TurelBullet* b : turelBullets)
        if (!b->obj->ActiveSelf()) bullet = b;
    if (!bullet) {
        if (!turelBullet) return nullptr;
        bullet = TurelBullet::Instantiate(*turelBullet);
        turelBullets.push_back(bullet);
    }
    // A reused bullet still carries the values of its last shot, so each of these is written
    // before Init starts it.
    bullet->bossCallback = bossCallback;
    bullet->spriteRenderer->sortingOrder = sortingOrder;
    bullet->damage = damage;
    bullet->IsVortex = isVortex;
    bullet->parent->localScale = {scale, scale};
    bullet->parent->localPosition = pos;
    bullet->parent->localRotation = rot;
    bullet->obj->SetActive(true);
    bullet->Init(isVortex ? 0 : f);
    return bullet;
}

BulletRadioactiv* Manager::GetBulletRadioactiv(eng::Vec2 pos, float inScale, bool ignoreBlock) {
    BulletRadioactiv* bullet = nullptr;
    for (BulletRadioactiv* b : radioactivs)
        if (!b->obj->ActiveSelf()) bullet = b;
    // A new bullet joins the list so that UpdateRadioactivs steps it and NewGame clears it. With
    // none free and no prefab the caller gets null.
    if (!bullet) {
        if (!bulletRadioactiv) return nullptr;
        bullet = BulletRadioactiv::Instantiate(*bulletRadioactiv);
        radioactivs.push_back(bullet);
    }
    bullet->ignoreBlock = ignoreBlock;
    bullet->inScale = inScale;
    bullet->parent->localPosition = pos;
    bullet->obj->SetActive(true);
    bullet->Init();
    return bullet;
}
