/*
 * Passes calls by clip name to the sound engine and holds the player's switches and volumes. Each
 * method reaches the one Service through Started(), whose first call reads the settings and
 * applies the volumes before anything is played. Plays check their switch and pass the held volume
 * along. Setters save and apply a value only when it differs from the held one.
 */
#include "core/sound/TWSoundHelper.h"

#include <utility>

#include "core/sound/SoundSwitch.h"
#include "core/sound/TWSound.h"

namespace {

// One volume with its key in the settings store. The key is kept as a pointer, so it must outlive
// the object, as a string literal does.
struct StoredVolume {
    explicit StoredVolume(const char* key) : key(key), value(Settings().GetFloat(key, 1)) {}

    // Tells whether it was a change.
    bool Set(float volume) {
        // The new value is stored in any case, and the old one comes back for the comparison. A
        // slider that reports the same volume again causes no write.
        if (std::exchange(value, volume) == volume) return false;
        Settings().SetFloat(key, volume);
        Settings().Save();
        return true;
    }

    const char* key;
    float value;
};

// The player's settings and the sound engine, both set up at the first use of the facade.
struct Service {
    // The members below are initialized before this body runs, so the stored volumes and `sound`
    // are ready to use here.
    Service() {
        sound.Initialize();
        sound.SetVolumeSFX(effects.value);
        sound.SetVolumeBGM(music.value);
        AudioPlayer::SetMasterVolume(master.value);
    }

    bool enableSFX = kEffectsSwitch.Read();
    bool enableBGM = kMusicSwitch.Read();
    StoredVolume master{"Sound.volumeMaster"};
    StoredVolume effects{"Sound.volumeSFX"};
    StoredVolume music{"Sound.volumeBGM"};
    TWSound& sound = TWSound::Instance();
};

Service& Started() {
    // Built once, at the first call. Nothing in the constructor may call the facade, since
    // entering this initialization again is undefined behaviour.
    static Service service;
    return service;
}

}  // namespace

void TWSoundHelper::Play(const std::string& clipName, bool loop, float pitch) {
    // Without the held volume the engine's default of 1 would apply.
    if (EnableSFX()) Started().sound.Play(clipName, VolumeSFX(), loop, pitch);
}

void TWSoundHelper::PlayBGM(const std::string& clipName, int channel, bool loop, bool useFade) {
    if (EnableBGM()) Started().sound.PlayBGM(clipName, VolumeBGM(), channel, loop, useFade);
}

void TWSoundHelper::StopBGM(int channel, bool useFade, float fadeTime) {
    // The stopping calls do not look at the switches, which lets SetEnableBGM stop the music after
    // it has turned its switch off.
    Started().sound.StopBGM(channel, useFade, fadeTime);
}

void TWSoundHelper::StopBGMAll(bool useFade) {
    Started().sound.StopBGMAll(useFade);
}

void TWSoundHelper::Stop(const std::string& clipName) {
    Started().sound.Stop(clipName);
}

void TWSoundHelper::StopAll() {
    Started().sound.StopAll();
}

bool TWSoundHelper::IsPlaying(const std::string& clipName) {
    return Started().sound.IsPlaying(clipName);
}

void TWSoundHelper::SetMaxChannelForClip(const std::string& clipName, int maxChn) {
    Started().sound.SetMaxChannelForClip(clipName, maxChn);
}

bool TWSoundHelper::EnableSFX() {
    return Started().enableSFX;
}

void TWSoundHelper::SetEnableSFX(bool enable) {
    if (std::exchange(Started().enableSFX, enable) != enable) kEffectsSwitch.Save(enable);
}

bool TWSoundHelper::EnableBGM() {
    return Started().enableBGM;
}

void TWSoundHelper::SetEnableBGM(bool enable) {
    // Leaving early keeps a repeated switch-off from stopping the music a second time, perhaps in
    // the middle of its fade.
    if (std::exchange(Started().enableBGM, enable) == enable) return;
    kMusicSwitch.Save(enable);
    if (!enable) StopBGMAll();
}

float TWSoundHelper::VolumeMaster() {
    return Started().master.value;
}

void TWSoundHelper::SetVolumeMaster(float volume) {
    // This volume belongs to AudioPlayer as a whole, so it does not go through the sound engine as
    // the other two do.
    if (Started().master.Set(volume)) AudioPlayer::SetMasterVolume(volume);
}

float TWSoundHelper::VolumeSFX() {
    return Started().effects.value;
}

void TWSoundHelper::SetVolumeSFX(float volume) {
    if (Started().effects.Set(volume)) Started().sound.SetVolumeSFX(volume);
}

float TWSoundHelper::VolumeBGM() {
    return Started().music.value;
}

void TWSoundHelper::SetVolumeBGM(float volume) {
    if (Started().music.Set(volume)) Started().sound.SetVolumeBGM(volume);
}
