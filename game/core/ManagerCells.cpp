// The game manager's queries that pick cells: free cells for generated blocks, vortex spots,
// boss clone spots and the radioactive drip test. Each scans the whole board.
#include "engine/core/Scene.h"
#include "game/core/Block.h"
#include "game/core/BlockComp.h"
#include "game/core/Manager.h"
#include "game/core/VortexPoint.h"
#include "game/play/EffectPool.h"
#include "game/play/Simple2DAnimatorLibrary.h"

namespace {

// Farther than half the radius from the centre.
bool OutsideRadius(const Block& cell, eng::Vec2 center, float radius) {
    // The radius works like a diameter: with 6, cells up to and including 3 away are refused.
    return eng::Vec2::Distance(cell.parent->Position(), center) > radius / 2;
}

// Accepts null, so a neighbour off the board simply counts as unavailable.
bool Unclaimed(const Block* cell) { return cell && cell->IsFree() && !cell->vortex && !cell->isCreate; }

// Null for an empty list. The index relies on Range leaving out its upper end.
template <class T>
T* Pick(eng::Scene& scene, const std::vector<T*>& from) {
    return from.empty() ? nullptr
                        : from[static_cast<size_t>(scene.random.Range(0, static_cast<int>(from.size())))];
}

}  // namespace

Block* Manager::FreeBlock() {
    // This scratch list is shared with GenBlock and refilled on each call, which spares an
    // allocation; nothing in it may be kept afterwards.
    std::vector<Block*>& free = cellScratch_;
    free.clear();
    for (Block* cell : blocks)
        if (cell->IsFree()) free.push_back(cell);
    return Pick(GetScene(), free);
}

Block* Manager::GenBlock(eng::Vec2 center, float radius) {
    std::vector<Block*>& candidates = cellScratch_;
    candidates.clear();
    for (int y = 0; y < gridHeight; ++y)
        for (int x = 0; x < gridWidth; ++x) {
            Block* cell = Cell(x, y);
            if (Unclaimed(cell) && OutsideRadius(*cell, center, radius)) candidates.push_back(cell);
        }
    Block* picked = Pick(GetScene(), candidates);
    // Claims the cell before its block exists, so that another GenBlock or VortexBlock call cannot
    // choose it in the meantime.
    if (picked) picked->isCreate = true;
    return picked;
}

Block* Manager::GenBlockBoss05() {
    std::vector<Block*> candidates;
    // Looks at row 16 alone. On a board of 16 rows or fewer Cell gives null throughout, and so
    // does the method.
    for (int x = 0; x < gridWidth; ++x)
        if (Block* cell = Cell(x, 16); cell && cell->IsFree()) candidates.push_back(cell);
    return Pick(GetScene(), candidates);
}

void Manager::AddGenBlock(Block& block) { AddGenBlockFrom(block, genBlock); }

void Manager::AddGenBlockBoss(Block& block) { AddGenBlockFrom(block, genBlockBoss); }

void Manager::AddGenBlockFrom(Block& block, const std::vector<std::string>& names) {
    if (names.empty()) return;
    // Must be set before the effects below, since Create may run within this very call.
    block.toCreate =
        GetComp(names[static_cast<size_t>(GetScene().random.Range(0, static_cast<int>(names.size())))]);
    // The ball manager's crystallGlow and blockBorn effects: the same clip assets.
    const Simple2DAnimatorController* glow = animations ? animations->Find("crystallGlow") : nullptr;
    const Simple2DAnimatorController* born = animations ? animations->Find("blockBorn") : nullptr;
    const eng::Vec2 pos = block.parent->Position();
    Block* cell = &block;
    if (EffectPool::use && glow) {
        EffectPool::Settings s;
        s.pos = pos;
        s.anim = glow;
        s.rotation = static_cast<float>(GetScene().random.Rotation());
        s.scale = 2;
        EffectPool::use->SetControllerAdd(s);
    }
    if (EffectPool::use && born) {
        EffectPool::Settings s;
        s.pos = pos;
        s.anim = born;
        // The effect keeps a bare pointer to the cell, so cells must outlive running effects.
        // NewGame clears the effect pool before it clears the board.
        s.action = [cell] { cell->Create(); };
        EffectPool::use->SetController(s);
    } else {
        // Without the pool or the clip nothing would call the action, and the chosen block would
        // never appear.
        cell->Create();
    }
}

// Picks two vertically adjacent unclaimed cells and returns the middle of their shared edge:
// centres at heights 2 and 3 give 2.5. The radius is tested for one cell of the pair; a pair with
// both cells outside it is listed twice and so is twice as likely.
eng::Vec2 Manager::VortexBlock(eng::Vec2 center, float radius, std::vector<Block*>& blocksTarget) {
    blocksTarget.clear();
    std::vector<VortexPoint>& spots = spotScratch_;
    spots.clear();
    for (int y = 0; y < gridHeight; ++y)
        for (int x = 0; x < gridWidth; ++x) {
            Block* c = Cell(x, y);
            if (!Unclaimed(c) || !OutsideRadius(*c, center, radius)) continue;
            if (Block* below = Cell(x, y + 1); Unclaimed(below))
                spots.push_back({below->parent->Position() + eng::Vec2{0, prefabSizeY / 2}, {below, c}});
            if (Block* above = Cell(x, y - 1); Unclaimed(above))
                spots.push_back({above->parent->Position() - eng::Vec2{0, prefabSizeY / 2}, {above, c}});
        }
    // With no pair left the centre comes back and blocksTarget stays empty, which is how the
    // caller can tell.
    if (spots.empty()) return center;
    const VortexPoint& spot =
        spots[static_cast<size_t>(GetScene().random.Range(0, static_cast<int>(spots.size())))];
    for (Block* cell : spot.blocks) {
        // Both cells are claimed, so later GenBlock and VortexBlock calls pass them over.
        cell->vortex = true;
        blocksTarget.push_back(cell);
    }
    return spot.point;
}

Block* Manager::FreeMarker() {
    std::vector<Block*> candidates;
    // The last row is left out because the cell below the pick is marked too and must exist.
    for (int y = 0; y + 1 < gridHeight; ++y)
        for (int x = 0; x < gridWidth; ++x)
            if (Block* cell = Cell(x, y); cell && !cell->marker) candidates.push_back(cell);
    Block* picked = Pick(GetScene(), candidates);
    // Every spot marked: the ninth boss never asks for that many; the call gives none.
    if (!picked) return nullptr;
    picked->marker = true;
    Cell(picked->x, picked->y + 1)->marker = true;
    return picked;
}

std::vector<Block*> Manager::BossClone() {
    std::vector<Block*> spots;
    // The list has five entries in any case; those past the last unmarked spot are null, so test
    // each one.
    for (int i = 0; i < 5; ++i) spots.push_back(FreeMarker());
    return spots;
}

void Manager::ResetMarker() {
    for (Block* cell : blocks) cell->marker = false;
}

bool Manager::CheckRadioactiv(const Block& current) const {
    // True when the two cells below are free or off the board: in the bottom row both lookups give
    // null and the test passes.
    const Block* below = Cell(current.x, current.y + 1);
    if (below && !below->IsFree()) return false;
    const Block* next = Cell(current.x, current.y + 2);
    return !next || next->IsFree();
}
