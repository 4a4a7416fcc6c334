#include "engine/audio.h"

#include <AL/al.h>
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <span>
#include <utility>

#include "engine/devices.h"
#include "engine/files.h"
#include "engine/mixer.h"

namespace brix::engine {
namespace {

constexpr float LOWEST_PITCH = 0.01f;
// Far beyond what Vorbis packs into a byte.
constexpr std::size_t MOST_SAMPLE_BYTES_PER_BYTE = 64;

class OggReader {
public:
    OggReader(std::span<const std::uint8_t> bytes, const std::string& name) : encodedSize_(bytes.size()) {
        // On success the stream belongs to file_, which closes it.
        FILE* stream = bytes.empty() ? nullptr : fmemopen(const_cast<std::uint8_t*>(bytes.data()), bytes.size(), "r");
        if (!stream || ov_open(stream, &file_, nullptr, 0) != 0) {
            if (stream) std::fclose(stream);
            throw Error("the sound " + name + " is not Ogg Vorbis");
        }
    }
    OggReader(const OggReader&) = delete;
    OggReader& operator=(const OggReader&) = delete;
    ~OggReader() { ov_clear(&file_); }

    int Channels() { return ov_info(&file_, -1)->channels; }
    int Rate() { return static_cast<int>(ov_info(&file_, -1)->rate); }
    float Seconds() { return static_cast<float>(ov_time_total(&file_, -1)); }

    // 16-bit samples, as far as the stream is sound.
    std::vector<char> Decode() {
        std::vector<char> samples;
        // Reserved to the size that the stream declares, which spares the growth of the vector a second copy, but
        // no more than a sound of this many bytes can hold.
        if (const ogg_int64_t frames = ov_pcm_total(&file_, -1); frames > 0) {
            const auto declared = static_cast<std::size_t>(frames) * Channels() * sizeof(std::int16_t);
            samples.reserve(std::min(declared, encodedSize_ * MOST_SAMPLE_BYTES_PER_BYTE));
        }
        char block[1 << 14];
        for (;;) {
            const long count =
                ov_read(&file_, block, sizeof block, std::endian::native == std::endian::big, 2, 1, nullptr);
            if (count == OV_HOLE) continue;
            if (count <= 0) return samples;
            samples.insert(samples.end(), block, block + count);
        }
    }

private:
    std::size_t encodedSize_;
    OggVorbis_File file_{};
};

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    return files::IsFile(path) ? std::make_shared<AudioClip>(files::Read(path), path) : nullptr;
}

AudioClip::AudioClip(std::vector<std::uint8_t> ogg, std::string name) : ogg_(std::move(ogg)), name_(std::move(name)) {
    OggReader reader(ogg_, name_);
    if (reader.Channels() > 2) throw Error("the sound " + name_ + " has more than two channels");
    seconds_ = reader.Seconds();
}

AudioClip::~AudioClip() {
    if (mixer_) alDeleteBuffers(1, &buffer_);
}

unsigned AudioClip::Buffer(const std::shared_ptr<Mixer>& mixer) {
    if (!mixer_) {
        OggReader reader(ogg_, name_);
        const std::vector<char> samples = reader.Decode();
        alGenBuffers(1, &buffer_);
        alBufferData(buffer_, reader.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(samples.size()), reader.Rate());
        mixer_ = mixer;
    }
    return buffer_;
}

AudioSource::AudioSource() : mixer_(Engine::Devices::Get().GetMixer()) {
    alGetError();
    alGenSources(1, &source_);
    if (alGetError() != AL_NO_ERROR) throw Error("the sound mixer has no voice left");
}

AudioSource::~AudioSource() {
    alDeleteSources(1, &source_);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    Stop();
    alSourcei(source_, AL_BUFFER, AL_NONE);
    clip_ = std::move(clip);
}

void AudioSource::Play() {
    if (!clip_) return;
    const float start = startTime_;
    Stop();
    alSourcei(source_, AL_BUFFER, static_cast<ALint>(clip_->Buffer(mixer_)));
    alSourcef(source_, AL_SEC_OFFSET, start);
    alSourcePlay(source_);
}

void AudioSource::Stop() {
    mixer_->CatchUp();
    alSourceStop(source_);
    startTime_ = 0;
}

bool AudioSource::IsPlaying() const {
    mixer_->CatchUp();
    ALint state = AL_STOPPED;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

float AudioSource::GetTime() const {
    float seconds = startTime_;
    if (IsPlaying()) alGetSourcef(source_, AL_SEC_OFFSET, &seconds);
    return seconds;
}

void AudioSource::SetTime(float seconds) {
    if (!(clip_ && seconds > 0 && seconds < clip_->GetSeconds())) seconds = 0;
    if (IsPlaying()) {
        alSourcef(source_, AL_SEC_OFFSET, seconds);
    } else {
        startTime_ = seconds;
    }
}

void AudioSource::SetLoop(bool loop) {
    mixer_->CatchUp();
    loop_ = loop;
    alSourcei(source_, AL_LOOPING, loop);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::fmin(std::fmax(volume, 0.0f), 1.0f);
    alSourcef(source_, AL_GAIN, volume_);
}

void AudioSource::SetPitch(float pitch) {
    mixer_->CatchUp();
    pitch_ = std::fmax(pitch, LOWEST_PITCH);
    alSourcef(source_, AL_PITCH, pitch_);
}

}  // namespace brix::engine
