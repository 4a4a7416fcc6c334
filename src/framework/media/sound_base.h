// A playable sound: background music or an effect.
#pragma once

#include <memory>
#include <optional>

#include "framework/base/object.h"
#include "framework/base/string.h"

namespace brix::engine {
class AudioClip;
class AudioSource;
}  // namespace brix::engine

namespace brix {

class SoundBase : public Object {
public:
    using Clip = std::shared_ptr<engine::AudioClip>;

    static constexpr int TYPE_BGM = 0;
    static constexpr int TYPE_SE = 1;
    static constexpr int LOOP_NONE = 0;
    static constexpr int LOOP_INFINITY = -1;
    static constexpr int NO_DATA = 0;
    static constexpr int PLAYING = 2;
    static constexpr int PAUSED = 3;  // also when stopped
    static constexpr int MIN_PRIORITY = 0;
    static constexpr int NORM_PRIORITY = 1;
    static constexpr int MAX_PRIORITY = 2;
    static constexpr int MAX_VOLUME = 255;

    SoundBase(Clip clip, int type, int loop);

    virtual void Play(int volume, bool mute) = 0;
    virtual void SetVolume(int volume, bool mute) = 0;
    virtual void Stop() = 0;
    virtual void Dispose();
    virtual int GetState() const;

    void SetName(const String& name) { name_ = name; }
    const String& GetName() const { return name_; }
    String ToString() const override;
    int GetSoundType() const { return type_; }
    void SetSoundType(int type) { type_ = type; }
    int GetLoop() const { return loop_; }
    void SetLoop(int loop);
    float GetPitch() const { return pitch_; }
    void SetPitch(float pitch);
    void SetBaseVolume(int volume);
    int GetPriority() const { return priority_; }
    const Clip& GetData() const { return data_; }
    // From any thread: gets the samples ready meanwhile, for a start without the wait.
    void DecodeAhead() const;

    // The play position in seconds; none while the sound holds no port.
    std::optional<float> GetTime() const;
    // While the sound is not playing, or a jingle is, this only reserves the position.
    void SetTime(float seconds);

    // Where the next start, or the end of a jingle, seeks to.
    std::optional<float> playTimeReserve_;

protected:
    // The source of the port that the sound holds, or null.
    engine::AudioSource* Track() const;

    String name_ = "";
    Clip data_;
    int type_;
    int loop_;
    int priority_ = NORM_PRIORITY;
    float pitch_ = 1;
    int baseVolume_ = MAX_VOLUME;
};

}  // namespace brix
