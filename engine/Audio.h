#pragma once

#include <memory>
#include <string>

namespace engine {

// One looped piece of music and any number of effects, named by their asset files. Volumes run from 0 to 1.
class Audio {
public:
    virtual ~Audio() = default;

    // Decodes it now, so that playing it for the first time does not cost a frame.
    virtual void preloadEffect(const std::string& file) = 0;
    virtual void playEffect(const std::string& file) = 0;
    // Replaces what is playing, and starts from the beginning.
    virtual void playMusic(const std::string& file) = 0;
    virtual void stopMusic() = 0;
    virtual void setMusicVolume(float volume) = 0;
    virtual void setEffectsVolume(float volume) = 0;
    virtual void setPaused(bool paused) = 0;
};

// The machine's sound device. Without one it stays silent.
std::unique_ptr<Audio> makeAudio();

} // namespace engine
