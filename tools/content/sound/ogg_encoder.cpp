/*
 * Encodes mono samples into a complete Ogg Vorbis file held in a string. Samples pass from the
 * analysis buffer through blocks and packets into the Ogg stream, which gathers them until
 * FlushPages copies finished pages into the result. The headers go out during construction, then
 * come the chunks, and Finish must be the last call, once, because it ends the stream and gives
 * the bytes away.
 */
#include "content/sound/ogg_encoder.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <stdexcept>

namespace brix::content {
namespace {

constexpr float QUALITY = 0.5F;
constexpr int STREAM_SERIAL = 1;
constexpr std::size_t CHUNK_SAMPLES = 4096;

class VorbisEncoder {
public:
    explicit VorbisEncoder(int sampleRate) {
        vorbis_info_init(&info_);
        if (vorbis_encode_init_vbr(&info_, 1, sampleRate, QUALITY) != 0) {
            // A constructor that throws gets no destructor call, so what was set up so far is
            // released here.
            vorbis_info_clear(&info_);
            throw std::runtime_error("the Vorbis encoder does not support the sample rate");
        }
        vorbis_analysis_init(&state_, &info_);
        vorbis_block_init(&state_, &block_);
        ogg_stream_init(&stream_, STREAM_SERIAL);
        WriteHeaders();
    }

    // state_ and block_ hold pointers to their neighbours in this object, and the libraries'
    // memory must be freed just once, so a copy would break both.
    VorbisEncoder(const VorbisEncoder&) = delete;
    VorbisEncoder& operator=(const VorbisEncoder&) = delete;

    ~VorbisEncoder() {
        ogg_stream_clear(&stream_);
        vorbis_block_clear(&block_);
        vorbis_dsp_clear(&state_);
        vorbis_info_clear(&info_);
    }

    void Write(std::span<const float> samples) {
        // An empty span must not come here: a count of 0 tells the encoder that the sound has
        // ended.
        const int count = static_cast<int>(samples.size());
        std::ranges::copy(samples, vorbis_analysis_buffer(&state_, count)[0]);
        Encode(count);
    }

    std::string Finish() {
        Encode(0);
        FlushPages();
        return std::move(bytes_);
    }

private:
    void WriteHeaders() {
        vorbis_comment comment;
        vorbis_comment_init(&comment);
        ogg_packet headers[3];
        vorbis_analysis_headerout(&state_, &comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers) ogg_stream_packetin(&stream_, &header);
        vorbis_comment_clear(&comment);
        // The format wants the sound to begin on a page of its own.
        FlushPages();
    }

    void Encode(int newSamples) {
        vorbis_analysis_wrote(&state_, newSamples);
        while (vorbis_analysis_blockout(&state_, &block_) == 1) {
            vorbis_analysis(&block_, nullptr);
            vorbis_bitrate_addblock(&block_);
            for (ogg_packet packet; vorbis_bitrate_flushpacket(&state_, &packet) == 1;) {
                // The stream copies the packet's data, so the packet may be reused at once.
                ogg_stream_packetin(&stream_, &packet);
            }
        }
    }

    void FlushPages() {
        for (ogg_page page; ogg_stream_flush(&stream_, &page) != 0;) {
            bytes_.insert(bytes_.end(), page.header, page.header + page.header_len);
            bytes_.insert(bytes_.end(), page.body, page.body + page.body_len);
        }
    }

    vorbis_info info_{};
    vorbis_dsp_state state_{};
    vorbis_block block_{};
    ogg_stream_state stream_{};
    std::string bytes_;
};

}  // namespace

std::string EncodeOgg(std::span<const float> samples, int sampleRate) {
    VorbisEncoder encoder(sampleRate);
    for (std::size_t at = 0; at < samples.size(); at += CHUNK_SAMPLES) {
        encoder.Write(samples.subspan(at, std::min(CHUNK_SAMPLES, samples.size() - at)));
    }
    return encoder.Finish();
}

}  // namespace brix::content
