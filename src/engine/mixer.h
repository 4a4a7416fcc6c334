// The OpenAL device and context. Clips and sources share it, so it lasts as long as the last of them.
// Private to the engine.
#pragma once

#include <AL/alc.h>

#include <cstdint>

namespace brix::engine {

class Mixer {
public:
    // Opens the sound card unless `silent`. Without one it mixes into nothing, as far as the clock has moved.
    explicit Mixer(bool silent);
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    // Call before every use of a source, so that its state is that of the present moment.
    void CatchUp();

private:
    bool Open(ALCdevice* device, const ALCint* attributes);

    ALCdevice* device_ = nullptr;
    ALCcontext* context_ = nullptr;
    bool loopback_ = false;
    std::int64_t samplesMixed_ = 0;
};

}  // namespace brix::engine
