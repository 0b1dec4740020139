#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "game/play/Bonus.h"
#include "game/play/TurelLooks.h"
#include "game/play/Vortex.h"
#include "game/ui/Settings.h"
#include "tests/game/flow/PlayFixture.h"

namespace {

class Music : public PlayFixture {};

// The loop fades in when the countdown ends, up to the music volume of the settings, and out
// when the level is won, on real time, so a paused game (time scale 0) still fades.
TEST_F(Music, GameplayLoopFadesInAtTheStartAndOutOnAWin) {
    withAudio = true;
    Start();
    ASSERT_NE(manager->loop, nullptr);
    ASSERT_NE(manager->loop->clip, nullptr);
    ASSERT_FLOAT_EQ(Settings::musicValue, 0.5f);  // a new profile
    WriteLevel(1, {"block_red"});
    Play(1);
    EXPECT_TRUE(manager->loop->IsPlaying());
    Frames(15);  // a quarter of a second at loopPlay 1 per second
    EXPECT_GT(manager->loop->Volume(), 0.1f);
    EXPECT_LT(manager->loop->Volume(), 0.45f);
    Frames(40);
    EXPECT_FLOAT_EQ(manager->loop->Volume(), 0.5f);

    scene->time.timeScale = 0;
    manager->ToWin();
    Frames(15);
    EXPECT_LT(manager->loop->Volume(), 0.45f);
    Frames(40);
    EXPECT_FLOAT_EQ(manager->loop->Volume(), 0.0f);
    EXPECT_FALSE(manager->loop->IsPlaying());
}

// A good and a bad bonus sound different; the turrets and vortices have the sounds their
// templates name.
TEST_F(Music, BonusesTurretsAndVorticesHaveTheirSounds) {
    withAudio = true;
    Start();
    const Bonus& bonus = *manager->bonus;
    ASSERT_TRUE(bonus.posetiveClip && bonus.negativeClip);
    EXPECT_NE(bonus.posetiveClip, bonus.negativeClip);
    const TurelLooks& looks = *manager->turelLooks;
    for (const char* name : {"turel_shot", "turel_explosion"}) EXPECT_TRUE(looks.Clip(name)) << name;
    EXPECT_TRUE(looks.vortex->inClip && looks.vortex->outClip);
    EXPECT_NE(looks.vortex->inClip, looks.vortex->outClip);
}

}  // namespace

namespace {

class StartAudio : public PlayFixture {};

// All sound waits behind the loading screen and starts with the START press.
TEST_F(StartAudio, AudioIsPausedUntilStart) {
    game.soundDevice = true;
    game.Build();
    auto& audio = *scene->GetSystem<eng::AudioSystem>();
    audio.SetVolume(0.3f);
    EXPECT_TRUE(audio.Paused());
    parts.loader->Click();
    EXPECT_FALSE(audio.Paused());
    EXPECT_FLOAT_EQ(audio.Volume(), 1.0f);
}

}  // namespace
