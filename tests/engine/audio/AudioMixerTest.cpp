/*
 * Checks the mixer's voices, pauses, one-shot pool, music and loading through the handles and
 * queries it gives its callers. The fixture builds a new mixer for each test, and the bool
 * parameter decides whether it is silent. Where a sound has to end, the test starts it and then
 * calls PassUntil, which moves time on in 5 ms steps until a condition holds. Clips of 0.03 s are
 * there to run out, clips of 5 s to outlast the checks.
 */
#include <gtest/gtest.h>

#include "engine/audio/OneShotPool.h"
#include "tests/engine/audio/AudioTestKit.h"

namespace eng::test {
namespace {

TEST_P(MixerTest, OpensOnTheExpectedBackend) {
    EXPECT_EQ(mixer->Silent(), GetParam());
    EXPECT_NEAR(Clip(0.5f)->Length(), 0.5f, 0.01f);
}

TEST_P(MixerTest, PlayStopAndStaleHandles) {
    auto clip = Clip(5);
    // The third argument loops the sound and the fourth exempts the voice from the global pause;
    // the tests below rely on both.
    VoiceId a = mixer->Play(clip, 1, false, false);
    ASSERT_TRUE(a);
    EXPECT_TRUE(mixer->IsPlaying(a));
    EXPECT_EQ(mixer->ActiveVoices(), 1);
    mixer->Stop(a);
    EXPECT_FALSE(mixer->IsPlaying(a));
    EXPECT_FALSE(mixer->IsPaused(a));
    // The channel is reused: the old handle must not see the new sound.
    VoiceId b = mixer->Play(clip, 1, false, false);
    // Stop freed the channel, so the two handles agree on it and something else in them has to
    // tell the sounds apart.
    EXPECT_EQ(b.channel, a.channel);
    EXPECT_TRUE(mixer->IsPlaying(b));
    EXPECT_FALSE(mixer->IsPlaying(a));
    mixer->Stop(a);  // stale: leaves b alone
    EXPECT_TRUE(mixer->IsPlaying(b));
    // An empty handle names no voice, and playing no clip gives a handle that tests false.
    EXPECT_FALSE(mixer->IsPlaying(VoiceId{}));
    EXPECT_FALSE(mixer->Play(nullptr, 1, false, false));
}

TEST_P(MixerTest, ShortSoundEndsWhileItsLoopingTwinGoesOn) {
    auto clip = Clip(0.03f);
    VoiceId once = mixer->Play(clip, 1, false, false);
    VoiceId looped = mixer->Play(clip, 1, true, false);
    ASSERT_TRUE(PassUntil([&] { return !mixer->IsPlaying(once); }));
    // A voice that ran out is neither playing nor paused, so IsPaused can tell waiting from
    // finished.
    EXPECT_FALSE(mixer->IsPaused(once));
    EXPECT_TRUE(mixer->IsPlaying(looped));
    mixer->Stop(looped);
    EXPECT_FALSE(mixer->IsPlaying(looped));
    EXPECT_EQ(mixer->ActiveVoices(), 0);
}

TEST_P(MixerTest, GlobalPauseHoldsAllButTheExemptVoices) {
    auto shortClip = Clip(0.03f);
    VoiceId exempt = mixer->Play(shortClip, 1, false, true);
    VoiceId held = mixer->Play(shortClip, 1, false, false);
    mixer->SetPaused(true);
    EXPECT_TRUE(mixer->IsPlaying(exempt));
    EXPECT_FALSE(mixer->IsPlaying(held));
    EXPECT_TRUE(mixer->IsPaused(held));
    // The exempt one really plays to its end while the held one really waits.
    ASSERT_TRUE(PassUntil([&] { return !mixer->IsPlaying(exempt); }));
    // Both clips are equally long: had the held one been running too, it would be over by now and
    // report false here.
    EXPECT_TRUE(mixer->IsPaused(held));
    // Started during the pause: waits, unless it ignores the pause.
    VoiceId late = mixer->Play(shortClip, 1, false, false);
    VoiceId lateExempt = mixer->Play(shortClip, 1, false, true);
    EXPECT_TRUE(mixer->IsPaused(late));
    EXPECT_TRUE(mixer->IsPlaying(lateExempt));
    // A voice may change its mind while paused.
    mixer->SetIgnorePause(late, true);
    // The exemption takes effect at once, with the global pause still on.
    EXPECT_TRUE(mixer->IsPlaying(late));
    mixer->SetPaused(false);
    EXPECT_TRUE(mixer->IsPlaying(held));
    ASSERT_TRUE(PassUntil([&] { return !mixer->IsPlaying(held) && !mixer->IsPlaying(late); }));
    EXPECT_FALSE(mixer->IsPaused(held));
}

TEST_P(MixerTest, OwnPauseOutlastsTheGlobalOne) {
    auto clip = Clip(5);
    VoiceId v = mixer->Play(clip, 0.5f, false, false);
    mixer->SetVoicePaused(v, true);
    mixer->SetPaused(true);
    // A voice has its own pause beside the global one; lifting the global one must not wake a
    // voice that was paused by itself.
    mixer->SetPaused(false);
    EXPECT_TRUE(mixer->IsPaused(v));
    mixer->SetVoicePaused(v, false);
    EXPECT_TRUE(mixer->IsPlaying(v));
    mixer->SetVolume(2);  // clamped
    EXPECT_FLOAT_EQ(mixer->Volume(), 1);
}

TEST_P(MixerTest, OneShotPoolReusesFinishedSlots) {
    OneShotPool pool(*mixer);
    auto clip = Clip(0.03f);
    // The three start back to back, well within one clip's 30 ms, so none has finished when the
    // next one starts.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(pool.PlayOneShot(clip, 0.7f));
    EXPECT_EQ(pool.Size(), 3);  // all busy at once: three slots
    EXPECT_EQ(pool.Busy(), 3);
    ASSERT_TRUE(PassUntil([&] { return pool.Busy() == 0; }));
    VoiceId again = pool.PlayOneShot(clip, 0.7f);
    EXPECT_TRUE(mixer->IsPlaying(again));
    EXPECT_EQ(pool.Size(), 3);  // reused, not grown
    EXPECT_EQ(pool.Busy(), 1);
    // Paused one-shots keep their slot.
    mixer->SetPaused(true);
    pool.PlayOneShot(Clip(5));
    // Two are busy: the 0.03 s sound started before the pause and the 5 s one started during it.
    EXPECT_EQ(pool.Busy(), 2);
    pool.StopAll();
    EXPECT_EQ(pool.Busy(), 0);
    EXPECT_FALSE(pool.PlayOneShot(nullptr));
}

TEST_P(MixerTest, ManyVoicesGrowTheChannels) {
    auto clip = Clip(5);
    std::vector<VoiceId> voices;
    for (int i = 0; i < 40; ++i) voices.push_back(mixer->Play(clip, 1, false, false));
    // No voice may be dropped or lose its channel to a later one, so all are checked after the
    // last has started.
    for (auto v : voices) EXPECT_TRUE(mixer->IsPlaying(v));
    EXPECT_EQ(mixer->ActiveVoices(), 40);
}

TEST_P(MixerTest, MusicPlaysPausesAndFadesOut) {
    auto wav = ToneWav(5);
    std::string error;
    auto track = mixer->LoadMusic("song", wav.data(), wav.size(), error);
    ASSERT_TRUE(track) << error;
    MusicPlayer& music = mixer->Music();
    music.Play(track);
    EXPECT_TRUE(music.IsPlaying());
    mixer->SetPaused(true);
    EXPECT_TRUE(music.IsPaused());
    music.SetIgnorePause(true);  // the game's music loops ignore the pause
    EXPECT_TRUE(music.IsPlaying());
    music.Stop(0.05f);
    // The fade lasts 50 ms, about ten steps of PassUntil; once it is over the player also reports
    // no track.
    ASSERT_TRUE(PassUntil([&] { return !music.IsPlaying(); }));
    EXPECT_EQ(music.Track(), nullptr);
    EXPECT_FALSE(mixer->LoadMusic("junk", "nope", 4, error));
}

TEST_P(MixerTest, BadBytesAreRefusedWithTheName) {
    std::string error;
    const char junk[] = "definitely not a sound file";
    // sizeof counts the closing zero too, so 28 bytes are passed.
    EXPECT_EQ(mixer->LoadClip("junk.wav", junk, sizeof junk, error), nullptr);
    EXPECT_TRUE(error.starts_with("junk.wav: ")) << error;
    EXPECT_EQ(mixer->LoadClipFile("/no/such/file.wav", error), nullptr);
    EXPECT_NE(error.find("/no/such/file.wav"), std::string::npos) << error;
}

// A compressed track decodes beside the caller: it plays the moment it is asked to, and one whose
// sound does not decode is refused at its first play instead of crashing the mixer.
TEST_P(MixerTest, CompressedTracksPlayAtOnceAndUndecodableOnesAreRefused) {
    std::string error;
    auto track = mixer->LoadClipFile(TESSARON_ASSETS_DIR "/music/menu.ogg", error);
    ASSERT_TRUE(track) << error;
    EXPECT_GT(track->Length(), 5.0f);
    // Looped, so that it cannot end by itself before the last check.
    VoiceId playing = mixer->Play(track, 1, true, false);
    ASSERT_TRUE(playing);
    EXPECT_TRUE(mixer->IsPlaying(playing));

    const std::vector<unsigned char> empty = HeadersOnlyOgg();
    auto broken = mixer->LoadClip("broken.ogg", empty.data(), empty.size(), error);
    ASSERT_TRUE(broken) << "its headers are whole: " << error;
    EXPECT_FLOAT_EQ(broken->Length(), 2.0f);
    // The right-hand side is the expected result: false on the device, true when silent.
    EXPECT_EQ(static_cast<bool>(mixer->Play(broken, 1, false, false)), mixer->Silent())
        << "no samples to play on a device; the silent mixer keeps time by the headers";
    // The refused play must not disturb a voice that is already sounding.
    EXPECT_TRUE(mixer->IsPlaying(playing));
}

INSTANTIATE_TEST_SUITE_P(Audio, MixerTest, ::testing::Values(false, true), ModeName);

}  // namespace
}  // namespace eng::test
