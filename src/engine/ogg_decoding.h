// Ogg Vorbis to 16-bit samples. A long sound is decoded in pieces at once, one thread each.
#pragma once

#include <cstdint>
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

}  // namespace brix::engine
