// The upgrade screen, tapped as a player would: what a purchase takes and gives, the refusals,
// the top level, what the level flow plays with, and the levels kept across a new launch.
#include <algorithm>
#include <string>
#include <vector>

#include "ShopFixture.h"
#include "engine/io/Assets.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/progress/Journal.h"
#include "game/progress/JournalComp.h"
#include "game/progress/UpgradeData.h"
#include "game/progress/UpgradeEvent.h"
#include "game/ui/Localization.h"
#include "game/ui/SegmentBar.h"

namespace {

using UpgradesTest = ShopFixture;

// Buys upgrades on the real screen and checks that the row, the crystals and the player's number
// named by the row's id agree; ParamOf() finds that number and takes an id it does not know for
// shield_ball. Expected values come from the loaded table, so new prices need no new tests. In the
// table priceStart buys level 1 and paramStart is the value before it; param[n - 1] is the value
// at level n and price[n - 1] the cost of the level after. The table tests at the end need no
// scene and read JSON directly.
float& ParamOf(const std::string& id) {
    if (id == "health_player") return GameParam::health_player;
    if (id == "laser_player") return GameParam::laser_player;
    if (id == "medkit_player") return GameParam::medkit_player;
    if (id == "shield_player") return GameParam::shield_player;
    return GameParam::shield_ball;
}

// Counts the segments that wear the row's normal sprite, compared by pointer. One purchase is
// expected to light one segment.
int Lit(const UpgradeBlock& row) {
    int n = 0;
    for (const eng::Image* s : row.segments) n += s->sprite == row.normal ? 1 : 0;
    return n;
}

TEST_F(UpgradesTest, EachRowSellsItsNextLevelAndWritesItsValueIntoThePlayersNumbers) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // A reference into the scene's own table, good as long as this scene stands. The test that
    // restarts takes copies instead.
    const UpgradeData& table = Upgrades().setups;
    ASSERT_EQ(table.data.size(), 5u) << "the five upgrades of the paddle\n" << Log();
    // Has to cover the five priceStart values together. If the table grew dearer than that, the
    // later purchases would be refused and their checks fail.
    SetMoney(1000);
    ASSERT_NO_FATAL_FAILURE(OpenUpgrades());
    ASSERT_EQ(parts.menuCat->Shown(), "Upgrade");
    ASSERT_TRUE(Manager::IsAdvisor);
    for (const UpgradeDataPart& part : table.data) {
        SCOPED_TRACE(part.ID);
        UpgradeBlock& row = Row(part.ID.c_str());
        EXPECT_EQ(row.Level, 0);
        EXPECT_EQ(ParamOf(part.ID), part.paramStart)
            << "a new profile plays with the values before any level";
        EXPECT_EQ(row.price->text, std::to_string(part.priceStart));
        // Read anew for each row, since the rows before it have already spent from the same
        // crystals.
        const int before = GameParam::Money;
        Tap(*row.buy);
        EXPECT_EQ(GameParam::Money, before - part.priceStart);
        EXPECT_EQ(row.Level, 1);
        EXPECT_EQ(ParamOf(part.ID), part.param[0]);
        EXPECT_EQ(Lit(row), 1);
        EXPECT_EQ(row.price->text, std::to_string(part.price[0])) << "the next level's price";
        // Looked for as a whole number: std::to_string() of the float itself would give 2.000000
        // where the text shows 2.
        EXPECT_NE(row.description->text.find(std::to_string(static_cast<int>(part.param[0]))),
                  std::string::npos)
            << row.description->text;
        EXPECT_TRUE(row.upgradeEvent->Playing()) << "the purchase animation runs";
    }
    EXPECT_EQ(Upgrades().money->text, std::to_string(GameParam::Money));
    // Five purchases were made, but the task's value stops at its target: with a target of 3 it
    // would read 3.
    EXPECT_EQ(Journal::use->comps[6]->value, std::min(5, Journal::use->Target(6)))
        << "the journal counts every purchase";
    // The animation ends by itself and leaves no glow behind.
    Frames(90);
    for (const UpgradeBlock* row : Upgrades().blocks) {
        EXPECT_FALSE(row->upgradeEvent->Playing());
        EXPECT_EQ(row->iconHover->color.a, 0);
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(UpgradesTest, APurchaseIsRefusedWithoutTheCrystalsAndAtTheTopLevel) {
    ASSERT_NO_FATAL_FAILURE(Start());
    UpgradeBlock& row = Row("laser_player");
    const UpgradeDataPart& part = *Upgrades().setups.Find("laser_player");
    // One crystal short is the largest sum that must still be refused.
    SetMoney(part.priceStart - 1);
    ASSERT_NO_FATAL_FAILURE(OpenUpgrades());
    // The price already warns by its colour before the tap.
    EXPECT_EQ(row.price->color, Upgrades().alertPrice);
    Tap(*row.buy);
    ASSERT_NO_FATAL_FAILURE(DismissAlert());
    EXPECT_EQ(GameParam::Money, part.priceStart - 1) << "nothing spent";
    EXPECT_EQ(row.Level, 0);
    EXPECT_EQ(GameParam::laser_player, part.paramStart);

    // Enough for every level: bought up to the top, where the button stops answering.
    SetMoney(GameParam::MaxMoney);
    // The crystals were written from outside while the screen was open, so it is opened again
    // before its colours are read.
    CloseCategory();
    ASSERT_NO_FATAL_FAILURE(OpenUpgrades());
    EXPECT_EQ(row.price->color, Upgrades().normalPrice);
    // The refused tap left the row at level 0, so exactly MaxLevel() purchases bring it to the
    // top.
    for (int i = 0; i < part.MaxLevel(); ++i) Tap(*row.buy);
    EXPECT_EQ(row.Level, part.MaxLevel());
    EXPECT_EQ(GameParam::laser_player, part.param.back());
    EXPECT_EQ(row.price->text, "MAX");
    EXPECT_FALSE(row.buy->interactable);
    EXPECT_FALSE(row.cristall->GetObject().ActiveSelf());
    // Noted at the top level, so that both ways of buying below are measured against the same sum.
    const int money = GameParam::Money;
    Tap(*row.buy);
    row.Click();  // even a call past the button buys nothing beyond the top
    EXPECT_EQ(GameParam::Money, money);
    EXPECT_EQ(row.Level, part.MaxLevel());
    EXPECT_FALSE(Upgrades().AllAtTop()) << "one row of five";
    EXPECT_EQ(Journal::use->comps[19]->value, 0);
    // Every row to its top: the journal's task for it counts.
    for (UpgradeBlock* other : Upgrades().blocks)
        while (!other->AtMax()) Tap(*other->buy);
    // The loop above taps until each row is at its top. It needs purchases that go through: if the
    // crystals left from MaxMoney ran out, the level would stand still and the loop would not end.
    EXPECT_TRUE(Upgrades().AllAtTop());
    // The task went from 0 with one row at the top straight to its target with all five.
    EXPECT_EQ(Journal::use->comps[19]->value, Journal::use->Target(19));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(UpgradesTest, TheLevelsAreKeptAcrossANewLaunchAndTheLevelPlaysWithThem) {
    // Restart() sets the test's clock too, so the first launch already runs on it.
    ASSERT_NO_FATAL_FAILURE(StartWithClock());
    // Copies: the table goes with the scene at the restart.
    const UpgradeDataPart health = *Upgrades().setups.Find("health_player");
    const UpgradeDataPart medkit = *Upgrades().setups.Find("medkit_player");
    // Pays for health levels 1 and 2 and medkit level 1, with 3 crystals to spare. With made-up
    // prices of 10, 20 and 15 that is 48, and the three taps leave 3.
    SetMoney(health.priceStart + health.price[0] + medkit.priceStart + 3);
    ASSERT_NO_FATAL_FAILURE(OpenUpgrades());
    Tap(*Row("health_player").buy);
    Tap(*Row("health_player").buy);
    Tap(*Row("medkit_player").buy);
    CloseCategory();
    EXPECT_EQ(parts.mainMenu->moneyCouter->text, "3") << "the map shows what is left";

    // Saves, drops the scene and builds a new one, so a row or table reference from before must
    // not be used after this; Row() is asked again each time.
    ASSERT_NO_FATAL_FAILURE(Restart());
    EXPECT_EQ(GameParam::Money, 3);
    EXPECT_EQ(Row("health_player").Level, 2);
    EXPECT_EQ(Row("medkit_player").Level, 1);
    EXPECT_EQ(Row("laser_player").Level, 0);
    // Level 2 plays with param[1] and level 1 with param[0]. These numbers are static, so the new
    // launch has to set them from the saved levels.
    EXPECT_EQ(GameParam::health_player, health.param[1]);
    EXPECT_EQ(GameParam::medkit_player, medkit.param[0]);
    // More than 5 health points: the paddle wears its second skin.
    ASSERT_FALSE(Platform::use->toSkin.empty());
    EXPECT_EQ(Platform::use->toSkin.front()->sprite, Platform::use->skins[1]);

    // The level starts with the bought health: full, and the HUD's bar as long.
    WriteLevel(1, {"block_red", "block_red"});
    ASSERT_NO_FATAL_FAILURE(Play(1));
    // The table holds floats and the health is counted in whole points, hence the casts.
    EXPECT_EQ(GameParam::HP, static_cast<int>(health.param[1]));
    EXPECT_EQ(Hud().player->Max, static_cast<int>(health.param[1]));
    // Damage first, so that the medkit has something to give back. The expected total uses its
    // bought value, param[0], in place of paramStart.
    GameParam::AdjustHP(-5);
    Platform::use->Medkit();
    EXPECT_EQ(GameParam::HP, static_cast<int>(health.param[1]) - 5 + static_cast<int>(medkit.param[0]));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// A change of language rebuilds the rows' texts (the health unit is in both language files).
TEST_F(UpgradesTest, AChangeOfLanguageRebuildsTheRows) {
    ASSERT_NO_FATAL_FAILURE(Start());
    Localization& localization = *parts.localization;
    // Stays -1 if there is no language but the current one, which the check after the loop
    // catches. With several others the last one is taken.
    int other = -1;
    for (size_t i = 0; i < localization.binary.size(); ++i)
        if (localization.binary[i].name != Localization::Current) other = static_cast<int>(i);
    ASSERT_GE(other, 0) << "a second language";
    // Kept as a copy, to compare the old word with the new one after the switch.
    const std::string unit = Localization::Get("hp");
    localization.SwitchLocale(other);
    // If both languages wrote the unit alike, finding it in the row would not prove that the text
    // was rebuilt.
    ASSERT_NE(Localization::Get("hp"), unit);
    const std::string& text = Row("medkit_player").description->text;
    EXPECT_NE(text.find(Localization::Get("hp")), std::string::npos) << text;
}

// The table the game ships: every row the paddle's five upgrades know, dearer and stronger level
// by level, and a health the HUD's bar can show.
TEST(UpgradeTable, TheShippedTableIsReadAndFitsTheGame) {
    eng::Assets assets(TESSARON_ASSETS_DIR);
    const std::optional<std::string> text = assets.ReadText(UpgradeData::File);
    // A missing file ends the test here, before the empty optional is dereferenced.
    ASSERT_TRUE(text);
    std::string error;
    const std::optional<UpgradeData> table = UpgradeData::Read(*text, error);
    ASSERT_TRUE(table) << error;
    for (const char* id :
         {"health_player", "laser_player", "medkit_player", "shield_player", "shield_ball"}) {
        SCOPED_TRACE(id);
        const UpgradeDataPart* part = table->Find(id);
        ASSERT_NE(part, nullptr);
        // Both start at the values before level 1 and then move along, so each level is compared
        // with the one just below it.
        float value = part->paramStart;
        int price = part->priceStart;
        for (int n = 0; n < part->MaxLevel(); ++n) {
            EXPECT_GT(part->param[static_cast<size_t>(n)], value) << "level " << n + 1 << " adds nothing";
            value = part->param[static_cast<size_t>(n)];
            // The top level has no next one to sell, so the last entry of price is not compared.
            if (n + 1 < part->MaxLevel()) {
                // With n = 0 this is price[0], the cost of level 2, against priceStart, the cost
                // of level 1.
                EXPECT_GT(part->price[static_cast<size_t>(n)], price)
                    << "level " << n + 2 << " is not dearer";
                price = part->price[static_cast<size_t>(n)];
            }
        }
    }
    // Only the last value needs the check, since the loop has shown that the values rise.
    EXPECT_LE(table->Find("health_player")->param.back(), 15) << "the HUD's health bar has 15 segments";
}

TEST(UpgradeTable, ABadTableIsRefusedNamingTheEntryAndTheKey) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Each case breaks one rule in an otherwise valid table, and the message has to lead to the
    // place: file, entry, key and, inside a list, the position. The repeated id is reported at
    // data[1], the second entry, not at the first. The last text stops after the colon and so
    // leaves the wording of the reason open.
    const Case cases[] = {
        {R"({"data": [{"ID": "a", "priceStart": 1, "paramStart": 1, "price": [2], "param": [2], "prise": 3}]})",
         "UpgradeData.json: data[0].prise: unknown key"},
        {R"({"data": [{"ID": "a", "priceStart": 1, "paramStart": 1, "price": [2, 3], "param": [2]}]})",
         "UpgradeData.json: data[0].price: needs as many entries as param (1)"},
        {R"({"data": [{"ID": "a", "priceStart": 1, "paramStart": 1, "price": [2.5], "param": [2]}]})",
         "UpgradeData.json: data[0].price[0]: expected a whole number"},
        {R"({"data": [{"ID": "a", "priceStart": 1, "paramStart": 1, "price": [-2], "param": [2]}]})",
         "UpgradeData.json: data[0].price[0]: must be 0 to 1000000"},
        {R"({"data": [{"ID": "a", "priceStart": 1, "paramStart": 1, "price": [], "param": []}]})",
         "UpgradeData.json: data[0].param: needs one value per level"},
        {R"({"data": [{"ID": "a", "priceStart": 1, "paramStart": 1, "price": [2], "param": [2]},
                      {"ID": "a", "priceStart": 1, "paramStart": 1, "price": [2], "param": [2]}]})",
         "UpgradeData.json: data[1].ID: repeats an earlier id"},
        {R"({"data": [{"ID": "a", "paramStart": 1, "price": [2], "param": [2]}]})",
         "UpgradeData.json: data[0].priceStart:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A new string for each case, so a message left by the case before cannot pass for this
        // one's.
        std::string error;
        EXPECT_FALSE(UpgradeData::Read(c.text, error));
        // Compares the beginning only, which is what lets the last case give just the place.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    }
}

}  // namespace
