/*
 * Plays the game's effects and tunes and keeps their two volumes, passing the work on to the
 * engine's audio and the key-value store. An enum value serves as the index into a table of file
 * names, so each enum and its table must grow together and in the same order. The volume setters
 * write to the store and to the audio at once, and the constructor loads the stored volumes into
 * the audio, so that both agree from the start.
 */
#include "Core/Singleton.h"

#include "Core/StoredKeys.h"
#include "Engine.h"

using namespace engine;

namespace {

// In the order of SoundTypes.
constexpr std::array effectFiles{
    "sfx_Q8ZT_78_Click.mp3",   "sfx_Q8ZT_48_Noooo.mp3",         "GameOver.ogg",
    "sfx_Q8ZT_01_Vibrate.mp3", "sfx_Q8ZT_15_Snap.mp3",          "sfx_Q8ZT_51_A_Ah.mp3",
    "sfx_Q8ZT_101_UnTap.mp3",  "sfx_Q8ZT_70_Evil_Giggling.mp3", "sfx_Q8ZT_34_Wow.mp3",
    "drubojingle.ogg",         "sfx_Q8ZT_82_Diiiin.mp3",
};

// In the order of BackgroundMusic.
constexpr std::array musicFiles{
    "HOME.ogg",    "Credits_whistle.ogg", "MultiPlayer_rock.ogg", "samba2.ogg", "valzer2.ogg",
    "reggae2.ogg", "rock2.ogg",
};

constexpr float defaultMusicVolume = 0.35f;
constexpr float defaultSoundsVolume = 0.5f;

Audio& audio() {
    return Engine::current().getAudio();
}

} // namespace

void playClick() {
    Singleton::getInstance().playSound(SoundTypes::Click);
}

Singleton::Singleton() : wordTimes(services().store) {
    audio().setMusicVolume(getMusicVolume());
    audio().setEffectsVolume(getSoundsVolume());
}

void Singleton::preloadSounds() const {
    for (const char* file : effectFiles) {
        audio().preloadEffect(file);
    }
}

void Singleton::playSound(SoundTypes sound) const {
    // A sound without a file in the table makes at() throw std::out_of_range.
    audio().playEffect(effectFiles.at(static_cast<std::size_t>(sound)));
}

void Singleton::playBackgroundMusic(BackgroundMusic music) {
    // For five letters, musicForLetters() gives Game5, which is index 4, so valzer2.ogg plays.
    audio().playMusic(musicFiles.at(static_cast<std::size_t>(music)));
    musicPlaying = true;
}

void Singleton::stopMusic() {
    audio().stopMusic();
    musicPlaying = false;
}

float Singleton::getMusicVolume() const {
    return services().store.getFloat(key::musicVolume, defaultMusicVolume);
}

void Singleton::setMusicVolume(float volume) {
    services().store.setFloat(key::musicVolume, volume);
    audio().setMusicVolume(volume);
}

float Singleton::getSoundsVolume() const {
    return services().store.getFloat(key::soundsVolume, defaultSoundsVolume);
}

void Singleton::setSoundsVolume(float volume) {
    services().store.setFloat(key::soundsVolume, volume);
    audio().setEffectsVolume(volume);
}
