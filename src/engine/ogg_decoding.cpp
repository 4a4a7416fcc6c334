#include "engine/ogg_decoding.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>
#include <optional>
#include <thread>

#include "engine/error.h"

namespace brix::engine {
namespace {

// Far beyond what Vorbis packs into a byte.
constexpr std::size_t MOST_SAMPLE_BYTES_PER_BYTE = 64;
// A shorter piece would cost more in starting its thread and seeking than it saves.
constexpr float SECONDS_PER_PIECE = 4;
constexpr int MOST_PIECES = 8;
constexpr std::size_t BLOCK_BYTES = 1 << 14;
constexpr ogg_int64_t TO_THE_END = -1;

}  // namespace

class OggReader {
public:
    OggReader(std::span<const std::uint8_t> bytes, const std::string& name)
        : OggReader(bytes.empty() ? nullptr : fmemopen(const_cast<std::uint8_t*>(bytes.data()), bytes.size(), "r"),
                    name, bytes.size()) {}

    // On success the stream belongs to file_, which closes it. What Decode reserves is bounded by `encodedSize`, the
    // stream's bytes.
    OggReader(FILE* stream, const std::string& name, std::size_t encodedSize) : encodedSize_(encodedSize) {
        if (!stream || ov_open(stream, &file_, nullptr, 0) != 0) {
            if (stream) std::fclose(stream);
            throw Error("the sound " + name + " is not Ogg Vorbis");
        }
    }
    OggReader(const OggReader&) = delete;
    OggReader& operator=(const OggReader&) = delete;
    ~OggReader() { ov_clear(&file_); }

    int Channels() { return ov_info(&file_, -1)->channels; }
    OggFacts Facts() {
        return {Channels(), static_cast<int>(ov_info(&file_, -1)->rate), static_cast<float>(ov_time_total(&file_, -1))};
    }
    // Samples of each channel, or below 0 when the stream does not say.
    ogg_int64_t Frames() { return ov_pcm_total(&file_, -1); }
    // Chained streams may change their channels from one link to the next.
    bool IsOneStream() { return ov_streams(&file_) == 1; }

    bool Seek(ogg_int64_t frame) { return ov_pcm_seek(&file_, frame) == 0; }

    // Whole frames into `out`, as far as the stream goes.
    std::size_t Read(std::span<char> out) {
        const std::size_t frameBytes = static_cast<std::size_t>(Channels()) * sizeof(std::int16_t);
        const std::size_t wanted = out.size() / frameBytes * frameBytes;
        std::size_t done = 0;
        while (done < wanted) {
            const long count =
                ov_read(&file_, out.data() + done, static_cast<int>(std::min(wanted - done, BLOCK_BYTES)),
                        std::endian::native == std::endian::big, 2, 1, nullptr);
            if (count == OV_HOLE) continue;
            if (count <= 0) break;
            done += static_cast<std::size_t>(count);
        }
        return done;
    }

    struct Piece {
        std::vector<char> bytes;
        // Ended before its last frame, as a damaged stream does.
        bool cut = false;
    };

    // From where the reader stands up to the frame `end`, or to the end of the stream.
    Piece Decode(ogg_int64_t end = TO_THE_END) {
        const std::size_t frameBytes = static_cast<std::size_t>(Channels()) * sizeof(std::int16_t);
        Piece piece;
        // Reserved to the size that the stream declares, which spares the growth of the vector a second copy, but
        // no more than a sound of this many bytes can hold.
        if (const ogg_int64_t last = end == TO_THE_END ? Frames() : end; last > 0) {
            const auto declared = static_cast<std::size_t>(last - std::max<ogg_int64_t>(ov_pcm_tell(&file_), 0));
            piece.bytes.reserve(std::min(declared * frameBytes, encodedSize_ * MOST_SAMPLE_BYTES_PER_BYTE));
        }
        char block[BLOCK_BYTES];
        for (;;) {
            std::size_t wanted = sizeof block;
            if (end != TO_THE_END) {
                const ogg_int64_t left = end - ov_pcm_tell(&file_);
                if (left <= 0) return piece;
                wanted = std::min(wanted, static_cast<std::size_t>(left) * frameBytes);
            }
            const long count = ov_read(&file_, block, static_cast<int>(wanted), std::endian::native == std::endian::big,
                                       2, 1, nullptr);
            if (count == OV_HOLE) continue;
            if (count <= 0) {
                piece.cut = end != TO_THE_END;
                return piece;
            }
            piece.bytes.insert(piece.bytes.end(), block, block + count);
        }
    }

private:
    std::size_t encodedSize_;
    OggVorbis_File file_{};
};

namespace {

// Null when the piece's reader could not get to its start, or failed on the way: this is its thread's root, and
// the one pass that follows then meets the failure where it is reported.
std::optional<OggReader::Piece> DecodePiece(std::span<const std::uint8_t> ogg, const std::string& name,
                                            ogg_int64_t start, ogg_int64_t end) {
    try {
        OggReader reader(ogg, name);
        if (!reader.Seek(start)) return std::nullopt;
        return reader.Decode(end);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

bool IsIntactOgg(std::span<const std::uint8_t> ogg) {
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    const long size = static_cast<long>(ogg.size());
    std::memcpy(ogg_sync_buffer(&sync, size), ogg.data(), ogg.size());
    ogg_sync_wrote(&sync, size);
    long whole = 0;
    ogg_page page;
    for (long pageNumber = 0;; ++pageNumber) {
        const long length = ogg_sync_pageseek(&sync, &page);
        if (length <= 0 || ogg_page_pageno(&page) != pageNumber) break;
        whole += length;
    }
    ogg_sync_clear(&sync);
    return whole == size;
}

OggFacts ReadOggFacts(std::span<const std::uint8_t> ogg, const std::string& name) {
    return OggReader(ogg, name).Facts();
}

OggSamples DecodeOgg(std::span<const std::uint8_t> ogg, const std::string& name, int pieces) {
    OggReader first(ogg, name);
    OggSamples samples{first.Facts(), {}};
    const ogg_int64_t frames = first.Frames();
    if (pieces <= 1 || frames < pieces || !first.IsOneStream() || !IsIntactOgg(ogg)) {
        samples.bytes = first.Decode().bytes;
        return samples;
    }

    const auto startOf = [&](int piece) { return piece == pieces ? TO_THE_END : frames * piece / pieces; };
    std::vector<std::optional<OggReader::Piece>> decoded(pieces);
    {
        std::vector<std::jthread> workers;
        for (int piece = 1; piece < pieces; ++piece) {
            workers.emplace_back(
                [&, piece] { decoded[piece] = DecodePiece(ogg, name, startOf(piece), startOf(piece + 1)); });
        }
        decoded[0] = first.Decode(startOf(1));
    }

    // One pass would have stopped where a piece was cut short.
    if (!std::ranges::all_of(decoded, [](const auto& piece) { return piece.has_value(); })) {
        return DecodeOgg(ogg, name, 1);
    }
    std::size_t size = 0;
    for (const auto& piece : decoded) size += piece->bytes.size();
    samples.bytes.reserve(size);
    for (const auto& piece : decoded) {
        samples.bytes.insert(samples.bytes.end(), piece->bytes.begin(), piece->bytes.end());
        if (piece->cut) break;
    }
    return samples;
}

OggStream::OggStream(std::FILE* file, const std::string& name) : reader_(std::make_unique<OggReader>(file, name, 0)) {}

OggStream::OggStream(std::span<const std::uint8_t> ogg, const std::string& name)
    : reader_(std::make_unique<OggReader>(ogg, name)) {}

OggStream::~OggStream() = default;

OggFacts OggStream::Facts() const {
    return reader_->Facts();
}

std::int64_t OggStream::Frames() const {
    return reader_->Frames();
}

bool OggStream::Seek(std::int64_t frame) {
    return reader_->Seek(frame);
}

std::size_t OggStream::Read(std::span<char> out) {
    return reader_->Read(out);
}

int OggPiecesFor(float seconds) {
    const int threads = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    return std::clamp(static_cast<int>(seconds / SECONDS_PER_PIECE), 1, std::min(MOST_PIECES, threads));
}

}  // namespace brix::engine
