/*
 * Checks that sounds can be started, paused and timed as usual when there is no audio device, and
 * that AudioSource follows its object and the global pause. The first tests use the mixer and the
 * length reader directly; the source tests run twice, once with the mixer set to silent and once
 * not, and expect the same answers. The driver is chosen through an environment variable, which
 * must be set before a mixer is created.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundLength.h"
#include "engine/core/Scene.h"
#include "tests/engine/audio/AudioTestKit.h"

namespace eng::test {
namespace {

// Collects warnings and errors, but not Info lines, for as long as it lives. Create it before the
// code whose messages are to be checked.
class LogLines {
public:
    LogLines() {
        Log::SetQuiet(true);
        id_ = Log::AddSink([this](LogLevel level, std::string_view text) {
            if (level != LogLevel::Info) lines.emplace_back(text);
        });
    }
    ~LogLines() {
        // The sink refers to this object, so it has to be removed before lines is destroyed.
        Log::RemoveSink(id_);
        Log::SetQuiet(false);
    }
    std::vector<std::string> lines;

private:
    int id_;
};

// The device cannot open: the game must run on, silent, with the same answers.
TEST(AudioWithoutDevice, DegradesToSilenceWithOneLogLine) {
    const char* before = std::getenv("SDL_AUDIODRIVER");
    // Copied because setenv may overwrite or free the text that getenv pointed to. Afterwards
    // before serves only to tell whether the variable was set at all.
    std::string saved = before ? before : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    LogLines log;
    {
        // The inner block ends the mixer's life before the environment is put back.
        AudioMixer mixer;
        EXPECT_TRUE(mixer.Silent());
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find("Audio: no sound"), std::string::npos) << log.lines[0];

        auto wav = ToneWav(0.5f);
        std::string error;
        auto clip = mixer.LoadClip("tone", wav.data(), wav.size(), error);
        ASSERT_TRUE(clip) << error;
        EXPECT_NEAR(clip->Length(), 0.5f, 0.001f);
        VoiceId v = mixer.Play(clip, 1, false, false);
        EXPECT_TRUE(mixer.IsPlaying(v));
        mixer.SetPaused(true);
        // The clip lasts 0.5 s, so ten seconds would end it if paused time were counted.
        mixer.Advance(10);  // paused: no time passes for it
        EXPECT_TRUE(mixer.IsPaused(v));
        mixer.SetPaused(false);
        // 0.4 s leaves the clip running; 0.2 s more makes 0.6, past its end. Without a device,
        // these calls are what moves playback on.
        mixer.Advance(0.4f);
        EXPECT_TRUE(mixer.IsPlaying(v));
        mixer.Advance(0.2f);
        EXPECT_FALSE(mixer.IsPlaying(v));
        EXPECT_EQ(log.lines.size(), 1u);  // nothing else complained
    }
    // An unset variable has to be removed again, as an empty value is not the same as none.
    if (before)
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
}

TEST(AudioWithoutDevice, OggLengthFromTheStreamHeaders) {
    std::vector<unsigned char> ogg = HeadersOnlyOgg();
    std::string error;
    auto seconds = SoundLength::Of(ogg.data(), ogg.size(), error);
    ASSERT_TRUE(seconds) << error;
    EXPECT_FLOAT_EQ(*seconds, 2.0f);
    // Changing this single byte must be enough for the stream to be rejected, with an empty result
    // and this exact message.
    ogg[29] = 'X';  // not Vorbis
    EXPECT_FALSE(SoundLength::Of(ogg.data(), ogg.size(), error));
    EXPECT_EQ(error, "OGG without a Vorbis stream");
}

class SourceTest : public ::testing::TestWithParam<bool> {
protected:
    SourceTest() {
        // The last argument 0 keeps a driver that is already set, so the environment can still
        // choose another one.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        Log::SetQuiet(true);
        AudioSettings settings;
        // The test parameter: true asks for silent mode, false for the driver chosen above.
        settings.silent = GetParam();
        audio = &scene.AddSystem<AudioSystem>(scene, settings);
        // Five seconds is longer than the frames run here, so a sound that stops was stopped by
        // the test and did not run out.
        auto wav = ToneWav(5);
        std::string error;
        longClip = audio->Mixer().LoadClip("long", wav.data(), wav.size(), error);
    }
    ~SourceTest() override { Log::SetQuiet(false); }
    Scene scene;
    AudioSystem* audio;
    std::shared_ptr<AudioClip> longClip;
};

TEST_P(SourceTest, SourceFollowsItsObjectAndThePause) {
    Object& music = scene.CreateObject("Music");
    auto* loop = music.AddComponent<AudioSource>();
    loop->clip = longClip;
    loop->SetLoop(true);
    loop->SetVolume(0.5f);
    Object& sfx = scene.CreateObject("Sfx");
    auto* effect = sfx.AddComponent<AudioSource>();
    effect->clip = longClip;

    loop->Play();
    effect->Play();
    EXPECT_TRUE(loop->IsPlaying());
    audio->SetPaused(true);
    EXPECT_TRUE(effect->IsPaused());
    EXPECT_TRUE(loop->IsPaused());
    // Takes effect at once on a sound that is already paused; the effect without the flag stays
    // paused, also after a frame has run.
    loop->SetIgnoreListenerPause(true);  // as the music loops do when they start
    EXPECT_TRUE(loop->IsPlaying());
    scene.RunFrame(0.02f);
    EXPECT_TRUE(loop->IsPlaying());
    EXPECT_TRUE(effect->IsPaused());

    effect->PlayOneShot(longClip, 0.5f);
    // A one-shot has its own slot, apart from the source's main sound, and takes it even while
    // audio is paused.
    EXPECT_EQ(audio->OneShots().Busy(), 1);
    audio->SetPaused(false);
    EXPECT_TRUE(effect->IsPlaying());
    // Switching the object off stops its sound; on again with playOnEnable restarts it.
    sfx.SetActive(false);
    EXPECT_FALSE(effect->IsPlaying());
    // Set while the object is off, so it is the next activation that starts the sound.
    effect->playOnEnable = true;
    sfx.SetActive(true);
    EXPECT_TRUE(effect->IsPlaying());
    loop->Stop();
    EXPECT_FALSE(loop->IsPlaying());
    effect->Pause();
    EXPECT_TRUE(effect->IsPaused());
    effect->UnPause();
    EXPECT_TRUE(effect->IsPlaying());
}

TEST_P(SourceTest, SourceWithoutAudioSystemStaysQuiet) {
    // A scene of its own with no audio system in it. The clip comes from the fixture's mixer, so
    // only the system is lacking.
    Scene bare;
    Object& o = bare.CreateObject("Lonely");
    auto* source = o.AddComponent<AudioSource>();
    source->clip = longClip;
    LogLines log;
    source->Play();
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    // Two calls to Play give a single line, so a game without audio does not flood its log.
    EXPECT_EQ(log.lines.size(), 1u);
}

// Runs each SourceTest with silent off and on.
INSTANTIATE_TEST_SUITE_P(Audio, SourceTest, ::testing::Values(false, true), ModeName);

}  // namespace
}  // namespace eng::test
