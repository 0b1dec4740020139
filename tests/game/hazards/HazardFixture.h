#pragma once
// The real scene of the ball tests (headless, the packaged templates, an empty board), with the
// helpers the bonus and turret scenarios share: items placed on the board with their footprint
// marked, the level started, the falling bonuses and the turret of a cell.
#include "../ball/EmptyBoardFixture.h"
#include "engine/anim/Animator.h"
#include "game/core/Item.h"
#include "game/play/Bonus.h"
#include "game/play/BonusComp.h"
#include "game/play/Defence.h"
#include "game/play/Magnet.h"
#include "game/play/Turel.h"
#include "game/play/TurelBullet.h"
#include "game/play/TurelLooks.h"
#include "game/play/Vortex.h"
#include "game/progress/LocationManager.h"

class HazardFixture : public EmptyBoardFixture {
protected:
    Bonus& Bonuses() const { return *manager->bonus; }

    // A live item of the named template anchored at (x, y), its whole footprint taken, as the
    // board refresh leaves it.
    Item* PlaceItem(int x, int y, const std::string& name) {
        const Item* t = manager->GetItem(name);
        EXPECT_NE(t, nullptr) << name;
        if (!t) return nullptr;
        Block* anchor = manager->Cell(x, y);
        anchor->Setup(*t);
        Item* item = anchor->item.Get();
        for (auto [dx, dy] : item->cells) manager->Cell(x + dx, y + dy)->form = &item->GetObject();
        return item;
    }
    // The level has started (turrets wake) and the paddle is free.
    void StartLevel() {
        manager->GetStarted();
        platform->lockControls = false;
    }
    int Falling() const {
        int n = 0;
        for (const BonusComp* b : Bonuses().last) n += b->Falling() ? 1 : 0;
        return n;
    }
    const BonusComp* FallingBonus() const {
        for (const BonusComp* b : Bonuses().last)
            if (b->Falling()) return b;
        return nullptr;
    }
};
