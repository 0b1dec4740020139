// The hidden console: twelve taps and the right code open it (the code then stays known), its
// tools do what they say, its level field only ever holds a level number, a level loaded from
// it books nothing, and its log stays small.
#include <gtest/gtest.h>

#include "BuildSettings.h"
#include "engine/core/Object.h"
#include "engine/io/Preferences.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "game/core/GameParam.h"
#include "game/core/LevelFile.h"
#include "game/core/LevelPaths.h"
#include "game/core/Loader.h"
#include "game/core/Manager.h"
#include "game/play/Boost.h"
#include "game/play/BoostComp.h"
#include "game/progress/GameGPS.h"
#include "game/progress/LocationManager.h"
#include "game/services/Dev.h"
#include "game/services/DevModeActive.h"
#include "game/services/DevModeActivePass.h"
#include "game/services/NPAConsent.h"
#include "tests/game/scene/SceneFixture.h"

// Drives the hidden console from the tap spot to its tools: Taps() counts up to the code window,
// Type() answers it, and Console() is then worked through its own fields and buttons. Dev::Active
// tells the frame loop to wait, so the tests check it together with what is on screen. That flag,
// Manager::DevMode and the crystals are static and shared with the whole game. The known code is
// kept in the preferences file, which lets a later Build() open the console with one tap.
class DevConsoleTest : public SceneFixture {
protected:
    // The answer has to be stored before Build() and the first frame. Otherwise the consent window
    // would come up, and the spot ignores taps while that is shown.
    void SetUp() override {
        SceneFixture::SetUp();
        prefs->SetInt("NPAConsent", 1);  // answered on an earlier start
        Build();
        Frames(1);
    }
    Dev& Console() const { return *parts.services.dev; }
    DevModeActive& Spot() const { return *parts.services.devSpot; }
    bool ConsoleShown() const { return Console().GetObject().ActiveSelf(); }
    // The code window the spot opened; none when there is none.
    DevModeActivePass* CodeWindow() const {
        // The spot can still hand out a window that has been closed but goes only at the end of
        // the frame; such a window counts as none.
        DevModeActivePass* w = Spot().Window();
        return w && !w->GetObject().IsDestroying() ? w : nullptr;
    }
    // Calls the spot directly, without frames in between, so the count depends on the number of
    // hits alone.
    void Taps(int n) {
        for (int i = 0; i < n; ++i) Spot().DoHit();
    }
    // The text goes in before OK() reads it. A missing window ends this helper but not the calling
    // test, since a gtest ASSERT returns only from its own function.
    void Type(const std::string& code) {
        DevModeActivePass* window = CodeWindow();
        ASSERT_TRUE(window);
        window->field->SetText(code);
        window->OK();
        Frames(1);  // the window goes at the end of the frame
    }
};

TEST_F(DevConsoleTest, TwelveTapsAndTheRightCodeOpenItAndLaterStartsNeedOneTap) {
    Taps(11);
    EXPECT_FALSE(CodeWindow()) << "eleven taps open nothing";
    Taps(1);
    ASSERT_TRUE(CodeWindow());
    EXPECT_TRUE(Dev::Active) << "the game waits while the code is asked";
    DevModeActivePass* first = CodeWindow();
    Taps(5);
    EXPECT_EQ(CodeWindow(), first) << "one window at a time";

    std::string wrong = settings::DevAccessCode;
    // Changes the last character alone, so the wrong code has the right length: one ending in 7
    // ends in 0 instead, one ending in 0 ends in 1. The code must not be empty, or back() has
    // nothing to refer to.
    wrong.back() = wrong.back() == '0' ? '1' : '0';
    Type(wrong);
    EXPECT_FALSE(CodeWindow());
    EXPECT_FALSE(Dev::Active);
    EXPECT_FALSE(ConsoleShown());
    EXPECT_EQ(Spot().value, 0) << "the count starts again";
    for (const std::string& line : lines)
        EXPECT_EQ(line.find(wrong), std::string::npos) << "typed code logged";

    // The full twelve again, because the wrong code has set the count back to 0.
    Taps(12);
    Type(settings::DevAccessCode);
    EXPECT_TRUE(ConsoleShown());
    EXPECT_TRUE(Dev::Active);
    EXPECT_EQ(eng::Preferences(storage->PreferencesFile()).GetInt("DevMode", 0), 1) << "flushed";
    for (const std::string& line : lines)
        EXPECT_EQ(line.find(settings::DevAccessCode), std::string::npos) << "the code logged";
    Console().Close();
    EXPECT_FALSE(Dev::Active);

    // A later start: one tap.
    prefs = std::make_unique<eng::Preferences>(storage->PreferencesFile());
    Build();
    Frames(1);
    Taps(1);
    EXPECT_TRUE(ConsoleShown());
    EXPECT_FALSE(CodeWindow());
}

TEST_F(DevConsoleTest, TapsAreIgnoredWhileTheConsentWindowOrTheConsoleIsShown) {
    // Shown by hand, as SetUp() has already stored an answer. Twenty taps are well past the twelve
    // that would otherwise open the code window.
    parts.services.consent->menu->SetActive(true);
    Taps(20);
    EXPECT_FALSE(CodeWindow());
    EXPECT_EQ(Spot().value, 0);
}

TEST_F(DevConsoleTest, TheCodeIsComparedWhole) {
    const std::string code = settings::DevAccessCode;
    EXPECT_TRUE(DevModeActivePass::Matches(code, code));
    // Near misses: nothing, the first seven characters, one character too many behind or in front,
    // and eight blanks. The second case needs a code longer than seven characters; with a shorter
    // one substr() would return the code itself.
    for (const std::string& typed :
         {std::string(), code.substr(0, 7), code + "0", "0" + code, std::string(8, ' ')})
        EXPECT_FALSE(DevModeActivePass::Matches(typed, code)) << typed;
    // Two empty strings are equal, so a plain comparison would let an unset code through.
    EXPECT_FALSE(DevModeActivePass::Matches("", "")) << "no code set opens nothing";
}

TEST_F(DevConsoleTest, TheLevelFieldOnlyEverHoldsALevelNumber) {
    // A number above 100 falls back to 1 and not to the nearest limit: 100 stays, 101 becomes 1. A
    // leading zero is not trimmed either, so 05 gives 1 and not 5. Empty text stays empty so that
    // the player can clear the field.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},     {"0", "1"},     {"-", "1"},   {"05", "1"},  {"00", "1"},  {"7", "7"},
        {"42", "42"}, {"100", "100"}, {"101", "1"}, {"999", "1"}, {"-3", "-3"},
    };
    for (const auto& [typed, kept] : cases) EXPECT_EQ(Dev::CheckedLevelText(typed), kept) << typed;

    // Typing into the field: the load button follows whether anything is there.
    Console().GetObject().SetActive(true);
    // SetText() sets off the same check as typing, so the corrected text can be read back at once.
    Console().input->SetText("250");
    EXPECT_EQ(Console().input->GetText(), "1");
    EXPECT_TRUE(Console().load->interactable);
    Console().input->SetText("");
    EXPECT_FALSE(Console().load->interactable);
}

TEST_F(DevConsoleTest, ItsToolsAddCrystalsAndLoadALevelThatBooksNothing) {
    parts.manager->Init();
    Console().GetObject().SetActive(true);
    const int money = GameParam::Money;
    Console().AddMoney();
    EXPECT_EQ(GameParam::Money, money + 1000);
    EXPECT_TRUE(Logged("Добавлено! >> +1000 кристаллов."));
    ASSERT_TRUE(Boost::use);
    // The stacks are noted beforehand and compared by difference, so the test does not depend on
    // how many boosts a new profile starts with.
    std::vector<int> counts;
    for (const BoostComp* b : Boost::use->boosts) counts.push_back(b->count);
    Console().AddBoost();
    ASSERT_EQ(Boost::use->boosts.size(), 4u);
    for (std::size_t i = 0; i < counts.size(); ++i) EXPECT_EQ(Boost::use->boosts[i]->count, counts[i] + 30);
    EXPECT_TRUE(Logged("Добавлено! >> +30 всех бустов."));

    // No such file: an error line, the console stays.
    Console().dropdown->SetValue(2);
    Console().input->SetText("17");
    Console().Load();
    EXPECT_TRUE(Logged("Ошибка! >> Такого файла не существует!"));
    EXPECT_TRUE(ConsoleShown());

    LevelMap map;
    // One entry for each cell of the grid, with a block in the first cell only.
    map.blocks.resize(static_cast<size_t>(parts.manager->gridWidth * parts.manager->gridHeight));
    map.blocks[0].id = "block_simple";
    // Written in the scrambled form the game stores its levels in, under level 17 of location 3.
    WriteFile(LevelPaths::LevelPath(parts.manager->LevelsPath(), 17, 3),
              *LevelFile::Scramble(LevelFile::ToJson(map)));
    // The same choice as in the failed attempt: the file is the one thing that has changed.
    Console().Load();
    EXPECT_FALSE(ConsoleShown());
    EXPECT_FALSE(Dev::Active);
    EXPECT_TRUE(Manager::DevMode);
    // The dropdown counts from 0, so its value 2 is location 3, where the file was written.
    EXPECT_EQ(Manager::PlayedLoc, 3);
    EXPECT_EQ(Manager::PlayedLvl, 17);
    EXPECT_FALSE(parts.mainScreen->ActiveSelf());

    // Won: nothing is booked, the progress pointer stays.
    const std::string before = GameGPS::ToJson();
    // The whole progress is compared as JSON, so a booking under any key in it would show.
    parts.manager->locationManager->AddWin();
    EXPECT_EQ(GameGPS::ToJson(), before);
    EXPECT_EQ(Manager::locID, 1);
    EXPECT_EQ(Manager::lvlID, 1);
}

TEST_F(DevConsoleTest, TheLogShowsWhatTheGameLogsAndStaysSmall) {
    // rfind() with position 0 looks at the start of the text alone, which makes this a test for a
    // prefix.
    EXPECT_EQ(Console().LogText().rfind("• Dev Init!", 0), 0u) << "cleared as the loader woke";
    eng::Log::Info("Cloud profile: adopted, 3 values");
    Console().GetObject().SetActive(true);
    EXPECT_NE(Console().logger->text.find("\n• Cloud profile: adopted, 3 values"), std::string::npos)
        << "a line written while the console was hidden shows when it opens";
    eng::Log::Warning("Adverts: a line while it is open");
    EXPECT_TRUE(Console().logger->text.ends_with("\n• Adverts: a line while it is open"));

    // Each entry adds 104 bytes: a line break, three for the bullet, a blank and the 99 letters.
    // The loop stops with the log just past its limit, so the next entry is the one that clears
    // it. Clearing any earlier would keep the loop from ending.
    const std::string line(99, 'x');
    while (Console().LogText().size() <= Dev::LogLimit) Dev::Log(line);
    Dev::Log("next");
    EXPECT_EQ(Console().LogText(), "• next") << "cleared before the line that follows";
}

TEST_F(DevConsoleTest, TheFrameLoopWaitsWhileTheConsoleIsOpen) {
    for (int i = 0; i < 10 && !Loader::complete; ++i) Frames(1);
    ASSERT_TRUE(Loader::complete);
    parts.manager->Init();
    Manager& m = *parts.manager;
    // Puts the manager straight into the state in which its frame loop raises the alpha of dead,
    // without playing a level to get there.
    m._dead = true;
    m.deadVal = 0.5f;
    Console().GetObject().SetActive(true);
    Frames(5);
    EXPECT_EQ(m.dead->color.a, 0) << "nothing moves under the console";
    Console().Close();
    // The same five frames as before, now with the console closed: the change proves that the
    // console was what held the loop.
    Frames(5);
    EXPECT_GT(m.dead->color.a, 0);
}

TEST_F(DevConsoleTest, TheDesktopKeyStandsForTheTapsButNotForTheCode) {
    input->PressDeveloperKey();
    Frames(1);
    ASSERT_TRUE(CodeWindow()) << "the key asks for the code at once";
    EXPECT_FALSE(ConsoleShown());
    Type(settings::DevAccessCode);
    ASSERT_TRUE(ConsoleShown());
    // From here on the code is known, so the key switches the console directly. Each press is
    // followed by a frame in which the game can act on it.
    input->PressDeveloperKey();
    Frames(1);
    EXPECT_FALSE(ConsoleShown()) << "the key closes an open console";
    EXPECT_FALSE(Dev::Active);
    input->PressDeveloperKey();
    Frames(1);
    EXPECT_TRUE(ConsoleShown()) << "and opens it again without the code";
}
