/*
 * Lends ports to sounds and carries volume, mute and jingle state to them. A starting sound calls
 * back for a port, and a looping one also joins the playing list, through which later volume
 * changes reach it. A jingle turns the music down to 0, notes its position, and restores both when
 * UpdateJingle(), called repeatedly, sees that the jingle and the wait after it are over.
 */
#include "framework/media/sound_player.h"

#include <algorithm>

#include "engine/audio.h"
#include "framework/base/j_system.h"

namespace brix {
namespace {

constexpr int DEFAULT_PORT_COUNT = 4;

std::unique_ptr<SoundPlayer> instance;

}  // namespace

SoundPlayer::SoundPlayer() {
    SetPortMax(DEFAULT_PORT_COUNT);
}

SoundPlayer::~SoundPlayer() = default;

SoundPlayer& SoundPlayer::GetInstance() {
    if (!instance) instance.reset(new SoundPlayer);
    return *instance;
}

void SoundPlayer::Init() {
    Dispose();
    GetInstance();
}

void SoundPlayer::Dispose() {
    // Must precede the reset: stopping sounds call GetInstance(), which would create a new player
    // if none were there.
    if (instance) instance->StopAll();
    instance.reset();
}

SoundPlayer::Channel& SoundPlayer::ChannelOf(int type) {
    return channels_[CheckIndex(type, TYPE_MAX)];
}

const SoundPlayer::Channel& SoundPlayer::ChannelOf(int type) const {
    return channels_[CheckIndex(type, TYPE_MAX)];
}

void SoundPlayer::Play(const Ref<SoundBase>& sound) {
    const Channel& channel = ChannelOf(sound->GetSoundType());
    sound->Play(channel.volume * channel.masterVolume, channel.mute);
}

void SoundPlayer::Stop(const Ref<SoundBase>& sound) {
    sound->Stop();
}

void SoundPlayer::StopAll() {
    // The list is emptied first because Stop() erases from playingList_, which would upset a loop
    // running over it.
    for (const Ref<SoundBase>& sound : std::exchange(playingList_, {})) sound->Stop();
}

void SoundPlayer::SetVolume(int type, int volume) {
    // A volume set during a jingle replaces the saved one, so EndJingle() will not overwrite it.
    if (type == TYPE_BGM) jingleBgmVolume_.reset();
    ChannelOf(type).volume = volume;
    ApplyToPlaying(type);
}

void SoundPlayer::SetMute(int type, bool mute) {
    ChannelOf(type).mute = mute;
    ApplyToPlaying(type);
}

void SoundPlayer::SetMasterVolume(int type, int factor) {
    type %= TYPE_MAX;
    // The master volume is a switch: a factor of 5 becomes 1, and a negative one 0.
    ChannelOf(type).masterVolume = std::clamp(factor, 0, 1);
    ApplyToPlaying(type);
}

void SoundPlayer::ReflectVolumeAndMute() {
    ApplyToPlaying(TYPE_BGM);
    ApplyToPlaying(TYPE_SE);
}

void SoundPlayer::ApplyToPlaying(int type) {
    const Channel& channel = ChannelOf(type);
    // A copy, since a sound that fails leaves the list.
    for (const Ref<SoundBase>& sound : std::vector(playingList_)) {
        if (sound->GetSoundType() == type) sound->SetVolume(channel.volume * channel.masterVolume, channel.mute);
    }
}

void SoundPlayer::PlayJingle(const Ref<SoundBase>& sound, int afterWait) {
    if (sound) {
        BeginJingle(sound, afterWait);
    } else {
        EndJingle();
    }
}

void SoundPlayer::BeginJingle(const Ref<SoundBase>& sound, int afterWait) {
    // If a jingle interrupts another, the current volume is already 0; the value saved by the
    // first, say 127, is kept instead.
    const int musicVolume = jingleBgmVolume_.value_or(GetVolume(TYPE_BGM));
    jingleAfterWait_ = afterWait;
    for (const Ref<SoundBase>& music : playingList_) {
        if (music->GetSoundType() != TYPE_BGM) continue;
        music->playTimeReserve_ = music->GetTime();
        jinglePauseBgm_ = music;
    }
    jingleState_ = JingleState::Play;
    jingle_ = sound;
    SetVolume(TYPE_BGM, 0);
    // Saved only after SetVolume(), which clears it for music.
    jingleBgmVolume_ = musicVolume;
    Play(sound);
}

void SoundPlayer::EndJingle() {
    // Comes first: while the state is Play, SetTime() would only reserve the position, and the
    // loop below would then clear it.
    jingleState_ = JingleState::None;
    if (const Ref<SoundBase> jingle = std::exchange(jingle_, nullptr)) jingle->Stop();
    if (!jingleBgmVolume_) return;

    for (const Ref<SoundBase>& music : playingList_) {
        if (music->GetSoundType() != TYPE_BGM || !music->playTimeReserve_) continue;
        music->SetTime(*music->playTimeReserve_);
        music->playTimeReserve_.reset();
        jinglePauseBgm_ = nullptr;
    }
    // The saved value is copied into the argument before SetVolume() clears it.
    SetVolume(TYPE_BGM, *jingleBgmVolume_);
}

void SoundPlayer::UpdateJingle() {
    if (jingleState_ == JingleState::Play) {
        if (jingle_ && jingle_->GetState() == SoundBase::PLAYING) return;
        jingleState_ = JingleState::End;
        jingle_ = nullptr;
        jingleEndTime_ = JSystem::CurrentTimeMillis();
    } else if (jingleState_ == JingleState::End) {
        const std::int64_t waited = JSystem::CurrentTimeMillis() - jingleEndTime_;
        // A jingle found ended at 5000 ms with a wait of 1000 gives the music back at the first
        // call from 6000 on. A negative wait means the clock was set back, and ends it at once.
        if (waited < 0 || waited >= jingleAfterWait_) EndJingle();
    }
}

void SoundPlayer::ReleaseHeldMusicUnless(const SoundBase& music) {
    if (!jinglePauseBgm_ || jinglePauseBgm_ == &music) return;
    jinglePauseBgm_->playTimeReserve_.reset();
    jinglePauseBgm_ = nullptr;
}

SoundPlayer::Port& SoundPlayer::PortAt(int port) {
    return port_[CheckIndex(port, GetPortMax())];
}

int SoundPlayer::GetPort(int priority) {
    constexpr int FREE = SoundBase::MIN_PRIORITY - 1;
    int chosen = NO_PORT;
    // One above the request, so that a sound of equal priority can be displaced. For priority 1
    // and ports holding 2, 0, 1, 2, the second port is chosen; if all hold 2, the result is
    // NO_PORT.
    int lowest = priority + 1;
    for (int index = 0; index < GetPortMax(); ++index) {
        const Port& port = port_[index];
        // Ports of finished sounds are reclaimed here; the reference then sees a null sound, and
        // the port counts as free.
        if (port.sound && !port.component->IsPlaying()) RemovePort(index);
        const int level = port.sound ? port.sound->GetPriority() : FREE;
        if (level < lowest) {
            lowest = level;
            chosen = index;
        }
    }
    return chosen;
}

void SoundPlayer::SetPort(int port, const Ref<SoundBase>& sound) {
    Port& target = PortAt(port);
    target.sound = sound;
    // A voice is opened only once something is played, and so always on the main thread.
    if (!target.component) target.component = std::make_unique<engine::AudioSource>();
    target.component->SetClip(sound->GetData());
}

void SoundPlayer::RemovePort(int port) {
    Port& target = PortAt(port);
    // The source itself stays with the port for the next sound.
    if (target.component) target.component->SetClip(nullptr);
    target.sound = nullptr;
}

void SoundPlayer::RemovePort(const SoundBase& sound) {
    for (int index = 0; index < GetPortMax(); ++index) {
        if (port_[index].sound == &sound) RemovePort(index);
    }
}

engine::AudioSource* SoundPlayer::GetPortSource(const SoundBase& sound) const {
    const auto port = std::ranges::find_if(port_, [&](const Port& candidate) { return candidate.sound == &sound; });
    return port == port_.end() ? nullptr : port->component.get();
}

void SoundPlayer::SetPortMax(int count) {
    port_.resize(CheckSize(count));
}

void SoundPlayer::AddPlayingList(const Ref<SoundBase>& sound) {
    // A sound is listed at most once, however often it starts.
    if (std::ranges::find(playingList_, sound) == playingList_.end()) playingList_.push_back(sound);
}

void SoundPlayer::RemovePlayingList(const SoundBase& sound) {
    std::erase_if(playingList_, [&](const Ref<SoundBase>& playing) { return playing == &sound; });
}

}  // namespace brix
