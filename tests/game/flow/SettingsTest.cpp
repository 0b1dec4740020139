// The volumes (kept in the profile; music at once, effects from the next sound on), the settings
// window's buttons, the pool of sound players, and every sound the data and the scene name
// actually loaded.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/io/Assets.h"
#include "engine/io/Resources.h"
#include "engine/services/TestServices.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/boss/BossManager.h"
#include "game/boss/SwarmBlock.h"
#include "game/boss/SwarmBullet.h"
#include "game/boss/SwarmManager.h"
#include "game/core/Block.h"
#include "game/core/BlockComp.h"
#include "game/core/CrystallBlock.h"
#include "game/core/DangerAnimBord.h"
#include "game/core/Item.h"
#include "game/play/Bonus.h"
#include "game/progress/CrystalsAdd.h"
#include "game/progress/Daily.h"
#include "game/progress/GameGPS.h"
#include "game/progress/Roulette.h"
#include "game/progress/Shop.h"
#include "game/progress/UpgradeManager.h"
#include "game/ui/Alert.h"
#include "game/ui/AlertButton.h"
#include "game/ui/Localization.h"
#include "game/ui/MainMenu.h"
#include "game/ui/Settings.h"
#include "game/ui/SoundComp.h"
#include "game/ui/SoundManager.h"
#include "tests/game/flow/PlayFixture.h"

namespace {

using Clip = SoundManager::Clip;

class SettingsTest : public PlayFixture {
protected:
    Settings& S() const { return *parts.settings.settings; }
    SoundManager& Sounds() const { return *parts.settings.soundManager; }
    // The players now holding this clip.
    std::vector<const SoundComp*> Playing(const Clip& clip) const {
        std::vector<const SoundComp*> found;
        for (const SoundComp* c : Sounds().comps)
            if (c->obj->ActiveSelf() && c->source->clip == clip) found.push_back(c);
        return found;
    }
    // Frames until every player is free again (a sound keeps its player two seconds past its end).
    void UntilQuiet() {
        ASSERT_TRUE(RunUntil([&] { return Sounds().Busy() == 0; }, 60 * 10)) << "a player never came free";
    }
    // The kind in the top-left cell and a red block at the far end of the row, which no blast
    // reaches, so the level is not won under the test.
    static std::vector<std::string> Row(const char* kind) {
        std::vector<std::string> cells(11);
        cells[0] = kind;
        cells[10] = "block_red";
        return cells;
    }
    void Relaunch() {
        game.Drop();
        // A fresh store read from disk, as a new launch would.
        prefs = std::make_unique<eng::Preferences>(storage->PreferencesFile());
        Start();
    }
};

TEST_F(SettingsTest, ANewProfilePlaysEffectsAndMusicAtItsDefaultsAndTheSlidersApplyAsTheySay) {
    Start();
    EXPECT_FLOAT_EQ(Settings::soundValue, 0.7f);
    EXPECT_FLOAT_EQ(Settings::musicValue, 0.5f);
    // The menu music fades in up to the music volume.
    Frames(90);
    EXPECT_TRUE(parts.mainMenu->loop->IsPlaying());
    EXPECT_FLOAT_EQ(parts.mainMenu->loop->Volume(), 0.5f);

    Tap(*parts.settings.open);
    ASSERT_TRUE(S().menu->ActiveSelf());
    EXPECT_TRUE(Manager::IsAdvisor);
    ASSERT_EQ(S().sound.size(), 2u) << "the settings window's pair and the pause window's";
    for (size_t i = 0; i < S().sound.size(); ++i) {
        EXPECT_FLOAT_EQ(S().sound[i]->Value(), 0.7f);
        EXPECT_FLOAT_EQ(S().music[i]->Value(), 0.5f);
    }
    const Clip hit = SoundManager::Find("block_hit");
    ASSERT_TRUE(hit);
    SoundManager::Play(hit);
    ASSERT_EQ(Playing(hit).size(), 1u);
    const SoundComp* before = Playing(hit)[0];
    EXPECT_FLOAT_EQ(before->source->Volume(), 0.7f);

    // Music: every music player at once, the ones not playing now included.
    S().music[0]->SetValue(0.2f);
    EXPECT_FLOAT_EQ(Settings::musicValue, 0.2f);
    ASSERT_GE(S().sourcesMusic.size(), 3u) << "menu, gameplay and boss music";
    for (const eng::AudioSource* music : S().sourcesMusic) EXPECT_FLOAT_EQ(music->Volume(), 0.2f);
    // Sound: only what starts afterwards.
    S().sound[0]->SetValue(0.3f);
    EXPECT_FLOAT_EQ(before->source->Volume(), 0.7f);
    SoundManager::Play(hit);
    ASSERT_EQ(Playing(hit).size(), 2u);
    for (const SoundComp* c : Playing(hit)) {
        if (c != before) {
            EXPECT_FLOAT_EQ(c->source->Volume(), 0.3f);
        }
    }

    Tap(*parts.settings.close);
    EXPECT_FALSE(S().menu->ActiveSelf());
    EXPECT_FALSE(Manager::IsAdvisor);

    // Kept by the game's save; a new launch starts with them, the sliders and music too.
    manager->Save();
    Relaunch();
    EXPECT_FLOAT_EQ(Settings::soundValue, 0.3f);
    EXPECT_FLOAT_EQ(Settings::musicValue, 0.2f);
    Frames(90);
    EXPECT_FLOAT_EQ(parts.mainMenu->loop->Volume(), 0.2f);
    S().Open();
    for (size_t i = 0; i < S().sound.size(); ++i) {
        EXPECT_FLOAT_EQ(S().sound[i]->Value(), 0.3f);
        EXPECT_FLOAT_EQ(S().music[i]->Value(), 0.2f);
    }
}

// A pair moved in the pause window shows on the settings window's pair at its next opening.
TEST_F(SettingsTest, ThePauseWindowsPairAndTheSettingsPairFollowEachOther) {
    Start();
    WriteLevel(1, {"block_red"});
    Play(1);
    Tap(*Hud().pauseButton);
    ASSERT_TRUE(Hud().pauseMenu->ActiveSelf());
    S().sound[1]->SetValue(0.1f);
    S().music[1]->SetValue(0.9f);
    // Resuming, the level's music comes back from silence, not at once at its volume.
    Hud().Resume();
    EXPECT_LT(manager->loop->Volume(), 0.1f);
    ASSERT_TRUE(RunUntil([&] { return !Manager::Pause; }, 600));
    Tap(*Hud().pauseButton);
    Tap(*Hud().leave);
    S().Open();
    EXPECT_FLOAT_EQ(S().sound[0]->Value(), 0.1f);
    EXPECT_FLOAT_EQ(S().music[0]->Value(), 0.9f);
}

TEST_F(SettingsTest, TheWindowsButtonsOpenWhatTheySayAndTheGameServicesNeedTheSignIn) {
    Start();
    test.gameServices->initialized = false;
    Tap(*parts.settings.open);
    // Without the sign-in each button says so in a blue alert.
    Alert& alert = *parts.alerts.alert;
    for (eng::Button* button : {parts.settings.leaderboard, parts.settings.achievements}) {
        Tap(*button);
        ASSERT_TRUE(alert.Shown());
        EXPECT_EQ(alert.content->text, Localization::Get("not.logged"));
        EXPECT_EQ(alert.buttons->image->color, alert.state.Get(AlertType::blue)->face);
        Tap(*alert.buttons->button);
        EXPECT_FALSE(alert.Shown());
    }
    EXPECT_EQ(test.gameServices->leaderboardScreens + test.gameServices->achievementsScreens, 0);

    test.gameServices->initialized = true;
    Tap(*parts.settings.leaderboard);
    Tap(*parts.settings.achievements);
    EXPECT_EQ(test.gameServices->leaderboardScreens, 1);
    EXPECT_EQ(test.gameServices->achievementsScreens, 1);

    // "No" opens nothing; "Yes" opens the build's address.
    Tap(*parts.settings.privacy);
    ASSERT_EQ(test.nativeAlert->shownCount, 1);
    EXPECT_EQ(test.nativeAlert->title, "Open privacy policy");
    EXPECT_EQ(test.nativeAlert->button1, "Yes");
    test.nativeAlert->Answer(0);
    Frames(2);
    EXPECT_TRUE(test.urlOpener->addresses.empty());
    Tap(*parts.settings.privacy);
    test.nativeAlert->Answer(1);
    Frames(2);
    ASSERT_EQ(test.urlOpener->addresses.size(), 1u);
    EXPECT_EQ(test.urlOpener->addresses[0], S().privacyPolicyURL);
    EXPECT_TRUE(test.urlOpener->addresses[0].starts_with("https://"));

    // LANGUAGE opens the chooser, ABOUT the about text.
    Tap(*parts.settings.langButton);
    EXPECT_TRUE(S().lang->ActiveInHierarchy());
    S().lang->SetActive(false);
    Tap(*parts.settings.about);
    EXPECT_TRUE(S().menuAbout->ActiveInHierarchy());
    EXPECT_FALSE(S().content->text.empty());

    EXPECT_TRUE(S().ver->text.starts_with("Version: ")) << S().ver->text;
    EXPECT_GT(S().ver->text.size(), std::string("Version: ").size());
}

// Ten sounds in one frame take ten players; once they are free, the next ten reuse them. While
// the game is paused (time scale 0) a player is never released, whatever its sound.
TEST_F(SettingsTest, ThePoolGrowsForABurstReusesItsPlayersAndHoldsThemWhilePaused) {
    Start();
    scene->time.timeScale = 1;  // the map may stand still; these players run on the game's clock
    ASSERT_NO_FATAL_FAILURE(UntilQuiet());
    const size_t warm = Sounds().comps.size();
    const Clip hit = SoundManager::Find("wall_hit");
    ASSERT_TRUE(hit);
    const int burst = static_cast<int>(warm) + 10;
    for (int i = 0; i < burst; ++i) SoundManager::Play(hit);
    EXPECT_EQ(Sounds().Busy(), burst);
    EXPECT_EQ(Sounds().comps.size(), static_cast<size_t>(burst));
    const std::vector<SoundComp*> players = Sounds().comps;
    std::set<const SoundComp*> distinct(players.begin(), players.end());
    EXPECT_EQ(distinct.size(), players.size());

    ASSERT_NO_FATAL_FAILURE(UntilQuiet());
    for (const SoundComp* c : players) EXPECT_FALSE(c->source->clip) << "a free player lets go of its clip";
    for (int i = 0; i < burst; ++i) SoundManager::Play(hit);
    EXPECT_EQ(Sounds().comps, players) << "the second burst made new players";

    ASSERT_NO_FATAL_FAILURE(UntilQuiet());
    scene->time.timeScale = 0;
    SoundManager::Play(hit, true);
    Frames(60 * 5);  // far past the clip's end and its two seconds
    EXPECT_EQ(Sounds().Busy(), 1);
    scene->time.timeScale = 1;
    ASSERT_NO_FATAL_FAILURE(UntilQuiet());
    EXPECT_EQ(Sounds().comps, players);
}

// Under the global audio pause a sound plays only when it asks to ignore it, and a player reused
// from such a sound does not keep ignoring it.
TEST_F(SettingsTest, OnlyTheSoundsThatIgnoreTheGlobalPausePlayThroughIt) {
    Start();
    scene->time.timeScale = 1;
    ASSERT_NO_FATAL_FAILURE(UntilQuiet());
    auto& audio = *scene->GetSystem<eng::AudioSystem>();
    const Clip hit = SoundManager::Find("wall_hit");
    audio.SetPaused(true);
    SoundManager::Play(hit, true);
    ASSERT_EQ(Playing(hit).size(), 1u);
    const SoundComp* through = Playing(hit)[0];
    EXPECT_TRUE(through->source->IsPlaying());
    ASSERT_NO_FATAL_FAILURE(UntilQuiet());
    SoundManager::Play(hit);
    ASSERT_EQ(Playing(hit).size(), 1u);
    EXPECT_EQ(Playing(hit)[0], through) << "the free player is taken again";
    EXPECT_FALSE(through->source->IsPlaying());
    EXPECT_TRUE(through->source->IsPaused());
    audio.SetPaused(false);
    EXPECT_TRUE(through->source->IsPlaying());
}

// Every sound that data names (block templates' clips, items' clips, turrets' shots and blasts,
// bosses' clips, loops and clones' sounds), that a clip event plays ("Play") and that the scene sets on a
// component is there: packaged, loaded and on its component.
TEST_F(SettingsTest, EverySoundThatTheDataTheClipEventsAndTheComponentsNameIsLoaded) {
    Start();
    const eng::Assets& assets = *game.assets;
    const eng::Resources& resources = *game.resources;
    std::vector<std::string> missing;
    auto need = [&](const std::string& where, const std::string& name) {
        if (!SoundManager::Find(name)) missing.push_back(where + ": " + name);
    };
    // Sound names in the data, by the keys each kind keeps them under (a boss piece's "clip" is a
    // sprite clip, not a sound).
    auto names = [&](const eng::Json& j, const char* key, const std::string& where) {
        const eng::Json* v = j.is_object() && j.contains(key) ? &j[key] : nullptr;
        if (v && v->is_string() && !v->get<std::string>().empty())
            need(where + "." + key, v->get<std::string>());
        if (v && v->is_array())
            for (const eng::Json& n : *v)
                if (n.is_string()) need(where + "." + key, n.get<std::string>());
    };
    std::function<void(const eng::Json&, const std::string&)> item = [&](const eng::Json& j,
                                                                         const std::string& where) {
        if (!j.is_object()) return;
        for (const auto& [key, value] : j.items()) {
            if (key == "clip" || key.ends_with("Clip")) names(j, key.c_str(), where);
            item(value, where);
        }
    };
    int templates = 0;
    for (const eng::JsonResource& r : resources.LoadAllJson("Block")) {
        ++templates;
        names(r.json, "clips", "Block/" + r.name);
    }
    for (const eng::JsonResource& r : resources.LoadAllJson("Item")) {
        ++templates;
        item(r.json, "Item/" + r.name);
    }
    for (const eng::JsonResource& r : resources.LoadAllJson("Boss")) {
        ++templates;
        const std::string where = "Boss/" + r.name;
        names(r.json, "clips", where);
        names(r.json, "audio", where);
        if (r.json.contains("clones")) {
            names(r.json["clones"], "clip", where + ".clones");
            names(r.json["clones"], "shot", where + ".clones");
        }
    }
    EXPECT_GT(templates, 40);
    // The block templates hold the clips themselves, at the data's places.
    for (const eng::JsonResource& r : resources.LoadAllJson("Block")) {
        const BlockComp* comp = manager->GetComp(r.name);
        ASSERT_NE(comp, nullptr) << r.name;
        const eng::Json clips = r.json.value("clips", eng::Json::array());
        ASSERT_EQ(comp->clips.size(), clips.size()) << r.name;
        for (size_t i = 0; i < clips.size(); ++i)
            EXPECT_EQ(comp->clips[i], SoundManager::Find(clips[i].get<std::string>())) << r.name << " " << i;
    }

    // The clip events that play a sound, and the component each one plays from.
    const std::map<std::string, Clip> playEvents = {{"DangerAnimBord", parts.flow.dangerAnimBord->clip}};
    for (const auto& entry : std::filesystem::directory_iterator(assets.PathOf("anim"))) {
        const std::string file = entry.path().filename().string();
        if (!file.ends_with(".clip.json")) continue;
        const auto text = assets.ReadText("anim/" + file);
        ASSERT_TRUE(text) << file;
        const eng::Json clip = eng::Json::parse(*text, nullptr, false);
        for (const eng::Json& e : clip.value("events", eng::Json::array())) {
            if (e.value("function", "") != "Play") continue;
            const std::string owner = file.substr(0, file.find('_'));
            const auto found = playEvents.find(owner);
            if (found == playEvents.end())
                missing.push_back(file + ": a Play event of a component this test does not know");
            else if (!found->second)
                missing.push_back(file + ": " + owner + " has no sound to play");
        }
    }

    // The components' own sounds.
    const BallManager& balls = *BallManager::use;
    const std::vector<std::pair<const char*, Clip>> fields = {
        {"BallManager.playerClip", balls.playerClip},
        {"BallManager.wallClip", balls.wallClip},
        {"BallManager.normalClip", balls.normalClip},
        {"Bonus.posetiveClip", manager->bonus->posetiveClip},
        {"Bonus.negativeClip", manager->bonus->negativeClip},
        {"MainMenu.menuOpen", parts.mainMenu->menuOpen},
        {"MainMenu.accessDenied", parts.mainMenu->accessDenied},
        {"WinMenu.clip", parts.win->clip},
        {"LoseMenu.clip", parts.lose->clip},
        {"Platform.bulletClip", Platform::use->bulletClip},
        {"BossManager.dieClip", parts.bossManager->dieClip},
        {"DangerAnimBord.clip", parts.flow.dangerAnimBord->clip},
        {"UpgradeManager.clip", parts.upgrades->clip},
        {"Shop.clip", parts.shop.shop->clip},
        {"CrystalsAdd.clip", parts.shop.crystalsAdd->clip},
        {"Daily.claimClip", parts.rewards.daily->claimClip},
        {"Roulette.prizeClip", parts.rewards.roulette->prizeClip},
    };
    for (const auto& [name, clip] : fields)
        if (!clip) missing.push_back(std::string(name) + " is not set");
    const SwarmManager& swarm = *manager->swarmManager;
    if (!swarm.clip) missing.push_back("SwarmManager.clip is not set");
    if (!swarm.bullets.original || !swarm.bullets.original->clip)
        missing.push_back("SwarmBullet.clip is not set");
    for (const SwarmBlock* t : swarm.swarms)
        if (!t->toBullet || !t->toDeath)
            missing.push_back("SwarmBlock " + t->GetObject().name + ": a sound is not set");
    if (parts.rewards.roulette->clips.empty()) missing.push_back("Roulette.clips: no ticks");
    for (const Clip& tick : parts.rewards.roulette->clips)
        if (!tick) missing.push_back("Roulette.clips: a tick not loaded");
    for (size_t i = 0; i < parts.win->comboClips.size(); ++i)
        if (!parts.win->comboClips[i]) missing.push_back("WinMenu.comboClips[" + std::to_string(i) + "]");
    const BossManager& bosses = *parts.bossManager;
    for (const eng::AudioSource* music : S().sourcesMusic) {
        if (music != bosses.loop) {
            if (!music->clip) missing.push_back("a music player without its loop");
        } else if (!music->clip && (!bosses.loadLoop || !bosses.loadLoop())) {
            missing.push_back("the boss music, decoded at the first boss level, does not load");
        }
    }
    for (const std::string& line : lines)
        if (line.starts_with("sound ")) missing.push_back(line);  // a file that would not load
    for (const std::string& m : missing) ADD_FAILURE() << m;
}

// The sounds that were built but never heard: the TNT blast, the loot box's blast or swarm
// release, the crystal block's break.
TEST_F(SettingsTest, TheBlastsAndTheCrystalBreakAreHeard) {
    Start();
    WriteLevel(1, Row("block_tnt"));
    Play(1);
    const Clip blast = SoundManager::Find("blast");
    ASSERT_TRUE(blast);
    manager->Cell(0, 0)->comp->Hit(100, true);
    EXPECT_EQ(Playing(blast).size(), 1u);

    const Clip loot = SoundManager::Find("lootbox_blast"), release = SoundManager::Find("swarm_release");
    ASSERT_TRUE(loot && release);
    WriteLevel(2, Row("block_lootbox"));
    manager->Load(2, 1);
    ASSERT_TRUE(RunUntil([&] { return manager->_load && manager->Cell(0, 0)->comp; }, 600));
    manager->Cell(0, 0)->comp->Hit(100, true);
    EXPECT_EQ(Playing(loot).size() + Playing(release).size(), 1u) << "one of the two, by chance";

    const Clip crack = SoundManager::Find("crystal_break");
    ASSERT_TRUE(crack);
    WriteLevel(3, Row("item_crystall"));
    manager->Load(3, 1);
    ASSERT_TRUE(RunUntil([&] { return manager->_load && manager->Cell(0, 0)->item; }, 600));
    Item* item = manager->Cell(0, 0)->item.Get();
    ASSERT_NE(item->crystall, nullptr);
    item->Hit(1000);
    EXPECT_EQ(Playing(crack).size(), 1u);
}

}  // namespace
