// Ogg Vorbis to 16-bit samples: all at once, a long sound in pieces, one thread each, or a block at a time as it plays.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace brix::engine {

struct OggFacts {
    int channels = 0;
    int rate = 0;
    float seconds = 0;
};

struct OggSamples {
    OggFacts facts;
    // Native byte order, channels interleaved; as far as the stream is sound.
    std::vector<char> bytes;
};

// Throws Error, with `name`, unless the bytes are Ogg Vorbis.
OggFacts ReadOggFacts(std::span<const std::uint8_t> ogg, const std::string& name);

// Every page whole and in its place, and nothing between them. Only such a stream decodes in pieces: where a
// stream is damaged, a piece that seeks past the damage would decode what one pass loses.
bool IsIntactOgg(std::span<const std::uint8_t> ogg);

// The samples are the same however many pieces there are: each piece but the first seeks to its start, which
// decodes the packet before it again so that the two overlap as in one pass.
OggSamples DecodeOgg(std::span<const std::uint8_t> ogg, const std::string& name, int pieces);

// As many pieces as pay for their threads on this machine.
int OggPiecesFor(float seconds);

class OggReader;

// A stream decoded a block at a time, as it plays. Its samples are those of one pass, and on an intact stream a seek
// lands where one pass would have been.
class OggStream {
public:
    // The stream owns `file` and reads it as it goes. Throws Error, with `name`, unless it is Ogg Vorbis.
    OggStream(std::FILE* file, const std::string& name);
    // Reads `ogg`, which must outlast the stream.
    OggStream(std::span<const std::uint8_t> ogg, const std::string& name);
    OggStream(const OggStream&) = delete;
    OggStream& operator=(const OggStream&) = delete;
    ~OggStream();

    OggFacts Facts() const;
    // Samples of each channel, or below 0 when the stream does not say.
    std::int64_t Frames() const;
    bool Seek(std::int64_t frame);
    // Fills `out` with whole frames as far as the stream goes: fewer bytes only at its end or where it is damaged.
    std::size_t Read(std::span<char> out);

private:
    std::unique_ptr<OggReader> reader_;
};

}  // namespace brix::engine
