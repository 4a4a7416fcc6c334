/*
 * Plays Ogg Vorbis through OpenAL in two ways: a clip's samples sit whole in one buffer that its
 * voices share, or each voice decodes a long, intact clip bit by bit through a stream of its own.
 * The clip's constructor settles which, and AudioSource::Play follows it. voices_ counts the
 * sources that hold the shared buffer, so that a large one can go with the last of them. The mixer
 * tops streams up, so a source touches its playing stream only under the mixer's lock.
 */
#include "engine/audio.h"

#include <AL/al.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <utility>

#include "engine/audio_stream.h"
#include "engine/devices.h"
#include "engine/files.h"
#include "engine/mixer.h"
#include "engine/ogg_decoding.h"

namespace brix::engine {
namespace {

// Above zero because AudioStream::SamplesAhead divides by the pitch.
constexpr float LOWEST_PITCH = 0.01f;

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    if (!files::IsFile(path)) return nullptr;
    auto clip = std::make_shared<AudioClip>(files::Read(path), path);
    clip->path_ = path;
    // The swap gives the memory back, where clear() would keep the capacity. With path_ set,
    // Decode and OpenStream go to the file instead of these bytes.
    std::vector<std::uint8_t>().swap(clip->ogg_);
    return clip;
}

AudioClip::AudioClip(std::vector<std::uint8_t> ogg, std::string name) : ogg_(std::move(ogg)), name_(std::move(name)) {
    const OggFacts facts = ReadOggFacts(ogg_, name_);
    if (facts.channels > 2) throw Error("the sound " + name_ + " has more than two channels");
    seconds_ = facts.seconds;
    // Stereo at 44100 Hz takes 176400 bytes a second, so it passes the limit of 1048576 after
    // about 5.9 seconds.
    const double sampleBytes = double{facts.seconds} * facts.rate * facts.channels * sizeof(std::int16_t);
    samplesLeave_ = sampleBytes > MOST_KEPT_SAMPLE_BYTES;
    streams_ = samplesLeave_ && facts.seconds > 0 && IsIntactOgg(ogg_);
}

AudioClip::~AudioClip() {
    if (mixer_) alDeleteBuffers(1, &buffer_);
}

void AudioClip::LetGo() {
    if (--voices_ > 0 || !samplesLeave_ || !mixer_) return;
    alDeleteBuffers(1, &buffer_);
    buffer_ = 0;
    mixer_ = nullptr;
    // With mixer_ null the next Buffer decodes again, and with buffered_ false DecodeAhead may run
    // before it.
    const std::scoped_lock lock(aheadMutex_);
    buffered_ = false;
}

void AudioClip::DecodeAhead() {
    if (streams_) return;
    const std::scoped_lock lock(aheadMutex_);
    if (buffered_ || ahead_.valid()) return;
    ahead_ = std::async(std::launch::async, [this] { return Decode(); });
}

OggSamples AudioClip::Decode() const {
    if (path_.empty()) return DecodeOgg(ogg_, name_, OggPiecesFor(seconds_));
    return DecodeOgg(files::Read(path_), name_, OggPiecesFor(seconds_));
}

std::unique_ptr<OggStream> AudioClip::OpenStream() const {
    if (path_.empty()) return std::make_unique<OggStream>(std::span(ogg_), name_);
    // Read as it plays. A file that cannot be opened fails as reading it whole would.
    if (std::FILE* file = std::fopen(path_.c_str(), "rb")) return std::make_unique<OggStream>(file, name_);
    files::Read(path_);
    throw Error("cannot read the sound " + path_);
}

unsigned AudioClip::Buffer(const std::shared_ptr<Mixer>& mixer) {
    if (!mixer_) {
        std::future<OggSamples> ahead;
        {
            const std::scoped_lock lock(aheadMutex_);
            // Set before the decoding, so that a DecodeAhead from another thread meanwhile starts
            // none, which might still read ogg_ when it is dropped below. The wait for the future
            // comes after the lock is released.
            buffered_ = true;
            ahead = std::move(ahead_);
        }
        // A failure ahead comes out here, as it would have in decoding here.
        const OggSamples samples = ahead.valid() ? ahead.get() : Decode();
        alGenBuffers(1, &buffer_);
        alBufferData(buffer_, samples.facts.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.bytes.data(),
                     static_cast<ALsizei>(samples.bytes.size()), samples.facts.rate);
        mixer_ = mixer;
        // Unless they can go again, the samples last as long as the clip, so the stream is not read again.
        if (!samplesLeave_) std::vector<std::uint8_t>().swap(ogg_);
    }
    return buffer_;
}

AudioSource::AudioSource() : mixer_(Engine::Devices::Get().GetMixer()) {
    // Clears an older error, which the check below would take for a failure of alGenSources.
    alGetError();
    alGenSources(1, &source_);
    if (alGetError() != AL_NO_ERROR) throw Error("the sound mixer has no voice left");
}

AudioSource::~AudioSource() {
    // The stream needs the voice to take its buffers off it, and OpenAL refuses to delete a buffer
    // that a voice still holds, so LetGo comes last.
    EndStream();
    alDeleteSources(1, &source_);
    if (holdsClip_) clip_->LetGo();
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    // The voice must be stopped before its buffer can be taken off, and free of it before LetGo
    // may delete it.
    Stop();
    alSourcei(source_, AL_BUFFER, AL_NONE);
    if (std::exchange(holdsClip_, false)) clip_->LetGo();
    clip_ = std::move(clip);
}

void AudioSource::Play() {
    if (!clip_) return;
    // Saved first, since Stop sets it to zero.
    const float start = startTime_;
    Stop();
    if (clip_->streams_) {
        // The stream loops by itself, where the voice would loop what is queued.
        alSourcei(source_, AL_LOOPING, AL_FALSE);
        // Opened and first filled outside the lock, so that other streams can be topped up
        // meanwhile.
        auto stream = std::make_unique<AudioStream>(source_, clip_->OpenStream(), mixer_->IsHeard(), loop_, start);
        const auto lock = mixer_->LockStreams();
        stream_ = std::move(stream);
        mixer_->Add(*stream_);
        alSourcePlay(source_);
        return;
    }
    alSourcei(source_, AL_LOOPING, loop_);
    alSourcei(source_, AL_BUFFER, static_cast<ALint>(clip_->Buffer(mixer_)));
    // Stop leaves the buffer on the voice, so a source that plays the clip again is not counted
    // twice.
    if (!std::exchange(holdsClip_, true)) ++clip_->voices_;
    alSourcef(source_, AL_SEC_OFFSET, start);
    alSourcePlay(source_);
}

void AudioSource::Stop() {
    mixer_->CatchUp();
    alSourceStop(source_);
    startTime_ = 0;
    EndStream();
}

void AudioSource::EndStream() {
    const auto lock = mixer_->LockStreams();
    if (!stream_) return;
    mixer_->Remove(*stream_);
    stream_.reset();
}

bool AudioSource::IsPlaying() const {
    mixer_->CatchUp();
    ALint state = AL_STOPPED;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

float AudioSource::GetTime() const {
    float seconds = startTime_;
    if (!IsPlaying()) return seconds;
    const auto lock = mixer_->LockStreams();
    if (stream_) return stream_->Time();
    alGetSourcef(source_, AL_SEC_OFFSET, &seconds);
    return seconds;
}

void AudioSource::SetTime(float seconds) {
    // Written as a negation so that NaN, which fails each comparison, also becomes zero. The
    // clip's exact length counts as outside.
    if (!(clip_ && seconds > 0 && seconds < clip_->GetSeconds())) seconds = 0;
    if (IsPlaying()) {
        const auto lock = mixer_->LockStreams();
        if (stream_) {
            stream_->Seek(seconds);
        } else {
            alSourcef(source_, AL_SEC_OFFSET, seconds);
        }
    } else {
        startTime_ = seconds;
    }
}

void AudioSource::SetLoop(bool loop) {
    mixer_->CatchUp();
    loop_ = loop;
    const auto lock = mixer_->LockStreams();
    if (stream_) {
        stream_->SetLoop(loop);
    } else {
        alSourcei(source_, AL_LOOPING, loop);
    }
}

void AudioSource::SetVolume(float volume) {
    // fmax and fmin pass over NaN, so a NaN volume becomes 0.
    volume_ = std::fmin(std::fmax(volume, 0.0f), 1.0f);
    alSourcef(source_, AL_GAIN, volume_);
}

void AudioSource::SetPitch(float pitch) {
    mixer_->CatchUp();
    pitch_ = std::fmax(pitch, LOWEST_PITCH);
    alSourcef(source_, AL_PITCH, pitch_);
}

}  // namespace brix::engine
