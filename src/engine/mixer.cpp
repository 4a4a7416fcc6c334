#define AL_ALEXT_PROTOTYPES
#include "engine/mixer.h"

#include <AL/al.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <utility>

#include "engine/audio_stream.h"
#include "engine/clock.h"
#include "engine/console.h"
#include "engine/error.h"
#include "engine/library_lines.h"

namespace brix::engine {
namespace {

// Nobody hears the loopback device, so the lowest rate that OpenAL takes will do.
constexpr int LOOPBACK_RATE = 8000;
// Longer than any clip, so a greater leap of the clock changes nothing but the place in a loop.
constexpr std::int64_t LONGEST_CATCH_UP = LOOPBACK_RATE * 600;
// Well within the time that a stream's queue lasts.
constexpr auto FEEDING_PERIOD = std::chrono::milliseconds(100);

// No sound goes through effects, and each voice would otherwise keep room for sending to them: most of a
// megabyte in all.
constexpr ALCint CARD_ATTRIBUTES[] = {ALC_HRTF_SOFT, ALC_FALSE, ALC_MAX_AUXILIARY_SENDS, 0, 0};
constexpr ALCint LOOPBACK_ATTRIBUTES[] = {ALC_FREQUENCY,
                                          LOOPBACK_RATE,
                                          ALC_FORMAT_CHANNELS_SOFT,
                                          ALC_MONO_SOFT,
                                          ALC_FORMAT_TYPE_SOFT,
                                          ALC_SHORT_SOFT,
                                          ALC_MAX_AUXILIARY_SENDS,
                                          0,
                                          0};

std::int64_t SamplesDue() {
    return Clock::SteadyMillis() * LOOPBACK_RATE / 1000;
}

}  // namespace

Mixer::Mixer(bool silent) {
    TakeLibraryLines();
    if (!silent) {
        if (Open(alcOpenDevice(nullptr), CARD_ATTRIBUTES)) return;
        console::Warning("no sound device was found; the game will be silent",
                         "サウンドデバイスが見つからないので、音は出ません");
    }
    if (!Open(alcLoopbackOpenDeviceSOFT(nullptr), LOOPBACK_ATTRIBUTES)) throw Error("cannot start the sound mixer");
    loopback_ = true;
    samplesMixed_ = SamplesDue();
}

Mixer::~Mixer() {
    if (alcGetCurrentContext() == context_) alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

bool Mixer::Open(ALCdevice* device, const ALCint* attributes) {
    if (!device) return false;
    context_ = alcCreateContext(device, attributes);
    if (!context_) {
        alcCloseDevice(device);
        return false;
    }
    device_ = device;
    alcMakeContextCurrent(context_);
    return true;
}

void Mixer::CatchUp() {
    if (!loopback_) return;
    const std::scoped_lock lock(streamsMutex_);
    const std::int64_t due = SamplesDue();
    std::array<ALshort, 1024> discarded;
    for (auto left = std::min(due - std::exchange(samplesMixed_, due), LONGEST_CATCH_UP); left > 0;) {
        // No further than every stream has queued, and topped up after.
        std::int64_t count = std::min(left, std::ssize(discarded));
        for (const AudioStream* stream : streams_) count = std::min(count, stream->SamplesAhead(LOOPBACK_RATE));
        alcRenderSamplesSOFT(device_, discarded.data(), static_cast<ALCsizei>(count));
        left -= count;
        for (AudioStream* stream : streams_) stream->TopUp();
    }
}

void Mixer::Add(AudioStream& stream) {
    streams_.push_back(&stream);
    if (!loopback_ && !feeder_.joinable()) feeder_ = std::jthread([this](const std::stop_token& stop) { Feed(stop); });
    // Its first moments are queued: the rest at once.
    newStream_ = true;
    fed_.notify_one();
}

void Mixer::Remove(const AudioStream& stream) {
    std::erase(streams_, &stream);
}

void Mixer::Feed(const std::stop_token& stop) {
    std::unique_lock lock(streamsMutex_);
    while (!stop.stop_requested()) {
        for (AudioStream* stream : streams_) stream->TopUp();
        fed_.wait_for(lock, stop, FEEDING_PERIOD, [this] { return std::exchange(newStream_, false); });
    }
}

}  // namespace brix::engine
