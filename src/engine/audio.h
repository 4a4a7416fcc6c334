// Ogg Vorbis clips and the voices that play them, through OpenAL. Without a sound card the mixer runs unheard on
// the engine's clock, so sounds still end on time. Clips load on any thread; sources belong to the main thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/ogg_decoding.h"

namespace brix::engine {

class AudioStream;
class Mixer;

class AudioClip {
public:
    // Null when there is no such file. The clip keeps the file's name rather than its stream, and reads it again
    // whenever it decodes.
    static std::shared_ptr<AudioClip> Load(const std::string& path);

    // Throws Error, with `name`, unless the bytes are mono or stereo Ogg Vorbis. Decodes when first played.
    AudioClip(std::vector<std::uint8_t> ogg, std::string name);
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;
    ~AudioClip();

    const std::string& GetName() const { return name_; }
    float GetSeconds() const { return seconds_; }

    // Decodes on a thread of its own, from any thread, so that the first play need not wait for the samples.
    // Nothing while the samples are in the mixer, nor for a clip that streams, whose start decodes little.
    void DecodeAhead();

    // Samples of more bytes than this never sit in the mixer whole: a voice streams them as it plays them. Those of
    // a shorter clip stay in the mixer, and its stream goes instead. A long stream that is damaged cannot be read in
    // places, and is decoded whole again each time that it plays.
    static constexpr std::size_t MOST_KEPT_SAMPLE_BYTES = 1 << 20;

private:
    friend class AudioSource;

    OggSamples Decode() const;
    std::unique_ptr<OggStream> OpenStream() const;
    unsigned Buffer(const std::shared_ptr<Mixer>& mixer);
    // A voice has let the clip go.
    void LetGo();

    std::vector<std::uint8_t> ogg_;
    std::string name_;
    // Of the clip's file, when it came from one.
    std::string path_;
    float seconds_ = 0;
    // Too long to stay in the mixer while no voice holds the clip: it decodes again, from its stream or its file.
    bool samplesLeave_ = false;
    bool streams_ = false;
    int voices_ = 0;
    std::shared_ptr<Mixer> mixer_;
    unsigned buffer_ = 0;
    std::mutex aheadMutex_;
    bool buffered_ = false;
    // Last, so that it waits for its thread before the bytes that the thread reads go.
    std::future<OggSamples> ahead_;
};

class AudioSource {
public:
    AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;
    ~AudioSource();

    const std::shared_ptr<AudioClip>& GetClip() const { return clip_; }
    // Stops what was playing. Null empties the source.
    void SetClip(std::shared_ptr<AudioClip> clip);

    // From the position last set since the source stopped, else from the start. Nothing without a clip.
    void Play();
    void Stop();
    bool IsPlaying() const;

    // Seconds into the clip; a position outside it means the start.
    float GetTime() const;
    void SetTime(float seconds);

    bool GetLoop() const { return loop_; }
    void SetLoop(bool loop);
    float GetVolume() const { return volume_; }
    void SetVolume(float volume);  // 0 to 1.
    float GetPitch() const { return pitch_; }
    void SetPitch(float pitch);

private:
    void EndStream();

    std::shared_ptr<Mixer> mixer_;
    std::shared_ptr<AudioClip> clip_;
    // The clip's samples are in the source.
    bool holdsClip_ = false;
    // Or stream through it.
    std::unique_ptr<AudioStream> stream_;
    unsigned source_ = 0;
    float startTime_ = 0;
    bool loop_ = false;
    float volume_ = 1;
    float pitch_ = 1;
};

}  // namespace brix::engine
