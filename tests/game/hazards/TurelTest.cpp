// Turrets in the real scene: the gun aims at the paddle and hurts it, turrets crack and break
// and only then let the level be won, a vortex swallows a ball and drops it elsewhere, and a
// block generator fills only free cells.
#include "HazardFixture.h"

class TurelTest : public HazardFixture {
protected:
    // A turret of the named item anchored at (x, y).
    Turel* PlaceTurel(int x, int y, const std::string& name) {
        Item* item = PlaceItem(x, y, name);
        EXPECT_TRUE(item && item->turelComp) << name;
        return item ? item->turelComp : nullptr;
    }
    // Every free cell but `keep` is claimed by a stand-in object, which has no collider.
    void TakeAllBut(const Block* keep) {
        eng::Object& claim = scene->CreateObject("claim");
        for (Block* cell : manager->blocks)
            if (cell != keep && cell->IsFree()) cell->form = &claim;
    }
};

TEST_F(TurelTest, EveryItemTurretHasItsPartsAndLooks) {
    for (const char* name : {"item_turel", "item_vortex", "item_generator"}) {
        Turel* t = PlaceTurel(2, 2, name);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(Manager::ItemCounter, 1) << name;
        EXPECT_TRUE(t->animator->Controller()) << name;
        EXPECT_TRUE(t->crackBody[0] && t->crackBody[1]) << name;
        // Every picture but the crack (shown only once hit) is there.
        std::vector<eng::SpriteRenderer*> pictures;
        t->center->GetObject().GetComponentsInChildren(pictures, true);
        ASSERT_EQ(pictures.size(), 5u) << name;
        for (const eng::SpriteRenderer* p : pictures)
            EXPECT_TRUE(p->sprite || p == t->crack) << name << " " << p->GetObject().name;
        EXPECT_EQ(t->vortices.size(), std::string(name) == "item_vortex" ? 2u : 0u) << name;
        EXPECT_FLOAT_EQ(t->gunPivot->Rotation(), -90) << name << " does not point down";
        manager->NewGame();
        Frames(1);
    }
    const Vortex& v = *manager->turelLooks->vortex;
    EXPECT_TRUE(v.controller && v.dead && v.born && v.drop) << "a vortex clip is missing";
    const TurelBullet& bullet = *manager->turelBullet;
    EXPECT_TRUE(bullet.turel && bullet.vortex) << "a turret bullet sprite is missing";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(TurelTest, AGunTurretWaitsForTheStartThenShootsThePaddle) {
    Turel* t = PlaceTurel(4, 2, "item_turel");
    ASSERT_NE(t, nullptr);
    Frames(5 * 60);
    EXPECT_FLOAT_EQ(t->gunPivot->Rotation(), -90) << "moved before the level started";
    EXPECT_EQ(GameParam::HP, GameParam::MaxHP());

    StartLevel();
    const int score = LocationManager::Score;
    ASSERT_TRUE(FramesUntil([&] { return GameParam::HP < GameParam::MaxHP(); }, 10 * 60))
        << "the paddle was never hit";
    EXPECT_EQ(GameParam::HP, GameParam::MaxHP() - 1);
    EXPECT_EQ(LocationManager::Score, score - 1);
    // It aims: the barrel points at the paddle.
    const eng::Vec2 toPaddle = (PaddlePos() - t->gunPivot->Position()).Normalized();
    EXPECT_GT(eng::Vec2::Dot(t->gunPivot->Right(), toPaddle), 0.95f);
}

// Touching the paddle is a hit at any speed: a fast bullet is often already inside the paddle
// when its trigger reports, and one that only grazes an end never crosses it at all.
TEST_F(TurelTest, ABulletThatTouchesThePaddleHitsItHoweverFastItComes) {
    StartLevel();
    const float half = platform->box->Size().x * platform->parent->LossyScale().x / 2;
    const float radius = manager->turelBullet->coll->Radius();
    const struct {
        float speed, dx;  // dx off the paddle's centre
    } shots[] = {{10, 0}, {17.8f, 0}, {30, 0.3f}, {17.8f, half + 0.5f * radius}};
    for (const auto& [speed, dx] : shots) {
        const int hp = GameParam::HP;
        TurelBullet* b =
            manager->GetTurelBullet(PaddlePos() + eng::Vec2{dx, 4}, -90, speed, false, 1, 1, 50, false);
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(FramesUntil([&] { return GameParam::HP < hp; }, 60))
            << "a bullet at " << speed << " units/s, " << dx << " off centre, flew through the paddle";
        EXPECT_EQ(GameParam::HP, hp - 1);
        EXPECT_FALSE(b->Flying()) << "the bullet flies on after the hit";
    }
}

TEST_F(TurelTest, TheRaisedShieldStopsTurretBulletsAndBlobs) {
    Turel* t = PlaceTurel(4, 2, "item_turel");
    ASSERT_NE(t, nullptr);
    Defence& shield = *Defence::use;
    shield.Active(1);
    ASSERT_TRUE(FramesUntil([&] { return shield.coll->Enabled(); }, 120)) << "the shield never rose";
    StartLevel();
    // A blob straight over the paddle falls into the shield as well.
    manager->GetBulletRadioactiv(PaddlePos() + eng::Vec2{0, 3}, -1, true);
    int stopped = 0;
    for (int i = 0; i < 15 * 60 && stopped < 2; ++i) {
        const float flash = shield.hover->color.a;
        Frames(1);
        if (shield.hover->color.a > flash + 0.5f) ++stopped;
    }
    EXPECT_GE(stopped, 2) << "the shield never flashed for the blob and a bullet";
    EXPECT_EQ(GameParam::HP, GameParam::MaxHP());
}

TEST_F(TurelTest, AGunWhoseRayMissesThePaddleNeverCountsTowardsAShot) {
    Turel* t = PlaceTurel(0, 2, "item_turel");
    StartLevel();
    t->rotSpeed = 0;  // it keeps pointing straight down, past the paddle at the far right
    platform->parent->SetPosition({3.5f, PaddlePos().y});
    Frames(5 * 60);
    EXPECT_EQ(t->timeout, 0);
    EXPECT_FALSE(t->animator->IsInState("Hit"));
    EXPECT_EQ(GameParam::HP, GameParam::MaxHP());
}

TEST_F(TurelTest, AFrozenTurretNeitherTurnsNorCounts) {
    Turel* t = PlaceTurel(4, 2, "item_turel");
    StartLevel();
    t->item->Freezed();
    Frames(3 * 60);
    EXPECT_FLOAT_EQ(t->gunPivot->Rotation(), -90);
    EXPECT_EQ(t->timeout, 0);
    t->item->FreezOut();
    Frames(30);
    EXPECT_GT(t->timeout, 0);
}

TEST_F(TurelTest, HitsCrackAndBreakTheTurretAndOnlyThenIsTheLevelWon) {
    Turel* t = PlaceTurel(4, 2, "item_turel");
    ASSERT_EQ(t->HP, 10);
    struct Case {
        int damage, crack;
    };
    // 7 of 10 left is the light crack, 4 of 10 the heavy one.
    for (const Case& c : {Case{0, -1}, Case{2, -1}, Case{1, 0}, Case{2, 0}, Case{1, 1}}) {
        t->Hit(c.damage);
        EXPECT_EQ(t->crackID, c.crack) << "at " << t->hp;
    }
    EXPECT_EQ(t->crack->sprite, t->crackBody[1]);

    manager->_load = true;  // the board is refreshed: the win test runs
    StartLevel();
    Frames(10);
    EXPECT_FALSE(Manager::Win) << "won with a turret on the board";
    const int score = LocationManager::Score;
    t->Hit(t->hp);
    ASSERT_TRUE(FramesUntil([&] { return Manager::Win; }, 120)) << "not won after the turret broke";
    EXPECT_EQ(Manager::ItemCounter, 0);
    EXPECT_EQ(LocationManager::Score, score + 50);
    EXPECT_FALSE(manager->Cell(4, 2)->item);
}

TEST_F(TurelTest, AVortexSwallowsABallAndDropsItInAFreeCell) {
    Turel* t = PlaceTurel(0, 0, "item_vortex");
    StartLevel();
    // Everything but one cell is taken (claimed, with nothing in the way): the ball can only
    // come out there.
    TakeAllBut(manager->Cell(8, 9));
    const eng::Vec2 at = manager->Cell(5, 6)->parent->Position();
    t->AddVortex(at);
    Vortex* v = t->vortices.front();
    ASSERT_TRUE(FramesUntil([&] { return v->coll->Enabled(); }, 120)) << "the vortex never opened";

    Ball* ball = FlyingBall(at + eng::Vec2{0, -0.6f}, {0, GameParam::speed});
    Ball* other = FlyingBall(at + eng::Vec2{0.05f, -0.7f}, {0, GameParam::speed});
    ASSERT_TRUE(FramesUntil([&] { return v->current != nullptr; }, 60)) << "the ball was not caught";
    Ball* caught = v->current;
    EXPECT_TRUE(caught->InVortex);
    EXPECT_FALSE(caught->circle->Enabled());
    Frames(5);
    EXPECT_FALSE((caught == ball ? other : ball)->InVortex) << "a second ball was caught";

    ASSERT_TRUE(FramesUntil([&] { return !caught->InVortex; }, 300)) << "the ball never came out";
    EXPECT_LT((caught->Position() - manager->Cell(8, 9)->parent->Position()).Length(), 1e-3f);
    EXPECT_TRUE(caught->circle->Enabled());
    Frames(1);
    EXPECT_NEAR(caught->body->Velocity().Length(), GameParam::speed, 1e-3f);
    ASSERT_TRUE(FramesUntil([&] { return !v->obj->ActiveSelf(); }, 120));
}

TEST_F(TurelTest, AVortexWithNoFreeCellDropsTheBallAboveThePaddle) {
    Turel* t = PlaceTurel(0, 0, "item_vortex");
    StartLevel();
    const eng::Vec2 at = manager->Cell(5, 6)->parent->Position();
    t->AddVortex(at);
    Vortex* v = t->vortices.front();
    ASSERT_TRUE(FramesUntil([&] { return v->coll->Enabled(); }, 120));
    TakeAllBut(nullptr);
    Ball* ball = FlyingBall(at + eng::Vec2{0, -0.6f}, {0, GameParam::speed});
    ASSERT_TRUE(FramesUntil([&] { return ball->InVortex; }, 60));
    ASSERT_TRUE(FramesUntil([&] { return !ball->InVortex; }, 300));
    EXPECT_LT((ball->Position() - (platform->respawn->Position() + eng::Vec2{0, 1})).Length(), 0.1f);
}

TEST_F(TurelTest, AVortexGeneratorWithoutRoomNeverFiresAtItself) {
    Turel* t = PlaceTurel(0, 0, "item_vortex");
    StartLevel();
    for (Block* cell : manager->blocks)
        if (cell->IsFree()) PlaceBlock(cell->x, cell->y, "block_steel");
    Frames(20 * 60);
    EXPECT_FALSE(t->animator->IsInState("Hit"));
    for (const Vortex* v : t->vortices) EXPECT_FALSE(v->obj->ActiveSelf());
}

TEST_F(TurelTest, ABlockGeneratorFillsAFreeCellAndNeverATakenOne) {
    Turel* t = PlaceTurel(0, 0, "item_generator");
    StartLevel();
    for (Block* cell : manager->blocks)
        if (cell->IsFree() && !(cell->x == 7 && cell->y == 8)) PlaceBlock(cell->x, cell->y, "block_steel");
    std::vector<const BlockComp*> before;
    for (const Block* cell : manager->blocks) before.push_back(cell->comp);
    const int counter = Manager::BlockCounter;
    ASSERT_TRUE(FramesUntil([&] { return manager->Cell(7, 8)->comp != nullptr; }, 30 * 60))
        << "the free cell was never filled";
    for (size_t i = 0; i < manager->blocks.size(); ++i) {
        if (!before[i]) continue;
        EXPECT_EQ(manager->blocks[i]->comp, before[i]) << "cell " << i << " was replaced";
    }
    EXPECT_EQ(Manager::BlockCounter, counter + 1);
    EXPECT_FALSE(manager->Cell(7, 8)->comp->isSteel);
    (void)t;
}
