/*
 * Keeps a sound's settings and passes them to the source of the port it holds, if any. Track()
 * asks the player for that source at each access, so a setter stores its value first and then
 * changes the source on the UI thread; without a port the value waits for the next start.
 */
#include "framework/media/sound_base.h"

#include "engine/audio.h"
#include "framework/app/main_thread.h"
#include "framework/media/sound_player.h"

namespace brix {

SoundBase::SoundBase(Clip clip, int type, int loop) : data_(std::move(clip)), type_(type), loop_(loop) {}

engine::AudioSource* SoundBase::Track() const {
    return SoundPlayer::GetInstance().GetPortSource(*this);
}

void SoundBase::DecodeAhead() const {
    // The local copy keeps the clip alive until decoding returns, even if Dispose() drops data_
    // meanwhile.
    if (const Clip clip = data_) clip->DecodeAhead();
}

void SoundBase::Dispose() {
    MainThread::RunOnUiThread([this] { data_.reset(); });
    type_ = TYPE_BGM;
}

int SoundBase::GetState() const {
    if (!data_) return NO_DATA;
    return MainThread::RunOnUiThread([this] { return Track() && Track()->IsPlaying() ? PLAYING : PAUSED; });
}

String SoundBase::ToString() const {
    return "[" + name_ + "] " + GetTypeName();
}

void SoundBase::SetLoop(int loop) {
    loop_ = loop;
    MainThread::RunOnUiThread([this] {
        if (Track()) Track()->SetLoop(loop_ == LOOP_INFINITY);
    });
}

void SoundBase::SetPitch(float pitch) {
    pitch_ = pitch;
    MainThread::RunOnUiThread([this] {
        if (Track()) Track()->SetPitch(pitch_);
    });
}

void SoundBase::SetBaseVolume(int volume) {
    baseVolume_ = volume;
    const SoundPlayer& player = SoundPlayer::GetInstance();
    SetVolume(player.GetVolume(type_), player.IsMute(type_));
}

std::optional<float> SoundBase::GetTime() const {
    return MainThread::RunOnUiThread([this] { return Track() ? std::optional(Track()->GetTime()) : std::nullopt; });
}

void SoundBase::SetTime(float seconds) {
    MainThread::RunOnUiThread([&] {
        // While a jingle plays, the position is kept for EndJingle() to seek to; without a port it
        // waits for SeekToStart().
        if (Track() && SoundPlayer::GetInstance().GetJingleState() != SoundPlayer::JingleState::Play) {
            Track()->SetTime(seconds);
        } else {
            playTimeReserve_ = seconds;
        }
    });
}

}  // namespace brix
