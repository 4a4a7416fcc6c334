// The sounds of the installation, as the mixer decodes them: whole, in pieces on threads, and a block at a time as
// they play. However a stream is read, its samples are those of one pass; on an intact stream, so are those from a
// frame that a seek reaches.
#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "content/sound/ogg_encoder.h"
#include "engine/ogg_decoding.h"
#include "fuzz.h"
#include "support/bytes.h"

namespace brix::fuzz {

std::vector<Bytes> Seeds() {
    constexpr int kRate = 8000;
    std::vector<float> samples(kRate / 2);
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = 0.3f * std::sin(static_cast<float>(i) * 0.05f);
    return {test::BytesOf(content::EncodeOgg(samples, kRate))};
}

}  // namespace brix::fuzz

namespace {

// The samples that a stream gives from where it stands, or from `frame` that it seeks, to its end, read in blocks
// that end between packets.
std::vector<char> ReadFrom(brix::engine::OggStream& stream, std::int64_t frame, std::size_t frameBytes) {
    std::vector<char> read;
    if (frame >= 0 && !stream.Seek(frame)) return read;
    std::vector<char> block(frameBytes * 1001);
    while (const std::size_t count = stream.Read(block)) {
        if (count % frameBytes != 0) __builtin_trap();
        read.insert(read.end(), block.begin(), block.begin() + static_cast<std::ptrdiff_t>(count));
    }
    return read;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace brix::engine;
    const std::span<const std::uint8_t> ogg(data, size);
    return brix::fuzz::Refusing([&] {
        const OggSamples onePass = DecodeOgg(ogg, "fuzzed.ogg", 1);
        const OggSamples inPieces = DecodeOgg(ogg, "fuzzed.ogg", 3);
        if (inPieces.bytes != onePass.bytes) __builtin_trap();

        OggStream stream(ogg, "fuzzed.ogg");
        const std::size_t frameBytes = sizeof(std::int16_t) * static_cast<std::size_t>(stream.Facts().channels);
        if (frameBytes == 0) return;
        if (ReadFrom(stream, -1, frameBytes) != onePass.bytes) __builtin_trap();
        const std::int64_t frames = static_cast<std::int64_t>(onePass.bytes.size() / frameBytes);
        if (!IsIntactOgg(ogg) || frames < 2) return;
        const std::vector<char> tail = ReadFrom(stream, frames / 2, frameBytes);
        if (!std::equal(tail.begin(), tail.end(), onePass.bytes.begin() + (frames / 2) * frameBytes,
                        onePass.bytes.end()) ||
            tail.size() != onePass.bytes.size() - (frames / 2) * frameBytes) {
            __builtin_trap();
        }
    });
}
