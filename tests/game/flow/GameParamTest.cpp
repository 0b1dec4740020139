// The player's numbers: their limits, the order of the clamps, what the HUD is told, and the
// crystals that live in the profile.
#include "HudFixture.h"

using GameParamTest = HudFixture;

TEST_F(GameParamTest, MoneyIsClampedToItsRangeThenShown) {
    eng::Text& counter = eng::UiBuilder::CreateText(canvas->Rect(), "Money", "", nullptr, 20);
    auto* param = scene.CreateObject("GameParam").AddComponent<GameParam>();
    param->moneyCouter = &counter;
    GameGPS::SetInt("Money", 20);
    param->Init();
    EXPECT_EQ(GameParam::Money, 20);
    EXPECT_EQ(counter.text, "20");

    const struct {
        int start, add, after;
    } cases[] = {{20, -50, 0}, {99994, 10, 99999}, {0, 0, 0}, {150, -150, 0}, {99999, 1, 99999}, {5, 7, 12}};
    for (const auto& c : cases) {
        GameParam::Money = c.start;
        GameParam::AdjustMoney(c.add);
        EXPECT_EQ(GameParam::Money, c.after) << c.start << " + " << c.add;
        EXPECT_EQ(counter.text, std::to_string(c.after)) << c.start << " + " << c.add;
    }

    // Only the crystals are saved.
    GameParam::Money = 321;
    GameParam::HP = 4;
    param->Save();
    EXPECT_EQ(GameGPS::GetInt("Money", -1), 321);
    EXPECT_FALSE(GameGPS::HasKey("HP"));
    EXPECT_FALSE(GameGPS::HasKey("Life"));
}

TEST_F(GameParamTest, LivesStayBetweenMinusOneAndThreeAndTheHudShowsThem) {
    const struct {
        int start, add, after, icons;
    } cases[] = {{-1, -1, -1, 0}, {3, 1, 3, 3}, {0, -1, -1, 0}, {2, -1, 1, 1}, {1, 5, 3, 3}, {3, -9, -1, 0}};
    for (const auto& c : cases) {
        GameParam::Life = c.start;
        GameParam::AdjustLife(c.add);
        EXPECT_EQ(GameParam::Life, c.after) << c.start << " + " << c.add;
        EXPECT_EQ(BallsShown(), c.icons) << c.start << " + " << c.add;
    }
    GameParam::SetupLife(1);
    EXPECT_EQ(GameParam::Life, 1);
    EXPECT_EQ(BallsShown(), 1);
    GameParam::SetupLife(7);
    EXPECT_EQ(GameParam::Life, 3) << "set through the same clamps";
}

TEST_F(GameParamTest, HealthClampsLowFirstAndTheBarMovesByWhatWasAsked) {
    GameParam::health_player = 7.9f;  // a maximum of 7 whole points
    auto* param = scene.CreateObject("GameParam").AddComponent<GameParam>();
    param->defSpeed = 4.5f;
    GameParam::speed = 1;
    GameParam::Life = -1;
    param->ResetParam();
    EXPECT_EQ(GameParam::HP, 7);
    EXPECT_EQ(GameParam::speed, 4.5f);
    EXPECT_EQ(GameParam::Life, 2);
    EXPECT_EQ(BallsShown(), 2);

    hud->SetupPlayerBar(GameParam::MaxHP());
    EXPECT_EQ(BarLook(), "nnnnnnnddd");
    EXPECT_TRUE(bar->marker->GetObject().ActiveSelf()) << "a bar shorter than its row shows its end";

    // At full health a medkit of 5 leaves the maximum, the bar is asked to move by 5 and holds.
    GameParam::AdjustHP(5);
    EXPECT_EQ(GameParam::HP, 7);
    EXPECT_EQ(bar->Value, 7);
    GameParam::AdjustHP(-3);
    EXPECT_EQ(GameParam::HP, 4);
    EXPECT_EQ(BarLook(), "nnnneeeddd");
    GameParam::AdjustHP(-10);
    EXPECT_EQ(GameParam::HP, 0);
    EXPECT_EQ(BarLook(), "eeeeeeeddd");
    // The bar keeps its own count: from 0 it climbs by the asked 2 like the health does.
    GameParam::AdjustHP(2);
    EXPECT_EQ(GameParam::HP, 2);
    EXPECT_EQ(BarLook(), "nneeeeeddd");

    // With no maximum at all the lower bound wins first, then the upper one: 0.
    GameParam::health_player = 0.5f;
    GameParam::HP = -4;
    GameParam::AdjustHP(1);
    EXPECT_EQ(GameParam::HP, 0);
}

TEST_F(GameParamTest, BoostValuesComeFromTheUpgrades) {
    GameParam::shield_ball = 11;
    GameParam::shield_player = 12;
    GameParam::laser_player = 13;
    GameParam::medkit_player = 14;
    EXPECT_EQ(GameParam::BoostValue(BoostType::BallShild), 11);
    EXPECT_EQ(GameParam::BoostValue(BoostType::PlayerShild), 12);
    EXPECT_EQ(GameParam::BoostValue(BoostType::Laser), 13);
    EXPECT_EQ(GameParam::BoostValue(BoostType::Medkit), 14);
    EXPECT_EQ(GameParam::BoostValue(BoostType::None), 0);
}

TEST_F(GameParamTest, SegmentBarSetupAndItsLimits) {
    bar->Setup(Segments);
    EXPECT_EQ(BarLook(), std::string(Segments, 'n'));
    EXPECT_FALSE(bar->marker->GetObject().ActiveSelf()) << "a full-length bar needs no end marker";
    bar->Adjast(-25);
    EXPECT_EQ(bar->Value, 0);
    bar->Adjast(40);
    EXPECT_EQ(bar->Value, Segments);

    // More health than segments: the whole row, no marker (this read past the row before).
    bar->Setup(Segments + 5);
    EXPECT_EQ(BarLook(), std::string(Segments, 'n'));
    EXPECT_FALSE(bar->marker->GetObject().ActiveSelf());

    bar->Setup(3);
    // The marker sits half a gap past the third segment.
    EXPECT_FLOAT_EQ(bar->marker->anchoredPosition.x, 40 + 8 + 2);
    EXPECT_TRUE(bar->marker->GetObject().ActiveSelf());
}
