// Sound cues.
#include "framework/media/resource_manager.h"
#include "framework/media/sound_player.h"
#include "game/app/app_data.h"
#include "game/app/main.h"
#include "game/app/my_config.h"
#include "game/app/sound_lists.h"
#include "game/state/user_data.h"

namespace brix::game {
namespace {

// Null for an index outside the list.
Ref<SoundBase> FindSound(const Ref<ResourceManager>& package, int index) {
    return index >= 0 && index < package->sound.Length() ? package->sound[index] : nullptr;
}

bool IsPlaying(const Ref<SoundBase>& sound) {
    return sound->GetState() == SoundBase::PLAYING;
}

}  // namespace

bool AppData::IsSilent() const {
    return MyConfig::DEBUG_SOUND_STOP || IsSoundlessPlatform();
}

void AppData::PlaySe(int sound) {
    if (!IsSilent()) SoundPlayer::GetInstance().Play(resSound_->sound[sound]);
}

// Only the debug switch skips the whole method, so on a soundless platform Main still gets the
// jingle with its wait while PlaySe stays quiet.
void AppData::PlayJingle(int sound) {
    if (MyConfig::DEBUG_SOUND_STOP) return;
    Main::SetJingle(resSound_->sound[sound], Main::JINGLE_WAIT);
    PlaySe(sound);
}

void AppData::PlayBgm(int track) {
    // Noted before the silence check, so ResumeBgm knows the last requested track even when
    // nothing was played.
    oldBgmId_ = track;
    if (IsSilent()) return;
    const Ref<SoundBase> music = FindSound(resSound_, track);
    // A track already playing carries on instead of restarting, and an index outside the list
    // leaves the current music alone, because StopBgm comes after this check.
    if (!music || IsPlaying(music)) return;
    StopBgm();
    SoundPlayer::GetInstance().Play(music);
}

void AppData::DecodeBgmAhead(int track) const {
    if (IsSilent() || !resSound_) return;
    if (const Ref<SoundBase> music = FindSound(resSound_, track)) music->DecodeAhead();
}

void AppData::PlayBgmMain() {
    PlayBgm(UserData::GetInstance().Is_boom() ? RESSOUND_SND_BGM_MAIN_UPPER1 : RESSOUND_SND_BGM_MAIN);
}

void AppData::ResumeBgm() {
    const Ref<SoundBase> music = FindSound(resSound_, oldBgmId_);
    // Only a track that loops without end is taken up again; one that plays a set number of times
    // is not repeated.
    if (music && music->GetLoop() == SoundBase::LOOP_INFINITY) PlayBgm(oldBgmId_);
}

void AppData::StopBgm() {
    if (MyConfig::DEBUG_SOUND_STOP) return;
    // Goes through the whole BGM list and not just oldBgmId_, which PlayBgm has already
    // overwritten with the new track by the time it calls this.
    for (const int track : BGM) {
        if (IsPlaying(resSound_->sound[track])) SoundPlayer::GetInstance().Stop(resSound_->sound[track]);
    }
}

}  // namespace brix::game
