// Shares a few output ports between the sounds, keeps the volumes of music and effects, and
// silences the music for a jingle.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "framework/base/ref.h"
#include "framework/media/sound_base.h"

namespace brix {

class SoundPlayer {
public:
    static constexpr int TYPE_BGM = SoundBase::TYPE_BGM;
    static constexpr int TYPE_SE = SoundBase::TYPE_SE;
    static constexpr int TYPE_MAX = 2;
    static constexpr int MAX_VOLUME = SoundBase::MAX_VOLUME;
    static constexpr int NO_PORT = -1;

    enum class JingleState { None, Play, End };

    static SoundPlayer& GetInstance();
    // Replaces the player by a fresh one.
    static void Init();
    static void Dispose();
    ~SoundPlayer();

    void Play(const Ref<SoundBase>& sound);
    void Stop(const Ref<SoundBase>& sound);
    // Stops the looping sounds.
    void StopAll();

    // Looping sounds follow these at once; a one-shot keeps the volume it started with.
    void SetVolume(int type, int volume);
    void SetMute(int type, bool mute);
    void SetMasterVolume(int type, int factor);
    void ReflectVolumeAndMute();
    int GetVolume(int type) const { return ChannelOf(type).volume; }
    bool IsMute(int type) const { return ChannelOf(type).mute; }

    // The music resumes from where it was, afterWait ms after the jingle. Null ends the jingle now.
    void PlayJingle(const Ref<SoundBase>& sound, int afterWait = 1000);
    void UpdateJingle();
    JingleState GetJingleState() const { return jingleState_; }
    // Other music has started: the music held for the jingle will not resume from its position.
    void ReleaseHeldMusicUnless(const SoundBase& music);

    // A free port, else that of the least important sound no more important than `priority`.
    int GetPort(int priority);
    void SetPort(int port, const Ref<SoundBase>& sound);
    void RemovePort(int port);
    void RemovePort(const SoundBase& sound);
    engine::AudioSource* GetPortSource(const SoundBase& sound) const;
    void SetPortMax(int count);
    int GetPortMax() const { return static_cast<int>(port_.size()); }

    void AddPlayingList(const Ref<SoundBase>& sound);
    void RemovePlayingList(const SoundBase& sound);
    const std::vector<Ref<SoundBase>>& GetPlayingList() const { return playingList_; }

    // Only a mark: no sound is paused.
    void Suspend() { suspended_ = true; }
    void Resume() { suspended_ = false; }
    bool IsSuspended() const { return suspended_; }
    static bool IsSilentMode() { return false; }
    static bool IsOtherAudioPlay() { return false; }
    static void UpdateOtherAudioPlay() {}

private:
    struct Channel {
        int volume = 127;
        bool mute = false;
        int masterVolume = 1;
    };
    struct Port {
        std::unique_ptr<engine::AudioSource> component;
        Ref<SoundBase> sound;
    };

    SoundPlayer();
    Channel& ChannelOf(int type);
    const Channel& ChannelOf(int type) const;
    Port& PortAt(int port);
    void ApplyToPlaying(int type);
    void BeginJingle(const Ref<SoundBase>& sound, int afterWait);
    void EndJingle();

    std::vector<Channel> channels_{TYPE_MAX};
    std::vector<Ref<SoundBase>> playingList_;
    std::vector<Port> port_;
    bool suspended_ = false;
    JingleState jingleState_ = JingleState::None;
    Ref<SoundBase> jingle_;
    std::int64_t jingleEndTime_ = 0;
    std::optional<int> jingleBgmVolume_;
    Ref<SoundBase> jinglePauseBgm_;
    int jingleAfterWait_ = 20;
};

}  // namespace brix
