/*
 * Renders a score to mono samples. Every note is synthesised on its own, from oscillator through
 * two filters to envelope, then added to one mix together with its echoes. A looping score is
 * folded to the length of its longest voice and levelled as a whole, while an effect is levelled
 * by its loudest tenth of a second and trimmed of silence at its end. Noise starts from the same
 * value in each note, so a score gives the same samples each time.
 */
#include "content/sound/synthesiser.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <span>

namespace brix::content {
namespace {

constexpr double TWO_PI = 2 * std::numbers::pi;

// Pitch and envelope are worked out once per block of samples.
constexpr int BLOCK_SIZE = 32;

constexpr double VIBRATO_HERTZ = 5.5;
constexpr double VIBRATO_FADE_IN = 0.3;
constexpr double DROP_SECONDS = 0.025;
constexpr double NOISE_VALUES_PER_CYCLE = 8;
constexpr double ECHO_STEPS = 3;
constexpr int ECHO_REPEATS = 2;

// Music is measured whole and sits beneath the effects, which are measured by their loudest moment.
constexpr double MUSIC_LOUDNESS_DB = -19;
constexpr double EFFECT_LOUDNESS_DB = -15;
constexpr std::size_t EFFECT_WINDOW = SAMPLE_RATE / 10;
constexpr float SILENCE = 1e-4F;

std::size_t ToSamples(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * SAMPLE_RATE));
}

class Oscillator {
public:
    explicit Oscillator(const Instrument& instrument) : wave_(instrument.wave), duty_(instrument.duty) {}

    // `step` is the share of a cycle that one sample takes.
    double Next(double step) {
        switch (wave_) {
            case Wave::Pulse: return NextPulse(step);
            case Wave::Triangle: Advance(step); return 1 - 4 * std::abs(phase_ - 0.5);
            case Wave::Noise: return NextNoise(step);
        }
        return 0;
    }

private:
    // Keeps phase_ in [0, 1) and tells whether a new cycle began. Taking off the whole part also
    // covers steps longer than a cycle.
    bool Advance(double step) {
        phase_ += step;
        if (phase_ < 1) return false;
        phase_ -= static_cast<int>(phase_);
        return true;
    }

    double NextPulse(double step) {
        Advance(step);
        const double sinceFall = phase_ < duty_ ? phase_ + 1 - duty_ : phase_ - duty_;
        // Taking off the mean keeps uneven pulses centred on zero: a duty of 0.25 gives 1.5 for a
        // quarter of the cycle and -0.5 for the rest.
        const double mean = 2 * duty_ - 1;
        return (phase_ < duty_ ? 1 : -1) - mean + SmoothEdge(phase_, step) - SmoothEdge(sinceFall, step);
    }

    // Rounds off the two samples around an edge, without which high notes alias audibly.
    static double SmoothEdge(double sinceEdge, double step) {
        // Right on the rising edge sinceEdge is 0 and the result -1, which turns the level 1 into
        // 0, halfway between the two levels.
        if (sinceEdge < step) return -(1 - sinceEdge / step) * (1 - sinceEdge / step);
        if (sinceEdge > 1 - step) return (1 - (1 - sinceEdge) / step) * (1 - (1 - sinceEdge) / step);
        return 0;
    }

    double NextNoise(double step) {
        if (Advance(step * NOISE_VALUES_PER_CYCLE)) {
            // A xorshift generator, whose lowest bit picks the sign. Zero would stay zero for
            // ever, so noise_ must start from another value.
            noise_ ^= noise_ << 13;
            noise_ ^= noise_ >> 17;
            noise_ ^= noise_ << 5;
        }
        return (noise_ & 1) != 0 ? 1 : -1;
    }

    Wave wave_;
    double duty_;
    double phase_ = 0;
    std::uint32_t noise_ = 0x9E3779B9;
};

class OnePoleFilter {
public:
    explicit OnePoleFilter(double cutoff) : gain_(1 - std::exp(-TWO_PI * cutoff / SAMPLE_RATE)) {}

    double LowPass(double input) { return state_ += gain_ * (input - state_); }
    double HighPass(double input) { return input - LowPass(input); }

private:
    double gain_;
    double state_ = 0;
};

double Envelope(const Instrument& instrument, double time, double held) {
    const double rise = std::min(time / instrument.attack, 1.0);
    const double body = instrument.sustain + (1 - instrument.sustain) * std::exp(-time / instrument.decay);
    // Before `held` the expression is above 1 and is clamped; afterwards the level falls in a
    // straight line to 0 at held + release.
    const double fade = std::clamp(1 - (time - held) / instrument.release, 0.0, 1.0);
    return instrument.volume * rise * body * fade;
}

double Frequency(const Note& note, double time, double held) {
    constexpr int CONCERT_PITCH = 69;
    constexpr double CONCERT_HERTZ = 440;
    // A glide reaches endPitch at `held`, where the release begins. The offsets add up in
    // semitones; a drop of 12 has shrunk to about 4.4 after DROP_SECONDS.
    const double glide = (note.endPitch - note.pitch) * std::min(time / held, 1.0);
    const double drop = note.instrument.drop * std::exp(-time / DROP_SECONDS);
    const double vibrato =
        note.instrument.vibrato * std::min(time / VIBRATO_FADE_IN, 1.0) * std::sin(TWO_PI * VIBRATO_HERTZ * time);
    return CONCERT_HERTZ * std::exp2((note.pitch + glide + drop + vibrato - CONCERT_PITCH) / 12);
}

std::vector<float> RenderNote(const Note& note, double stepSeconds) {
    const Instrument& instrument = note.instrument;
    const double held = note.length * stepSeconds * instrument.gate;
    // The extra block takes the last envelope value past the release, so that the note ends at
    // level 0 without a click: 100 samples become 4 blocks, 128 samples.
    const std::size_t blocks = ToSamples(held + instrument.release) / BLOCK_SIZE + 1;
    constexpr double BLOCK_SECONDS = static_cast<double>(BLOCK_SIZE) / SAMPLE_RATE;

    Oscillator oscillator(instrument);
    OnePoleFilter low(instrument.lowPass);
    OnePoleFilter high(instrument.highPass);
    std::vector<float> samples(blocks * BLOCK_SIZE);
    float* out = samples.data();
    double level = 0;
    for (std::size_t block = 0; block < blocks; ++block) {
        const double time = static_cast<double>(block) * BLOCK_SECONDS;
        const double step = Frequency(note, time, held) / SAMPLE_RATE;
        // Aims from the level actually reached at the envelope's value at the end of the block, so
        // the level does not jump between blocks.
        const double slope = (Envelope(instrument, time + BLOCK_SECONDS, held) - level) / BLOCK_SIZE;
        for (int i = 0; i < BLOCK_SIZE; ++i) {
            level += slope;
            *out++ = static_cast<float>(level * high.HighPass(low.LowPass(oscillator.Next(step))));
        }
    }
    return samples;
}

void MixInto(std::vector<float>& mix, std::size_t start, std::span<const float> samples, double gain) {
    mix.resize(std::max(mix.size(), start + samples.size()));
    float* out = mix.data() + start;
    for (const float sample : samples) *out++ += static_cast<float>(gain * sample);
}

void MixVoice(std::vector<float>& mix, const Voice& voice, double stepSeconds) {
    const int repeats = voice.echo > 0 ? ECHO_REPEATS : 0;
    for (const Note& note : voice.notes) {
        const std::vector<float> samples = RenderNote(note, stepSeconds);
        for (int repeat = 0; repeat <= repeats; ++repeat) {
            const std::size_t start = ToSamples((note.start + repeat * ECHO_STEPS) * stepSeconds);
            // With an echo of 0.5 the note sounds at 1, 0.5 and 0.25; without echo, pow(0, 0) is 1
            // and leaves the note itself.
            MixInto(mix, start, samples, voice.volume * std::pow(voice.echo, repeat));
        }
    }
}

void FoldIntoLoop(std::vector<float>& mix, std::size_t length) {
    // What rings on past the end belongs over the beginning of the next round: in a loop of 100
    // samples, sample 130 is added to 30. The resize also pads a mix that ends early.
    for (std::size_t i = length; i < mix.size(); ++i) mix[i % length] += mix[i];
    mix.resize(length);
}

// The root mean square of the loudest stretch of `window` samples.
double Loudness(std::span<const float> samples, std::size_t window) {
    double energy = 0;
    double loudest = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        if (i >= window) energy -= samples[i - window] * samples[i - window];
        loudest = std::max(loudest, energy);
    }
    // Divides by the full window even if the sound is shorter, so a brief click counts as quieter
    // than its own level.
    return std::sqrt(loudest / static_cast<double>(window));
}

void Normalise(std::vector<float>& mix, double targetDb, std::size_t window) {
    float peak = 0;
    for (const float sample : mix) peak = std::max(peak, std::abs(sample));
    // Silence or an empty mix has no loudness to divide by.
    if (peak == 0) return;
    const double wanted = std::pow(10, targetDb / 20) / Loudness(mix, window);
    const double gain = std::min(wanted, static_cast<double>(PEAK_LIMIT) / peak);
    for (float& sample : mix) sample = static_cast<float>(sample * gain);
}

}  // namespace

std::vector<float> Synthesise(const Score& score) {
    std::vector<float> mix;
    int steps = 0;
    for (const Voice& voice : score.voices) {
        MixVoice(mix, voice, score.stepSeconds);
        steps = std::max(steps, voice.length);
    }
    if (score.loop) {
        FoldIntoLoop(mix, ToSamples(steps * score.stepSeconds));
        Normalise(mix, MUSIC_LOUDNESS_DB + score.levelDb, mix.size());
    } else {
        // Trimming follows levelling because SILENCE applies to the final level; a loop keeps its
        // quiet end, or it would come round too early.
        Normalise(mix, EFFECT_LOUDNESS_DB + score.levelDb, EFFECT_WINDOW);
        while (!mix.empty() && std::abs(mix.back()) < SILENCE) mix.pop_back();
    }
    return mix;
}

}  // namespace brix::content
