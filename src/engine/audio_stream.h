// A long clip played from a few short buffers queued on its voice, decoded a little ahead and refilled as they play,
// so that the clip's samples never sit in memory whole. The voice mixes the same samples as from one buffer of the
// whole clip, loops included, as long as it is topped up before it has played what is queued. Private to the engine:
// the mixer tops its streams up, and every call but the constructor is made under its lock of streams.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "engine/ogg_decoding.h"

namespace brix::engine {

class AudioStream {
public:
    // Queues the clip's first moments from `seconds` on `source`, which is stopped and holds nothing; it may then
    // play. Unless `heard`, the buffers hold silence of the clip's lengths: nobody listens, and only where the voice
    // stands and when it ends count.
    AudioStream(unsigned source, std::unique_ptr<OggStream> ogg, bool heard, bool loop, float seconds);
    AudioStream(const AudioStream&) = delete;
    AudioStream& operator=(const AudioStream&) = delete;
    // Stops the voice and takes the buffers off it.
    ~AudioStream();

    // Takes the buffers that the voice has played and queues them again with what follows, unless it has stopped.
    void TopUp();
    // How many samples a mixer at `rate` can mix before the voice would need more than is queued.
    std::int64_t SamplesAhead(int rate) const;

    // Seconds into the clip where the playing voice stands.
    float Time() const;
    // Moves the playing voice to `seconds`, which lie inside the clip, as a voice of one buffer would move.
    void Seek(float seconds);
    // Reaches what the stream has not queued yet. Once the start is queued behind the end, a voice that no longer
    // loops plays on into it and to the clip's end again, where a voice of the whole clip would stop at the end.
    void SetLoop(bool loop);

private:
    struct Queued {
        unsigned buffer;
        std::int64_t first;
        std::int64_t frames;
    };

    // Goes on at a frame before the one where `seconds` start, or at the first, and gives the frames and the fraction
    // of a frame beyond it that the voice skips.
    double GoTo(float seconds);
    void Queue(std::size_t count);
    std::int64_t QueuedFrames() const;

    unsigned source_;
    std::unique_ptr<OggStream> ogg_;
    bool heard_;
    bool loop_;
    int channels_;
    int rate_;
    std::int64_t frames_;
    std::int64_t bufferFrames_;
    // The clip's next frame to queue; none once a clip that does not loop has been queued to its end.
    std::int64_t next_ = 0;
    bool ended_ = false;
    std::deque<Queued> queued_;
    std::vector<unsigned> spare_;
    std::vector<char> samples_;
};

}  // namespace brix::engine
