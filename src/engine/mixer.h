// The OpenAL device and context. Clips and sources share it, so it lasts as long as the last of them.
// Private to the engine.
#pragma once

#include <AL/alc.h>

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace brix::engine {

class AudioStream;

class Mixer {
public:
    // Opens the sound card unless `silent`. Without one it mixes into nothing, as far as the clock has moved.
    explicit Mixer(bool silent);
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    // Call before every use of a source, so that its state is that of the present moment.
    void CatchUp();

    bool IsHeard() const { return !loopback_; }

    // The streams that the mixer keeps topped up as they play: on a thread of its own while the sound card plays
    // them, else as it catches up. Whoever touches a stream holds the lock.
    std::unique_lock<std::mutex> LockStreams() { return std::unique_lock(streamsMutex_); }
    void Add(AudioStream& stream);
    void Remove(const AudioStream& stream);

private:
    bool Open(ALCdevice* device, const ALCint* attributes);
    void Feed(const std::stop_token& stop);

    ALCdevice* device_ = nullptr;
    ALCcontext* context_ = nullptr;
    bool loopback_ = false;
    std::int64_t samplesMixed_ = 0;
    std::mutex streamsMutex_;
    std::vector<AudioStream*> streams_;
    std::condition_variable_any fed_;
    bool newStream_ = false;
    // Last, so that it ends before what it reads goes. By then no stream is left, for each belongs to a voice, and
    // every voice holds the mixer.
    std::jthread feeder_;
};

}  // namespace brix::engine
