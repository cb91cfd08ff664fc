#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/System.h"

namespace engine {

class AudioSource;
class World;

// The mixer and the sound device. Until a device is opened the game runs silent, and otherwise just the same.
class Audio : public System {
public:
    static constexpr int kMixRate = 44100;

    explicit Audio(World& world);
    ~Audio() override;

    // Stays silent when the machine has no device.
    void OpenDevice();
    // A device that mixes only when asked to, so that a test can measure what would be heard.
    void OpenLoopback();
    // The next stretch of the loopback's mix, as stereo samples.
    std::vector<float> Mix(float seconds);

    // Levels are named by the sources that play under them, and start at 0 dB. The output is limited, so that a level
    // above 0 dB does not clip.
    void SetLevel(const std::string& name, float decibels) { levels_[name] = decibels; }
    float Level(const std::string& name) const;

    void OnPhase(Phase phase) override;

private:
    friend class AudioSource;
    class Device;
    class Voice;

    void Begin(AudioSource& source);
    void End(const AudioSource& source);

    World& world_;
    std::map<std::string, float> levels_;
    std::unique_ptr<Device> device_;
    std::vector<std::unique_ptr<Voice>> voices_;
};

}  // namespace engine
