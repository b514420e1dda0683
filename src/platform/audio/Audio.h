#pragma once
// The sound device the game plays through: the backend's, or one that plays nothing until a backend sets its own.

namespace engine {

class AudioDevice;

class Audio {
public:
    static AudioDevice& device();
    // nullptr goes back to playing nothing. The device must outlive its use here.
    static void setDevice(AudioDevice* pDevice);
    static bool hasDevice();
};

}  // namespace engine
