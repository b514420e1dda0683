#pragma once
// The sounds a scene plays, heard by a silent device that writes down every effect and music it is given. The
// scene's sound manager plays through it; when the scene has none, one is made with a bank of short clips, one
// of its own for each sound, so that a clip tells which sound was played.

#include "game/SoundBank.h"
#include "game/SoundManager.h"
#include "platform/audio/Audio.h"
#include "platform/core/GameObject.h"
#include "platform/headless/SilentAudioDevice.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace fakes {

class SoundLog : public engine::SilentAudioDevice {
public:
    SoundLog()
    {
        engine::Audio::setDevice(this);
        if (!SoundManager::Instance) {
            SoundBank bank;
            for (int id = 0; id < SoundManager::SOUND_COUNT; ++id) {
                bank.effects[static_cast<std::size_t>(id)] = {
                    clip(std::string(SoundManager::toName(static_cast<SoundManager::SOUND_ID>(id))))};
            }
            bank.menu = clip("menu");
            bank.map = clip("map");
            bank.war = clip("war");
            bank.arrival = clip("arrival");
            bank.inGame = {clip("in game")};
            engine::GameObject::create("SoundManager").addComponent<SoundManager>().useBank(bank);
        }
    }
    ~SoundLog() override { engine::Audio::setDevice(nullptr); }
    SoundLog(const SoundLog&) = delete;
    SoundLog& operator=(const SoundLog&) = delete;

    void playEffect(int pChannel, const engine::AudioClipRef& pClip, float pVolume, float pPitch) override
    {
        effects.push_back(pClip);
        SilentAudioDevice::playEffect(pChannel, pClip, pVolume, pPitch);
    }
    void playMusic(const engine::AudioClipRef& pClip, bool pLoop) override
    {
        music.push_back(pClip);
        SilentAudioDevice::playMusic(pClip, pLoop);
    }

    // The rate it says it plays at: 0, any, unless a test plays the part of a real device.
    int sampleRate() const override { return rate; }

    // How many times the sound manager played that sound since the log began.
    long played(SoundManager::SOUND_ID pSound) const
    {
        const engine::AudioClipRef& wanted =
            SoundManager::Instance->soundElements[static_cast<std::size_t>(pSound)].audioClip;
        return wanted ? std::ranges::count(effects, wanted) : 0;
    }
    // The arrival music was started since the log began.
    bool arrivalPlayed() const
    {
        const engine::AudioClipRef& arrival = SoundManager::Instance->musicArrival;
        return arrival && std::ranges::find(music, arrival) != music.end();
    }

    std::vector<engine::AudioClipRef> effects;
    std::vector<engine::AudioClipRef> music;
    int rate = 0;

private:
    static engine::AudioClipRef clip(const std::string& pName)
    {
        return std::make_shared<engine::AudioClip>(pName, 22050, std::vector<std::int16_t>(2205, 1000));
    }
};

}  // namespace fakes
