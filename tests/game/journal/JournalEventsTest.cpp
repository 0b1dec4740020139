// Gameplay events count their journal tasks in the real scene: each event, played as the game
// plays it (a ball flying into the paddle, a bullet into a block, a blob onto the paddle...),
// adds one to its own tasks.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

#include "../weapons/WeaponsFixture.h"
#include "engine/ui/Button.h"
#include "game/core/Block.h"
#include "game/core/BlockComp.h"
#include "game/core/Killzone.h"
#include "game/play/Ball.h"
#include "game/play/Bonus.h"
#include "game/play/BonusComp.h"
#include "game/play/Boost.h"
#include "game/play/BoostComp.h"
#include "game/play/BoostFAQ.h"
#include "game/play/GunBullet.h"
#include "game/play/Magnet.h"
#include "game/progress/Journal.h"
#include "game/progress/JournalComp.h"

namespace {

// Runs a table of gameplay events against one scene and compares the journal values before and
// after each. For every case the board is reset, the optional arrange step runs, the values are
// copied, and act triggers the event. The test then steps frames until each listed task has moved,
// and checks that it moved by exactly one. Tasks outside a case's list are not checked, so an
// event may count others unnoticed.
class JournalEventsTest : public WeaponsFixture {
protected:
    Journal& J() const { return *parts.journal.journal; }
    // Returns a copy indexed by task id, so a snapshot stays fixed while the live counters go on.
    std::vector<int> Values() const {
        std::vector<int> out;
        for (const JournalComp* c : J().comps) out.push_back(c->value);
        return out;
    }
    // A block in the paddle's column, `row` cells from the top, that breaks at the first hit.
    BlockComp* Fragile(int row = 5) { return ToughBlock(PaddleColumn(), row, 0); }
    // One unit under the block's centre, the starting point for a ball sent upwards into it.
    eng::Vec2 Below(const BlockComp* b) const { return b->GetTransform().Position() - eng::Vec2{0, 1.0f}; }
};

// An empty arrange is skipped, but act is called unconditionally and must be set, since calling an
// empty std::function throws.
struct EventCase {
    const char* name;
    std::vector<int> tasks;         // counted once each
    std::function<void()> arrange;  // before the count starts
    std::function<void()> act;
};

TEST_F(JournalEventsTest, EachGameplayEventCountsItsTasks) {
    ASSERT_EQ(J().comps.size(), 25u);
    // Shared by the lambdas, which capture them by reference: arrange stores the block that act
    // later aims at. The loop clears both after each case.
    BlockComp* block = nullptr;
    GunBullet* bullet = nullptr;
    const std::vector<EventCase> cases = {
        {"the ball bounces off the paddle",
         {22},
         {},
         [this] {
             FlyingBall(PaddlePos() + eng::Vec2{0, 1.2f}, {0, -GameParam::speed});
         }},
        {"the magnet catches the ball",
         {3},
         [this] { platform->magnet->Setup(true); },
         [this] {
             // The same throw as in the bounce case; only the magnet set up beforehand makes it a
             // catch.
             FlyingBall(PaddlePos() + eng::Vec2{0, 1.2f}, {0, -GameParam::speed});
         }},
        {"a fire ball breaks a block",
         {5, 23},
         [&] { block = Fragile(); },
         [&] {
             // The fire is set before the next frame runs, so the ball is already burning when it
             // reaches the block.
             FlyingBall(Below(block), {0, GameParam::speed})->SetFire(true);
         }},
        {"a frozen block breaks",
         {4, 23},
         [&] {
             block = Fragile();
             block->hp = 5;
             // Freezing belongs to arrange, so what it counts falls before the snapshot and only
             // the break is measured.
             block->block->SetIce(true);
         },
         [&] {
             FlyingBall(Below(block), {0, GameParam::speed});
         }},
        {"a block is frozen", {18}, [&] { block = Fragile(); }, [&] { block->block->SetIce(true); }},
        {"a gun bullet hits a block",
         {2},
         [&] { block = ToughBlock(PaddleColumn(), 5, 50); },
         [&] {
             bullet = platform->gunBullet.Get();
             bullet->Fire(PaddlePos() + eng::Vec2{0, 0.5f}, {0, platform->gunsBulletSpeed});
         }},
        {"the paddle takes damage", {12}, {}, [this] { platform->HitBody(-1); }},
        {"the paddle is healed", {12}, [] { GameParam::HP = 2; }, [this] { platform->HitBody(1); }},
        {"a radioactive blob hits the paddle",
         {16, 12},
         {},
         [this] {
             // The blob also does damage, so task 12 moves along with 16, as it does for a direct
             // HitBody(-1).
             manager->GetBulletRadioactiv(PaddlePos() + eng::Vec2{0, 3}, -1, true);
         }},
        {"a ball is lost",
         {24},
         {},
         [this] {
             FlyingBall({manager->killzone->GetTransform().Position().x, Manager::screenRamka[0].y + 0.2f},
                        {0, -GameParam::speed});
         }},
        {"a bonus is caught",
         {9},
         {},
         [this] {
             const BonusComp* tmpl = manager->bonus->GetBonusInst(BonusMode::MedKit);
             BonusComp* b = BonusComp::Instantiate(*tmpl);
             // This bonus is instantiated by the test itself, so it is entered in the list and the
             // counter by hand before it starts falling.
             manager->bonus->last.push_back(b);
             ++Bonus::Counter;
             b->Setup(PaddlePos() + eng::Vec2{0, 0.6f});
         }},
        {"a boost is used",
         {1},
         {},
         [this] {
             Boost& boost = *manager->boost;
             boost.Open();
             // The help may open along with the boost panel, so it is closed before the button is
             // clicked.
             if (boost.fAQ->Showing()) boost.fAQ->Exit();
             boost.Find(BoostType::Medkit)->button->Click();
         }},
    };
    for (const EventCase& c : cases) {
        SCOPED_TRACE(c.name);
        manager->NewGame();
        platform->lockControls = false;
        // Damage from one case must not carry into the next. The healing case lowers HP again in
        // its arrange step, which runs after this.
        GameParam::HP = GameParam::MaxHP();
        Frames(2);
        if (c.arrange) c.arrange();
        Frames(1);
        // Taken after arrange and one frame, so counts caused by the preparation are left out.
        const std::vector<int> before = Values();
        c.act();
        // Any change ends the wait; the exact amount is checked afterwards.
        auto counted = [&] {
            for (int task : c.tasks)
                if (J().comps[static_cast<size_t>(task)]->value == before[static_cast<size_t>(task)])
                    return false;
            return true;
        };
        // A broken block leaves the board once its break effect has played.
        EXPECT_TRUE(FramesUntil(counted, 300)) << "not every task was counted";
        // Two further frames give a repeated count the chance to show up as a difference of 2.
        Frames(2);
        const std::vector<int> after = Values();
        for (int task : c.tasks) EXPECT_EQ(after[task] - before[task], 1) << "task " << task;
        // The bullet outlives its own case unless destroyed here, and could otherwise hit
        // something in the next one.
        if (bullet) bullet->Destroy();
        bullet = nullptr;
        block = nullptr;
    }
}

}  // namespace
