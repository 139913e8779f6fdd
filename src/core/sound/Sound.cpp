/*
 * Puts the two switches in front of the sound manager: Play and PlayBGM are dropped while theirs
 * is off, whereas stops, queries and volume changes pass regardless. The switches live in memory
 * after their first read, so each setter updates both that copy and the store.
 */
#include "core/sound/Sound.h"

#include "core/sound/SoundManager.h"
#include "core/sound/SoundSwitch.h"
#include "services/diagnostics/Debugger.h"

namespace {

struct Switches {
    bool enableSFX = kEffectsSwitch.Read();
    bool enableBGM = kMusicSwitch.Read();
};

Switches& Current() {
    // Reads the store once, on the first call; after that only the setters below change this copy.
    static Switches switches;
    return switches;
}

SoundManager& ManagerFor(const std::string& operation) {
    SoundManager& manager = SoundManager::Instance();
    Debugger::Assert(!manager.Owner().IsDoomed(), "SoundManager : " + operation + " - SoundManager Instance is null");
    return manager;
}

}  // namespace

bool Sound::EnableSFX() {
    return Current().enableSFX;
}

void Sound::SetEnableSFX(bool enable) {
    Current().enableSFX = enable;
    kEffectsSwitch.Save(enable);
}

bool Sound::EnableBGM() {
    return Current().enableBGM;
}

void Sound::SetEnableBGM(bool enable) {
    Current().enableBGM = enable;
    // Switching on does not bring the music back; it stays silent until the next PlayBGM.
    if (!enable) StopBGM();
    kMusicSwitch.Save(enable);
}

void Sound::Play(const std::string& soundName, float volume, float pitch, bool loop) {
    // Fetched before the switch is tested, so a doomed manager trips the assertion even while
    // effects are off.
    SoundManager& manager = ManagerFor("Play");
    if (EnableSFX()) manager.Play(soundName, volume, pitch, loop);
}

void Sound::PlayBGM(const std::string& soundName, float volume, int channel, bool loop, bool useFade) {
    SoundManager& manager = ManagerFor("PlayBGM");
    if (EnableBGM()) manager.PlayBGM(soundName, volume, channel, loop, useFade);
}

void Sound::StopBGM() {
    ManagerFor("StopBGM").StopBGM();
}

void Sound::StopByName(const std::string& soundName) {
    ManagerFor("StopByName").Stop(soundName);
}

void Sound::Stop(const std::string& soundName) {
    ManagerFor("Stop").Stop(soundName);
}

bool Sound::IsPlaySound(const std::string& soundName) {
    return ManagerFor("IsPlaySound").IsPlaySound(soundName);
}

void Sound::SetVolume(float vol) {
    // Acts on the players' common master volume and so needs no manager.
    AudioPlayer::SetMasterVolume(vol);
}

void Sound::SetBGMVolume(float volume) {
    ManagerFor("SetBGMVolume").SetBGMVolume(volume);
}
