// The free crystals of the board: hidden under blocks when a level loads, stepped while they
// fall, and cleared with the board.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/core/Block.h"
#include "game/core/BlockComp.h"
#include "game/core/Crystall.h"
#include "game/core/Manager.h"

void Manager::UpdateCrystalls() {
    for (Crystall* c : crystalls)
        if (c->Falling()) {
            _check = false;
            c->MyUpdate();
        }
}

void Manager::PlaceCrystalls(int stored) {
    std::vector<BlockComp*> live;
    for (int y = 0; y < gridHeight; ++y)
        for (int x = 0; x < gridWidth; ++x)
            if (Block* cell = Cell(x, y); cell && cell->comp && !cell->comp->isSteel)
                live.push_back(cell->comp);
    eng::Random& random = GetScene().random;
    for (int n = static_cast<int>(live.size()); n >= 2; --n)
        std::swap(live[static_cast<size_t>(random.Range(0, n))], live[static_cast<size_t>(n - 1)]);
    const int placed = static_cast<int>(crystalls.size()) - std::max(stored, 0);
    // A level with fewer breakable blocks than crystals hides what it can.
    const int count = std::min(placed, static_cast<int>(live.size()));
    if (placed > count)
        eng::Log::Warning("Manager: " + std::to_string(placed) + " crystals to hide under " +
                          std::to_string(live.size()) + " breakable blocks");
    for (int i = 0; i < count; ++i)
        live[static_cast<size_t>(i)]->crystall = crystalls[static_cast<size_t>(i)];
}

void Manager::ClearCrystalls() {
    for (Crystall* c : crystalls) c->Clear();
}
