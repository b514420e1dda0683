/*
 * Plays one music channel and a set of effect channels through SDL_mixer. open starts the device
 * and reads back the format it got, which all conversions then aim at; close takes everything down
 * again. Effects and most music play a chunk from chunkFor, which converts a clip once per pitch
 * step and keeps the result, while packed music that fits the device is unpacked as it plays by
 * fillMusic. mGiven holds the chunk last given to each channel: it protects that chunk from being
 * dropped and tells whether the channel still plays it.
 */
#include "platform/sdl/SdlAudioDevice.h"

#include "platform/core/Log.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <span>
#include <string>

namespace engine {

namespace {

constexpr int OUTPUT_RATE = 44100;
// Every sound of the game is mono: played on one channel, it needs no copy per channel, and SDL spreads the mix
// over the speakers.
constexpr int OUTPUT_CHANNELS = 1;
// About 23 ms of sound per buffer: short enough for a tap to sound at once.
constexpr int BUFFER_SAMPLES = 1024;
// A device nobody hears (SDL's dummy driver: tests and benchmarks) takes short buffers:
// closing it waits for its thread to sleep through the buffer, which would hold up every quit.
constexpr int UNHEARD_BUFFER_SAMPLES = 256;

bool unheard()
{
    // SDL has no current driver until the audio subsystem is up, so open() asks only after
    // SDL_InitSubSystem.
    const char* driver = SDL_GetCurrentAudioDriver();
    return driver && std::strcmp(driver, "dummy") == 0;
}

// A packed clip's samples, unpacked into pRoom for the time they are needed, so that the clip does not keep them.
const std::vector<std::int16_t>& samplesOf(const AudioClip& pClip, std::vector<std::int16_t>& pRoom)
{
    // The result refers to pRoom or to the clip's own samples, so both must outlive its use.
    if (const PackedSamples* packed = pClip.packed()) {
        pRoom = packed->unpacked();
        return pRoom;
    }
    return pClip.samples();
}

int mixVolume(float pVolume)
{
    // Anything not finite counts as silence, infinity included. With SDL_mixer's maximum of 128, a
    // volume of 0.5 gives 64.
    return static_cast<int>(std::lround(std::clamp(std::isfinite(pVolume) ? pVolume : 0.f, 0.f, 1.f) * MIX_MAX_VOLUME));
}

}  // namespace

SdlAudioDevice::~SdlAudioDevice()
{
    close();
}

bool SdlAudioDevice::open()
{
    // Opening again starts from a closed device, so chunks made for the former format are gone.
    close();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::warning(std::string("no sound, the game goes on silent: ") + SDL_GetError());
        return false;
    }
    if (Mix_OpenAudio(OUTPUT_RATE, AUDIO_S16SYS, OUTPUT_CHANNELS,
                      unheard() ? UNHEARD_BUFFER_SAMPLES : BUFFER_SAMPLES) != 0) {
        Log::warning(std::string("no sound, the game goes on silent: ") + Mix_GetError());
        // Balances the init above here, because close() returns at once while mOpen is false.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // One channel more than the effects need, for the music.
    Mix_AllocateChannels(EFFECT_CHANNELS + 1);
    // The device may settle on another rate or channel count than the one asked for, so the real
    // values are read back.
    Mix_QuerySpec(&mFrequency, &mFormat, &mChannels);
    // 1024 samples on one channel at 16 bits take 2048 bytes. The chunk made below points into
    // this buffer without copying it, so the buffer must not be resized while the chunk lives.
    mSilence.assign(static_cast<std::size_t>(BUFFER_SAMPLES) * static_cast<std::size_t>(std::max(1, mChannels)) *
                        static_cast<std::size_t>(SDL_AUDIO_BITSIZE(mFormat) / 8),
                    0);
    mSilentChunk = Mix_QuickLoad_RAW(mSilence.data(), static_cast<Uint32>(mSilence.size()));
    mOpen = true;
    return true;
}

void SdlAudioDevice::close()
{
    if (!mOpen) {
        return;
    }
    haltMusic();
    // -1 means every channel. Nothing may still be reading when the chunks and their bytes are
    // freed below, and the chunks have to go before the mixer closes.
    Mix_HaltChannel(-1);
    for (auto& [key, converted] : mConverted) {
        Mix_FreeChunk(converted.chunk);
    }
    mConverted.clear();
    if (mSilentChunk) {
        Mix_FreeChunk(mSilentChunk);
        mSilentChunk = nullptr;
    }
    mGiven.fill(nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    mOpen = false;
}

Mix_Chunk* SdlAudioDevice::chunkFor(const AudioClipRef& pClip, float pPitch)
{
    // Rounding to whole steps lets nearly equal pitches share one conversion. The floor of 1 keeps
    // a zero or negative pitch from giving a rate of nothing.
    const int step = std::max(1, static_cast<int>(std::lround(pPitch / PITCH_STEP)));
    const Key key{pClip->id(), step};
    if (const auto found = mConverted.find(key); found != mConverted.end()) {
        return found->second.chunk;
    }
    // Room is made before the new entry goes in; what stays are the entries whose chunk is in
    // mGiven.
    if (mConverted.size() >= MAX_CONVERTED) {
        forgetIdleConversions();
    }
    // Read as if recorded faster or slower, the same samples play higher or lower: the resampling is the pitch.
    const int sourceRate = std::max(1, static_cast<int>(std::lround(pClip->sampleRate() * step * PITCH_STEP)));
    // A 44100 Hz clip at pitch 2 is taken as 88200 Hz: on a 44100 Hz device it comes out with half
    // the samples, an octave higher and half as long.
    Converted converted;
    converted.clip = pClip;
    const std::uint8_t* playing = nullptr;
    std::size_t playingBytes = 0;
    if (copiesAsItIs(*pClip, sourceRate) && mChannels == 1 && !pClip->packed()) {
        // Already in the device's format: the mixer reads the clip's own samples, which the entry keeps alive.
        playing = reinterpret_cast<const std::uint8_t*>(pClip->samples().data());
        playingBytes = pClip->samples().size() * sizeof(std::int16_t);
    } else if (copiesAsItIs(*pClip, sourceRate)) {
        std::vector<std::int16_t> unpacked;
        const auto& samples = samplesOf(*pClip, unpacked);
        const auto channels = static_cast<std::size_t>(mChannels);
        // Each mono sample is written once per channel: on a stereo device the sample 7 becomes 7,
        // 7 and takes four bytes.
        converted.bytes.resize(samples.size() * channels * sizeof(std::int16_t));
        std::uint8_t* out = converted.bytes.data();
        for (const std::int16_t sample : samples) {
            for (std::size_t channel = 0; channel < channels; ++channel, out += sizeof sample) {
                std::memcpy(out, &sample, sizeof sample);
            }
        }
    } else if (!convert(*pClip, sourceRate, converted.bytes)) {
        Log::warning("cannot play the sound " + pClip->name() + ": " + SDL_GetError());
        // A failure is not kept, so the next request for this clip tries, and warns, again.
        return nullptr;
    }
    if (!playing) {
        playing = converted.bytes.data();
        playingBytes = converted.bytes.size();
    }
    // The mixer only reads the sound it is given.
    converted.chunk = Mix_QuickLoad_RAW(const_cast<std::uint8_t*>(playing), static_cast<Uint32>(playingBytes));
    if (!converted.chunk) {
        Log::warning("cannot play the sound " + pClip->name() + ": " + Mix_GetError());
        return nullptr;
    }
    // Moving the entry leaves its byte buffer at the same address, so the chunk's pointer into it
    // stays good; a copy would not.
    return mConverted.emplace(key, std::move(converted)).first->second.chunk;
}

// True when neither pitch, rate nor sample format needs converting. The channel count may still
// differ from the clip's one, so callers repeat the samples themselves.
bool SdlAudioDevice::copiesAsItIs(const AudioClip& pClip, int pSourceRate) const
{
    return pSourceRate == mFrequency && pClip.sampleRate() == mFrequency && mFormat == AUDIO_S16SYS && mChannels > 0;
}

bool SdlAudioDevice::convert(const AudioClip& pClip, int pSourceRate, std::vector<std::uint8_t>& pBytes) const
{
    // Streamed through in pieces, so that no more than the converted sound is ever held: a whole-clip converter
    // wants room for its widest step, several times the result.
    SDL_AudioStream* stream =
        SDL_NewAudioStream(AUDIO_S16SYS, 1, pSourceRate, mFormat, static_cast<Uint8>(mChannels), mFrequency);
    if (!stream) {
        return false;
    }
    std::vector<std::int16_t> unpacked;
    const auto& samples = samplesOf(pClip, unpacked);
    const auto frameBytes = static_cast<std::size_t>(SDL_AUDIO_BITSIZE(mFormat) / 8 * mChannels);
    // An estimate that spares regrowing: 22050 samples going from 22050 to 44100 Hz reserve 44101
    // frames, or 88202 bytes in 16-bit mono.
    pBytes.reserve(static_cast<std::size_t>(static_cast<double>(samples.size()) * mFrequency / pSourceRate + 1) *
                   frameBytes);
    // Grows the result by what the stream has ready, then trims it to what was really read; an
    // error reads as zero bytes and leaves the earlier ones in place.
    const auto drain = [&] {
        const auto available = static_cast<std::size_t>(std::max(0, SDL_AudioStreamAvailable(stream)));
        const std::size_t at = pBytes.size();
        pBytes.resize(at + available);
        const int got = available > 0 ? SDL_AudioStreamGet(stream, pBytes.data() + at, static_cast<int>(available)) : 0;
        pBytes.resize(at + static_cast<std::size_t>(std::max(0, got)));
    };
    constexpr std::size_t PIECE = 16384;
    bool fed = true;
    // A clip of 40000 samples goes in as 16384, 16384 and 7232. A failed put ends the loop.
    for (std::size_t at = 0; fed && at < samples.size(); at += PIECE) {
        const std::size_t count = std::min(PIECE, samples.size() - at);
        fed = SDL_AudioStreamPut(stream, samples.data() + at, static_cast<int>(count * sizeof(std::int16_t))) == 0;
        drain();
    }
    // The resampler holds back some samples until it is flushed; without this and the drain after
    // it the sound would lose its end.
    fed = fed && SDL_AudioStreamFlush(stream) == 0;
    drain();
    SDL_FreeAudioStream(stream);
    return fed;
}

std::size_t SdlAudioDevice::convertedBytes() const
{
    std::size_t bytes = 0;
    for (const auto& [key, converted] : mConverted) {
        // Entries that play the clip's own samples have no bytes here and count as zero.
        bytes += converted.bytes.capacity();
    }
    return bytes;
}

void SdlAudioDevice::forgetIdleConversions()
{
    std::erase_if(mConverted, [this](auto& pEntry) {
        // Busy means last given to a channel, even if the sound has since run out. Freeing a chunk
        // that is still sounding would cut it off.
        const bool busy = std::any_of(mGiven.begin(), mGiven.end(),
                                      [&](const Mix_Chunk* pGiven) { return pGiven == pEntry.second.chunk; });
        if (busy) {
            return false;
        }
        Mix_FreeChunk(pEntry.second.chunk);
        return true;
    });
}

bool SdlAudioDevice::plays(int pChannel) const
{
    // The channel must be in range, which callers see to. Mix_Playing is also true for a paused
    // channel, so the music queries ask Mix_Paused as well.
    return mOpen && mGiven[static_cast<std::size_t>(pChannel)] && Mix_Playing(pChannel) &&
           Mix_GetChunk(pChannel) == mGiven[static_cast<std::size_t>(pChannel)];
}

void SdlAudioDevice::playMusic(const AudioClipRef& pClip, bool pLoop)
{
    // A null clip leaves the current music playing.
    if (!mOpen || !pClip) {
        return;
    }
    // Must come before mStream is replaced below, since the mixer may still be calling the old
    // stream.
    haltMusic();
    Mix_Chunk* chunk = nullptr;
    if (pClip->packed() && copiesAsItIs(*pClip, pClip->sampleRate()) && mSilentChunk) {
        // Unpacked as it plays: the music channel loops silence that the stream writes its samples over.
        mStream = std::make_unique<Stream>(pClip, pLoop, mChannels);
        // SDL_mixer drops a channel's effects when its sound ends, so the effect is registered
        // after the halt and before the play. Zero means it failed, and the music then falls back
        // to a whole converted chunk.
        if (Mix_RegisterEffect(MUSIC_CHANNEL, &SdlAudioDevice::fillMusic, nullptr, mStream.get()) != 0) {
            chunk = mSilentChunk;
            // The silence has to loop even for music played once, as it only keeps the channel
            // running; the stream itself marks the end.
            pLoop = true;
        } else {
            mStream.reset();
        }
    }
    if (!chunk) {
        chunk = chunkFor(pClip, 1);
    }
    mGiven[MUSIC_CHANNEL] = chunk;
    // -1 repeats without end and 0 plays once. Without a chunk nothing starts, and mGiven already
    // says so.
    if (chunk && Mix_PlayChannel(MUSIC_CHANNEL, chunk, pLoop ? -1 : 0) < 0) {
        Log::warning("cannot play the music " + pClip->name() + ": " + Mix_GetError());
        mGiven[MUSIC_CHANNEL] = nullptr;
    }
}

void SdlAudioDevice::pauseMusic()
{
    if (mOpen) {
        Mix_Pause(MUSIC_CHANNEL);
    }
}

void SdlAudioDevice::resumeMusic()
{
    if (mOpen) {
        Mix_Resume(MUSIC_CHANNEL);
    }
}

void SdlAudioDevice::stopMusic()
{
    if (mOpen) {
        haltMusic();
        // With the entry cleared, the music's conversion may be dropped when room is needed.
        mGiven[MUSIC_CHANNEL] = nullptr;
    }
}

// Leaves mGiven as it is; callers clear or replace it afterwards.
void SdlAudioDevice::haltMusic()
{
    Mix_HaltChannel(MUSIC_CHANNEL);
    // Halted, the channel no longer calls the stream: it can go.
    Mix_UnregisterAllEffects(MUSIC_CHANNEL);
    mStream.reset();
}

// The clip must be a packed one. The reader is built from the member clip, as the parameter has
// been moved from by then, so clip has to be declared before reader.
SdlAudioDevice::Stream::Stream(AudioClipRef pClip, bool pLoop, int pChannels)
    : clip(std::move(pClip)), reader(*clip->packed()), loop(pLoop), channels(std::max(1, pChannels))
{
}

// The mixer calls this on its audio thread for each stretch of the music channel. Writing 16-bit
// samples is right because playMusic streams only when copiesAsItIs holds. In stereo, 4096 bytes
// are 1024 frames.
void SdlAudioDevice::fillMusic(int /*pChannel*/, void* pStream, int pBytes, void* pData)
{
    Stream& stream = *static_cast<Stream*>(pData);
    auto* out = static_cast<std::int16_t*>(pStream);
    const auto channels = static_cast<std::size_t>(stream.channels);
    const std::size_t frames = static_cast<std::size_t>(std::max(0, pBytes)) / sizeof(std::int16_t) / channels;
    // A stretch longer than this takes several turns of the loop.
    std::array<std::int16_t, BUFFER_SAMPLES> run{};
    std::size_t done = 0;
    while (done < frames) {
        const std::size_t got = stream.reader.read(std::span(run.data(), std::min(run.size(), frames - done)));
        for (std::size_t i = 0; i < got; ++i) {
            std::fill_n(out + (done + i) * channels, channels, run[i]);
        }
        done += got;
        if (stream.reader.finished()) {
            // An empty clip stops here even when looping, since restarting it would never fill the
            // buffer. With 300 of 1024 frames written, the other 724 become silence.
            if (!stream.loop || stream.clip->length() == 0) {
                std::fill(out + done * channels, out + frames * channels, std::int16_t{0});
                stream.ended = true;
                return;
            }
            // Restarting within the same buffer lets the loop join without a gap.
            stream.reader.restart();
        }
    }
}

void SdlAudioDevice::setMusicVolume(float pVolume)
{
    if (mOpen) {
        Mix_Volume(MUSIC_CHANNEL, mixVolume(pVolume));
    }
}

bool SdlAudioDevice::musicPlaying() const
{
    // Once a stream has ended its channel still loops silence, so the channel alone would go on
    // reporting music.
    return plays(MUSIC_CHANNEL) && !Mix_Paused(MUSIC_CHANNEL) && !(mStream && mStream->ended);
}

bool SdlAudioDevice::musicPaused() const
{
    return plays(MUSIC_CHANNEL) && Mix_Paused(MUSIC_CHANNEL) && !(mStream && mStream->ended);
}

void SdlAudioDevice::playEffect(int pChannel, const AudioClipRef& pClip, float pVolume, float pPitch)
{
    if (!mOpen || !pClip || pChannel < 0 || pChannel >= EFFECT_CHANNELS) {
        return;
    }
    // This channel's former chunk is still in mGiven during the call, so making room in the cache
    // cannot free it while it may be sounding.
    Mix_Chunk* chunk = chunkFor(pClip, pPitch);
    mGiven[static_cast<std::size_t>(pChannel)] = chunk;
    if (!chunk) {
        return;
    }
    // Set before the start, so the effect does not begin at the volume of the channel's last one.
    Mix_Volume(pChannel, mixVolume(pVolume));
    if (Mix_PlayChannel(pChannel, chunk, 0) < 0) {
        mGiven[static_cast<std::size_t>(pChannel)] = nullptr;
    }
}

void SdlAudioDevice::setEffectVolume(int pChannel, float pVolume)
{
    if (mOpen && pChannel >= 0 && pChannel < EFFECT_CHANNELS) {
        Mix_Volume(pChannel, mixVolume(pVolume));
    }
}

void SdlAudioDevice::stopEffect(int pChannel)
{
    if (mOpen && pChannel >= 0 && pChannel < EFFECT_CHANNELS) {
        Mix_HaltChannel(pChannel);
        // Lets the effect's conversion be dropped once the cache is full.
        mGiven[static_cast<std::size_t>(pChannel)] = nullptr;
    }
}

bool SdlAudioDevice::effectPlaying(int pChannel) const
{
    return pChannel >= 0 && pChannel < EFFECT_CHANNELS && plays(pChannel);
}

}  // namespace engine
