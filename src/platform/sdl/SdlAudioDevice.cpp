#include "platform/sdl/SdlAudioDevice.h"

#include "platform/core/Log.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {

namespace {

constexpr int OUTPUT_RATE = 44100;
constexpr int OUTPUT_CHANNELS = 2;
// About 23 ms of sound per buffer: short enough for a tap to sound at once.
constexpr int BUFFER_SAMPLES = 1024;

int mixVolume(float pVolume)
{
    return static_cast<int>(std::lround(std::clamp(std::isfinite(pVolume) ? pVolume : 0.f, 0.f, 1.f) * MIX_MAX_VOLUME));
}

}  // namespace

SdlAudioDevice::~SdlAudioDevice()
{
    close();
}

bool SdlAudioDevice::open()
{
    close();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::warning(std::string("no sound, the game goes on silent: ") + SDL_GetError());
        return false;
    }
    if (Mix_OpenAudio(OUTPUT_RATE, AUDIO_S16SYS, OUTPUT_CHANNELS, BUFFER_SAMPLES) != 0) {
        Log::warning(std::string("no sound, the game goes on silent: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(EFFECT_CHANNELS + 1);
    Mix_QuerySpec(&mFrequency, &mFormat, &mChannels);
    mOpen = true;
    return true;
}

void SdlAudioDevice::close()
{
    if (!mOpen) {
        return;
    }
    Mix_HaltChannel(-1);
    for (auto& [key, converted] : mConverted) {
        Mix_FreeChunk(converted.chunk);
    }
    mConverted.clear();
    mGiven.fill(nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    mOpen = false;
}

Mix_Chunk* SdlAudioDevice::chunkFor(const AudioClipRef& pClip, float pPitch)
{
    const int step = std::max(1, static_cast<int>(std::lround(pPitch / PITCH_STEP)));
    const Key key{pClip->id(), step};
    if (const auto found = mConverted.find(key); found != mConverted.end()) {
        return found->second.chunk;
    }
    if (mConverted.size() >= MAX_CONVERTED) {
        forgetIdleConversions();
    }
    // Read as if recorded faster or slower, the same samples play higher or lower: the resampling is the pitch.
    const int sourceRate = std::max(1, static_cast<int>(std::lround(pClip->sampleRate() * step * PITCH_STEP)));
    // Streamed through in pieces, so that no more than the converted sound is ever held: a whole-clip converter
    // wants room for its widest step, several times the result.
    SDL_AudioStream* stream =
        SDL_NewAudioStream(AUDIO_S16SYS, 1, sourceRate, mFormat, static_cast<Uint8>(mChannels), mFrequency);
    if (!stream) {
        Log::warning("cannot play the sound " + pClip->name() + ": " + SDL_GetError());
        return nullptr;
    }
    const auto& samples = pClip->samples();
    Converted converted;
    converted.clip = pClip;
    const auto frameBytes = static_cast<std::size_t>(SDL_AUDIO_BITSIZE(mFormat) / 8 * mChannels);
    converted.bytes.reserve(
        static_cast<std::size_t>(static_cast<double>(samples.size()) * mFrequency / sourceRate + 1) * frameBytes);
    const auto drain = [&] {
        const auto available = static_cast<std::size_t>(std::max(0, SDL_AudioStreamAvailable(stream)));
        const std::size_t at = converted.bytes.size();
        converted.bytes.resize(at + available);
        const int got =
            available > 0 ? SDL_AudioStreamGet(stream, converted.bytes.data() + at, static_cast<int>(available)) : 0;
        converted.bytes.resize(at + static_cast<std::size_t>(std::max(0, got)));
    };
    constexpr std::size_t PIECE = 16384;
    bool fed = true;
    for (std::size_t at = 0; fed && at < samples.size(); at += PIECE) {
        const std::size_t count = std::min(PIECE, samples.size() - at);
        fed = SDL_AudioStreamPut(stream, samples.data() + at, static_cast<int>(count * sizeof(std::int16_t))) == 0;
        drain();
    }
    fed = fed && SDL_AudioStreamFlush(stream) == 0;
    drain();
    SDL_FreeAudioStream(stream);
    if (!fed) {
        Log::warning("cannot play the sound " + pClip->name() + ": " + SDL_GetError());
        return nullptr;
    }
    converted.chunk = Mix_QuickLoad_RAW(converted.bytes.data(), static_cast<Uint32>(converted.bytes.size()));
    if (!converted.chunk) {
        Log::warning("cannot play the sound " + pClip->name() + ": " + Mix_GetError());
        return nullptr;
    }
    return mConverted.emplace(key, std::move(converted)).first->second.chunk;
}

std::size_t SdlAudioDevice::convertedBytes() const
{
    std::size_t bytes = 0;
    for (const auto& [key, converted] : mConverted) {
        bytes += converted.bytes.capacity();
    }
    return bytes;
}

void SdlAudioDevice::forgetIdleConversions()
{
    std::erase_if(mConverted, [this](auto& pEntry) {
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
    return mOpen && mGiven[static_cast<std::size_t>(pChannel)] && Mix_Playing(pChannel) &&
           Mix_GetChunk(pChannel) == mGiven[static_cast<std::size_t>(pChannel)];
}

void SdlAudioDevice::playMusic(const AudioClipRef& pClip, bool pLoop)
{
    if (!mOpen || !pClip) {
        return;
    }
    Mix_HaltChannel(MUSIC_CHANNEL);
    Mix_Chunk* chunk = chunkFor(pClip, 1);
    mGiven[MUSIC_CHANNEL] = chunk;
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
        Mix_HaltChannel(MUSIC_CHANNEL);
        mGiven[MUSIC_CHANNEL] = nullptr;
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
    return plays(MUSIC_CHANNEL) && !Mix_Paused(MUSIC_CHANNEL);
}

bool SdlAudioDevice::musicPaused() const
{
    return plays(MUSIC_CHANNEL) && Mix_Paused(MUSIC_CHANNEL);
}

void SdlAudioDevice::playEffect(int pChannel, const AudioClipRef& pClip, float pVolume, float pPitch)
{
    if (!mOpen || !pClip || pChannel < 0 || pChannel >= EFFECT_CHANNELS) {
        return;
    }
    Mix_Chunk* chunk = chunkFor(pClip, pPitch);
    mGiven[static_cast<std::size_t>(pChannel)] = chunk;
    if (!chunk) {
        return;
    }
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
        mGiven[static_cast<std::size_t>(pChannel)] = nullptr;
    }
}

bool SdlAudioDevice::effectPlaying(int pChannel) const
{
    return pChannel >= 0 && pChannel < EFFECT_CHANNELS && plays(pChannel);
}

}  // namespace engine
