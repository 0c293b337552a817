/*
 * Plays effects and music through SDL_mixer. Sounds are found as assets by file name; effects stay
 * loaded for the object's life, while one piece of music is held at a time. If the device cannot
 * be opened, the object still works but stays silent, as loading then yields null and the volume
 * and pause calls do nothing.
 */
#include "Audio.h"

#include "sdl/Sdl.h"
#include "services/Log.h"
#include "services/Services.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace engine {
namespace {

constexpr int sampleRate = 44'100;
constexpr int stereo = 2;
constexpr int samplesPerBuffer = 1024;
constexpr int effectChannels = 16;
constexpr int anyChannel = -1;
constexpr int forEver = -1;

// Clamps first, then scales to the mixer's 0 to 128: 0.5 gives 64, and 1.5 gives 128.
int toMixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

class MixerAudio : public Audio {
public:
    MixerAudio() {
        const sdl::MutedErrorStream muted;
        open = Mix_OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, stereo, samplesPerBuffer) == 0;
        if (open) {
            Mix_AllocateChannels(effectChannels);
        } else {
            logWarning("playing without sound: {}", Mix_GetError());
        }
    }

    ~MixerAudio() override {
        // Members would outlive this body, but sounds have to be freed before the mixer closes.
        music = nullptr;
        effects.clear();
        if (open) {
            Mix_CloseAudio();
        }
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void preloadEffect(const std::string& file) override {
        if (!effects.contains(file)) {
            // A failed load is kept as null, so a broken file is tried and logged once, not at
            // each play.
            effects[file].reset(load(file, [](const char* path) { return Mix_LoadWAV(path); }));
        }
    }

    void playEffect(const std::string& file) override {
        preloadEffect(file);
        if (Mix_Chunk* effect = effects[file].get()) {
            Mix_PlayChannel(anyChannel, effect, 0);
        }
    }

    void playMusic(const std::string& file) override {
        music.reset(load(file, Mix_LoadMUS));
        if (music) {
            Mix_PlayMusic(music.get(), forEver);
        }
    }

    // Freeing the music also halts it.
    void stopMusic() override { music = nullptr; }

    void setMusicVolume(float volume) override {
        if (open) {
            Mix_VolumeMusic(toMixerVolume(volume));
        }
    }

    void setEffectsVolume(float volume) override {
        if (open) {
            Mix_Volume(anyChannel, toMixerVolume(volume));
        }
    }

    void setPaused(bool paused) override {
        if (open && paused) {
            Mix_PauseMusic();
            Mix_Pause(anyChannel);
        } else if (open) {
            Mix_ResumeMusic();
            Mix_Resume(anyChannel);
        }
    }

private:
    template <typename Loader>
    std::invoke_result_t<Loader, const char*> load(const std::string& file, Loader loader) const {
        // Both a missing asset and a closed device end here, before the mixer is asked.
        const auto path = services().files.findAsset(file);
        if (!path || !open) {
            return nullptr;
        }
        auto* sound = loader(path->c_str());
        if (!sound) {
            logError("cannot play {}: {}", file, Mix_GetError());
        }
        return sound;
    }

    bool open = false;
    sdl::Owned<Mix_Music, Mix_FreeMusic> music;
    std::map<std::string, sdl::Owned<Mix_Chunk, Mix_FreeChunk>> effects;
};

} // namespace

std::unique_ptr<Audio> makeAudio() {
    return std::make_unique<MixerAudio>();
}

} // namespace engine
