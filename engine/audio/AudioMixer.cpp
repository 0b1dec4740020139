/*
 * Plays clips on SDL_mixer channels, or only keeps time for them when there is no device. Slot i
 * of voices_ describes channel i, and both grow together. Play takes a free slot, stamps it with a
 * fresh ticket and either starts the channel or leaves it pending while a pause holds it. Later
 * calls resolve their handle through Find, which compares tickets, and then change the slot and
 * bring the channel in line with it. Advance runs once per frame to count down silent voices and
 * to release the clips of finished ones.
 */
#include "engine/audio/AudioMixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <future>
#include <iterator>
#include <utility>

#include "engine/audio/SoundLength.h"
#include "engine/core/Log.h"

namespace eng {

namespace {

// Maps 0..1 to SDL_mixer's 0..128, so 0.5 becomes 64. The clamp matters below zero too, because
// Mix_Volume takes a negative value as a question and changes nothing.
int MixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

bool ReadFile(const std::string& path, std::vector<unsigned char>& out, std::string& error) {
    // SDL's reader also finds packaged assets inside an Android APK.
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) {
        error = path + ": cannot be read (" + SDL_GetError() + ")";
        return false;
    }
    Sint64 size = SDL_RWsize(rw);
    // A size of zero or less gives an empty buffer and counts as read, leaving it to the loader to
    // judge the missing data.
    out.resize(size > 0 ? static_cast<size_t>(size) : 0);
    size_t got = out.empty() ? 0 : SDL_RWread(rw, out.data(), 1, out.size());
    SDL_RWclose(rw);
    if (got != out.size()) {
        error = path + ": read failed";
        return false;
    }
    return true;
}

// Decodes WAV or OGG bytes into the mixer's format and keeps only the sound itself: SDL_mixer
// keeps the converter's buffer, sized for its widest step (mono to stereo through float
// samples: several times the sound itself). nullptr with SDL's error when the bytes do not decode.
Mix_Chunk* Decode(const void* data, std::size_t size) {
    // The final 1 makes SDL_mixer close the reader, also when decoding fails.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(data, static_cast<int>(size)), 1);
    // Only a buffer that the chunk owns may be resized, and an empty one is left alone because
    // shrinking to zero bytes could free it. If the realloc fails, the old buffer is still valid
    // and stays in use.
    if (chunk && chunk->allocated && chunk->alen > 0)
        if (void* tight = SDL_realloc(chunk->abuf, chunk->alen)) chunk->abuf = static_cast<Uint8*>(tight);
    return chunk;
}

// Tells Ogg data by its first four bytes; anything else is decoded at once on the calling thread.
bool Compressed(const unsigned char* bytes, std::size_t size) {
    return size >= 4 && std::memcmp(bytes, "OggS", 4) == 0;
}

}  // namespace

AudioMixer::AudioMixer(const AudioSettings& settings) : music_(true) {
    // The device is tried first because the outcome decides the rest: the music player takes over
    // the same silent flag, and channels are allocated only when a mixer is open.
    silent_ = !Open(settings);
    music_.silent_ = silent_;
    // At least one voice is needed, since FreeChannel grows the list by doubling and zero would
    // stay zero.
    voices_.resize(std::clamp(settings.voices, 1, MaxVoices));
    if (!silent_) Mix_AllocateChannels(static_cast<int>(voices_.size()));
}

bool AudioMixer::Open(const AudioSettings& settings) {
    if (settings.silent) {
        Log::Info("Audio: silent by request");
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("Audio: no sound, the audio device could not start: ") + SDL_GetError());
        return false;
    }
    // The channel count holds (SDL maps it onto the device's own speakers): decoded sounds are
    // kept in the mixer's layout, so a mono mix keeps half the samples of a stereo one.
    if (Mix_OpenAudioDevice(settings.frequency, MIX_DEFAULT_FORMAT, settings.outputChannels,
                            settings.chunkSize, nullptr, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE) != 0) {
        Log::Warning(std::string("Audio: no sound, the mixer could not open: ") + Mix_GetError());
        // Undone here because the destructor skips all device shutdown for a silent mixer.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    // The device may run at another frequency than the one asked for, so the real values are read
    // back. LoadClip divides by them: 16-bit stereo gives 16 / 8 * 2 = 4 bytes per frame.
    Mix_QuerySpec(&frequency, &format, &channels);
    frequency_ = frequency > 0 ? frequency : settings.frequency;
    frameBytes_ = std::max(1, SDL_AUDIO_BITSIZE(format) / 8 * channels);
    // SDL_mixer stores the pause moment (SDL_GetTicks) as the paused flag, so a pause in the
    // very first millisecond after SDL starts its clock would be lost.
    while (SDL_GetTicks() == 0) SDL_Delay(1);
    Log::Info(std::string("Audio: ") + SDL_GetCurrentAudioDriver() + " at " + std::to_string(frequency_) +
              " Hz");
    return true;
}

AudioMixer::~AudioMixer() {
    // The music track and the voices' clips are let go while the mixer is still open, since
    // releasing them can free SDL_mixer data. Closing the device comes last.
    music_.Stop();
    music_.track_.reset();
    voices_.clear();  // frees the clips this mixer kept alive
    if (!silent_) {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

// Takes one of three routes. A silent mixer reads only the length, Ogg data gets its length from
// the headers and its samples from a worker, and anything else is decoded before returning. Errors
// are prefixed with the clip's name.
std::shared_ptr<AudioClip> AudioMixer::LoadClip(std::string name, const void* data, std::size_t size,
                                                std::string& error) {
    auto bytes = static_cast<const unsigned char*>(data);
    if (silent_) {
        auto length = SoundLength::Of(bytes, size, error);
        if (!length) {
            error = name + ": " + error;
            return nullptr;
        }
        return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), nullptr, *length));
    }
    if (Compressed(bytes, size)) {
        // Seconds of work for a long track: decoded beside the main thread (the headers give
        // the length now; a decoding failure is told when the clip is first played).
        auto length = SoundLength::Of(bytes, size, error);
        if (!length) {
            error = name + ": " + error;
            return nullptr;
        }
        // The caller may free its bytes as soon as this returns, so the worker gets its own copy,
        // kept alive by the shared pointer in the lambda.
        auto copy = std::make_shared<std::vector<unsigned char>>(bytes, bytes + size);
        // Without launch::async the library could put the work off until the first get(), and the
        // decoding would then block the thread that plays the clip.
        std::future<Mix_Chunk*> decoding =
            std::async(std::launch::async, [copy] { return Decode(copy->data(), copy->size()); });
        return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), std::move(decoding), *length));
    }
    Mix_Chunk* chunk = Decode(data, size);
    if (!chunk) {
        error = name + ": " + Mix_GetError();
        return nullptr;
    }
    // Whole frames over frames per second: 176400 bytes at 4 bytes per frame are 44100 frames,
    // which is 1 second at 44100 Hz.
    float length = static_cast<float>(chunk->alen / frameBytes_) / static_cast<float>(frequency_);
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), chunk, length));
}

std::shared_ptr<AudioClip> AudioMixer::LoadClipFile(const std::string& path, std::string& error) {
    std::vector<unsigned char> bytes;
    if (!ReadFile(path, bytes, error)) return nullptr;
    return LoadClip(path, bytes.data(), bytes.size(), error);
}

std::shared_ptr<MusicTrack> AudioMixer::LoadMusic(std::string name, const void* data, std::size_t size,
                                                  std::string& error) {
    auto bytes = static_cast<const unsigned char*>(data);
    // SDL_mixer streams music from memory while it plays, so the track keeps its own copy of the
    // bytes, and the reader below points at that copy and not at `data`.
    std::shared_ptr<MusicTrack> track(new MusicTrack(name, std::vector<unsigned char>(bytes, bytes + size)));
    // With a device this is only the fallback for when Mix_MusicDuration has no answer, so a
    // failure here refuses the track only in silent mode.
    auto length = SoundLength::Of(bytes, size, error);
    if (silent_) {
        if (!length) {
            error = name + ": " + error;
            return nullptr;
        }
        track->length_ = *length;
        return track;
    }
    track->music_ = Mix_LoadMUS_RW(SDL_RWFromConstMem(track->bytes_.data(), static_cast<int>(size)), 1);
    if (!track->music_) {
        error = name + ": " + Mix_GetError();
        return nullptr;
    }
    double duration = Mix_MusicDuration(track->music_);
    track->length_ = duration > 0 ? static_cast<float>(duration) : length.value_or(0);
    return track;
}

std::shared_ptr<MusicTrack> AudioMixer::LoadMusicFile(const std::string& path, std::string& error) {
    std::vector<unsigned char> bytes;
    if (!ReadFile(path, bytes, error)) return nullptr;
    return LoadMusic(path, bytes.data(), bytes.size(), error);
}

// Turns a handle into its voice, or nullptr when it is empty, out of range, finished or outdated.
// If channel 3 was handed out with ticket 5 and now carries ticket 9, the old handle no longer
// matches.
const AudioMixer::Voice* AudioMixer::Find(VoiceId id) const {
    if (!id || id.channel < 0 || id.channel >= static_cast<int>(voices_.size())) return nullptr;
    const Voice& v = voices_[id.channel];
    return v.ticket == id.ticket && Active(id.channel) ? &v : nullptr;
}

AudioMixer::Voice* AudioMixer::Find(VoiceId id) { return const_cast<Voice*>(std::as_const(*this).Find(id)); }

// A pending voice counts as active although its channel has not started, otherwise FreeChannel
// would give its slot away. Paused channels count too, because Mix_Playing still reports them.
bool AudioMixer::Active(int channel) const {
    const Voice& v = voices_[channel];
    if (v.ticket == 0) return false;
    if (silent_) return v.loop || v.remaining > 0;
    return v.pending || Mix_Playing(channel) != 0;
}

// Reuses the first idle slot, and doubles the list when all are busy: 32, 64, 128, 256, then -1.
// Growing may move the voices, so references into voices_ must not be held across this call.
int AudioMixer::FreeChannel() {
    for (int ch = 0; ch < static_cast<int>(voices_.size()); ++ch)
        if (!Active(ch)) {
            Release(ch);
            return ch;
        }
    if (static_cast<int>(voices_.size()) >= MaxVoices) return -1;
    int first = static_cast<int>(voices_.size());
    voices_.resize(std::min<size_t>(voices_.size() * 2, MaxVoices));
    if (!silent_) Mix_AllocateChannels(static_cast<int>(voices_.size()));
    return first;
}

VoiceId AudioMixer::Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop, bool ignorePause) {
    if (!clip) return {};
    // Chunk() blocks here if the clip's worker is still decoding.
    if (!silent_ && !clip->Chunk()) {
        Log::Warning("Audio: clip '" + clip->Name() +
                     "' has no samples (loaded without a device, or not decodable)");
        return {};
    }
    int ch = FreeChannel();
    if (ch < 0) {
        Log::Warning("Audio: all " + std::to_string(MaxVoices) + " voices busy, '" + clip->Name() +
                     "' dropped");
        return {};
    }
    Voice& v = voices_[ch];
    v = Voice{};
    v.ticket = nextTicket_++;
    // Ticket 0 marks an empty handle and a free slot, so the counter skips it when it wraps
    // around.
    if (nextTicket_ == 0) nextTicket_ = 1;
    v.clip = std::move(clip);
    v.volume = volume;
    v.loop = loop;
    v.ignorePause = ignorePause;
    v.remaining = v.clip->Length();
    if (silent_) {
        if (!loop && v.remaining <= 0) v.remaining = 1e-6;  // an empty clip still plays for one frame
    } else if (Held(v)) {
        // A held voice is not started at all, so no moment of it is heard; ApplyHold starts it
        // once nothing holds it any more.
        v.pending = true;
    } else {
        Start(ch);
        if (!Mix_Playing(ch)) {  // the device refused it
            Release(ch);
            return {};
        }
    }
    return {ch, v.ticket};
}

void AudioMixer::Start(int ch) {
    Voice& v = voices_[ch];
    v.pending = false;
    // Set before playing, since the channel still has the volume of the sound that used it last.
    ApplyVolume(ch);
    if (Mix_PlayChannel(ch, v.clip->Chunk(), v.loop ? -1 : 0) < 0)
        Log::Warning("Audio: '" + v.clip->Name() + "' could not play: " + Mix_GetError());
}

void AudioMixer::Release(int ch) {
    Voice& v = voices_[ch];
    // A pending voice never reached its channel, so there is nothing to halt. For others the halt
    // must come before the slot is cleared, because clearing may free the samples being mixed.
    if (v.ticket != 0 && !silent_ && !v.pending) Mix_HaltChannel(ch);
    v = Voice{};
}

void AudioMixer::Stop(VoiceId id) {
    if (Find(id)) Release(id.channel);
}

bool AudioMixer::IsPlaying(VoiceId id) const {
    const Voice* v = Find(id);
    // A live voice is either playing or paused, depending on Held; a dead handle is neither.
    return v && !Held(*v);
}

bool AudioMixer::IsPaused(VoiceId id) const {
    const Voice* v = Find(id);
    return v && Held(*v);
}

void AudioMixer::ApplyVolume(int ch) {
    if (!silent_) Mix_Volume(ch, MixVolume(voices_[ch].volume * volume_));
}

// Compares what the voice should do with what its channel does and closes the gap, so repeated
// calls do no harm. Held joins the voice's own pause with the global one: a voice paused by itself
// stays paused when the global pause ends.
void AudioMixer::ApplyHold(int ch) {
    if (silent_ || !Active(ch)) return;
    Voice& v = voices_[ch];
    if (Held(v)) {
        if (!v.pending && !Mix_Paused(ch)) Mix_Pause(ch);
    } else if (v.pending) {
        Start(ch);
    } else if (Mix_Paused(ch)) {
        Mix_Resume(ch);
    }
}

void AudioMixer::SetVoiceVolume(VoiceId id, float volume) {
    if (Voice* v = Find(id)) {
        v->volume = volume;
        ApplyVolume(id.channel);
    }
}

void AudioMixer::SetVoicePaused(VoiceId id, bool paused) {
    if (Voice* v = Find(id)) {
        v->selfPaused = paused;
        ApplyHold(id.channel);
    }
}

void AudioMixer::SetIgnorePause(VoiceId id, bool ignore) {
    if (Voice* v = Find(id)) {
        v->ignorePause = ignore;
        ApplyHold(id.channel);
    }
}

void AudioMixer::SetPaused(bool paused) {
    if (paused_ == paused) return;
    // Must be set before the loop, because Held reads it for each voice.
    paused_ = paused;
    // Mix_Pause(-1) would also hold the voices that ignore the pause: go channel by channel.
    for (int ch = 0; ch < static_cast<int>(voices_.size()); ++ch) ApplyHold(ch);
    music_.Listener(paused_, volume_);
}

void AudioMixer::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    // Each voice keeps its own volume and the global one is multiplied in, so 0.5 under a global
    // 0.5 plays at 0.25, or 32 of 128. Free slots are skipped, as Start sets the volume anyway.
    for (int ch = 0; ch < static_cast<int>(voices_.size()); ++ch)
        if (voices_[ch].ticket != 0) ApplyVolume(ch);
    music_.Listener(paused_, volume_);
}

void AudioMixer::Advance(float realSeconds) {
    for (int ch = 0; ch < static_cast<int>(voices_.size()); ++ch) {
        Voice& v = voices_[ch];
        if (v.ticket == 0) continue;
        // Counted down before the check below, so a voice with 0.01 s left ends within a 0.016 s
        // frame. Held and looping voices lose no time.
        if (silent_ && !v.loop && !Held(v)) v.remaining -= realSeconds;
        if (!Active(ch)) v = Voice{};  // finished: let the clip go
    }
    music_.Advance(realSeconds);
}

// Voices held by a pause are included, since they still occupy their channel.
int AudioMixer::ActiveVoices() const {
    int n = 0;
    for (int ch = 0; ch < static_cast<int>(voices_.size()); ++ch) n += Active(ch);
    return n;
}

}  // namespace eng
