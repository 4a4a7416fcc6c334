#define AL_ALEXT_PROTOTYPES
#include "engine/audio_stream.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <algorithm>
#include <limits>

namespace brix::engine {
namespace {

// A quarter of a second each, and two seconds in all: the voice has that long before it runs dry.
constexpr int BUFFERS_PER_SECOND = 4;
constexpr std::size_t BUFFERS = 8;
// Queued at once by the start or a seek; the mixer queues the rest.
constexpr std::size_t FIRST_BUFFERS = 2;
// Past the frame that it reaches, the mixer's resampler reads no further than this.
constexpr std::int64_t RESAMPLER_REACH = 256;

}  // namespace

AudioStream::AudioStream(unsigned source, std::unique_ptr<OggStream> ogg, bool heard, bool loop, float seconds)
    : source_(source), ogg_(std::move(ogg)), heard_(heard), loop_(loop) {
    const OggFacts facts = ogg_->Facts();
    channels_ = facts.channels;
    rate_ = facts.rate;
    frames_ = ogg_->Frames();
    bufferFrames_ = std::max(1, rate_ / BUFFERS_PER_SECOND);
    samples_.resize(static_cast<std::size_t>(bufferFrames_) * channels_ * sizeof(std::int16_t));
    const double skipped = GoTo(seconds);
    Queue(FIRST_BUFFERS);
    alSourcef(source_, AL_SAMPLE_OFFSET, static_cast<float>(skipped));
}

AudioStream::~AudioStream() {
    alSourceStop(source_);
    alSourcei(source_, AL_BUFFER, AL_NONE);
    for (const Queued& queued : queued_) spare_.push_back(queued.buffer);
    alDeleteBuffers(static_cast<ALsizei>(spare_.size()), spare_.data());
}

double AudioStream::GoTo(float seconds) {
    // As the mixer turns a position in seconds into a frame and a fraction. A voice that starts past its buffer's
    // first frame fades in, as one of the whole clip does from any later frame: the stream goes on a frame early.
    const double exact = double{seconds} * rate_;
    next_ = std::clamp(static_cast<std::int64_t>(exact) - 1, std::int64_t{0}, frames_ - 1);
    ended_ = false;
    ogg_->Seek(next_);
    return exact - static_cast<double>(next_);
}

void AudioStream::Queue(std::size_t count) {
    const std::size_t frameBytes = static_cast<std::size_t>(channels_) * sizeof(std::int16_t);
    for (; count > 0 && !ended_; --count) {
        const std::int64_t frames = std::min(bufferFrames_, frames_ - next_);
        std::size_t bytes = static_cast<std::size_t>(frames) * frameBytes;
        if (heard_) {
            bytes = ogg_->Read(std::span(samples_).first(bytes));
            // A stream that ends before the frames that it declared ends there.
            if (bytes < static_cast<std::size_t>(frames) * frameBytes) frames_ = next_ + bytes / frameBytes;
        }
        if (bytes > 0) {
            unsigned buffer = 0;
            if (spare_.empty()) {
                alGenBuffers(1, &buffer);
            } else {
                buffer = spare_.back();
                spare_.pop_back();
            }
            alBufferData(buffer, channels_ == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples_.data(),
                         static_cast<ALsizei>(bytes), rate_);
            alSourceQueueBuffers(source_, 1, &buffer);
            queued_.push_back({buffer, next_, static_cast<std::int64_t>(bytes / frameBytes)});
            next_ += static_cast<std::int64_t>(bytes / frameBytes);
        }
        if (next_ < frames_) continue;
        // The clip's start follows its end, as it does in a buffer that loops.
        if (loop_ && frames_ > 0) {
            next_ = 0;
            ogg_->Seek(0);
        } else {
            ended_ = true;
        }
    }
}

std::int64_t AudioStream::QueuedFrames() const {
    std::int64_t frames = 0;
    for (const Queued& queued : queued_) frames += queued.frames;
    return frames;
}

void AudioStream::TopUp() {
    // A voice that the mixer stopped, as it stops them all when the sound card goes, takes nothing more: what it
    // queued would count as played at once, round and round.
    ALint state = AL_STOPPED;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    if (state == AL_STOPPED) return;
    ALint played = 0;
    alGetSourcei(source_, AL_BUFFERS_PROCESSED, &played);
    for (; played > 0 && !queued_.empty(); --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source_, 1, &buffer);
        spare_.push_back(queued_.front().buffer);
        queued_.pop_front();
    }
    if (queued_.size() < BUFFERS) Queue(BUFFERS - queued_.size());
}

std::int64_t AudioStream::SamplesAhead(int rate) const {
    // Nothing more will come: the voice ends where the queue does.
    if (ended_) return std::numeric_limits<std::int64_t>::max();
    ALint offset = 0;
    alGetSourcei(source_, AL_SAMPLE_OFFSET, &offset);
    ALfloat pitch = 1;
    alGetSourcef(source_, AL_PITCH, &pitch);
    const double ahead = static_cast<double>(QueuedFrames() - offset - RESAMPLER_REACH);
    return std::max(std::int64_t{1}, static_cast<std::int64_t>(ahead * rate / (rate_ * double{pitch})));
}

float AudioStream::Time() const {
    ALdouble offset = 0;
    alGetSourcedSOFT(source_, AL_SAMPLE_OFFSET, &offset);
    // The whole frames and the fraction apart, so that the sum is the one that a voice of one buffer gives.
    auto frame = static_cast<std::int64_t>(offset);
    const double fraction = offset - static_cast<double>(frame);
    for (const Queued& queued : queued_) {
        if (frame < queued.frames)
            return static_cast<float>((static_cast<double>(queued.first + frame) + fraction) / rate_);
        frame -= queued.frames;
    }
    return 0;
}

void AudioStream::SetLoop(bool loop) {
    loop_ = loop;
    // Queued to its end, the clip starts again after it.
    if (loop_ && ended_ && frames_ > 0) {
        ended_ = false;
        next_ = 0;
        ogg_->Seek(0);
    }
}

void AudioStream::Seek(float seconds) {
    // What is queued stays until the voice has left it: the clip from `seconds` goes behind it, and the voice jumps
    // there as it would inside one buffer, resampling on from what it mixed last.
    const double before = static_cast<double>(QueuedFrames());
    const double skipped = GoTo(seconds);
    // The mixer takes a position as a float. Where that would round the fraction of a frame that far into the queue,
    // the voice starts again on a queue of its own, where the fraction is all there is. It then fades in over the
    // mixer's first update, where a voice of the whole clip would not: unheard as music comes back from a jingle,
    // which it does silent.
    const double into = before + skipped;
    const bool jumps = static_cast<double>(static_cast<float>(into)) == into;
    if (!jumps) {
        alSourceStop(source_);
        alSourcei(source_, AL_BUFFER, AL_NONE);
        for (const Queued& queued : queued_) spare_.push_back(queued.buffer);
        queued_.clear();
    }
    Queue(FIRST_BUFFERS);
    alSourcef(source_, AL_SAMPLE_OFFSET, static_cast<float>(jumps ? into : skipped));
    if (!jumps) alSourcePlay(source_);
}

}  // namespace brix::engine
