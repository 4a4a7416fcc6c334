#define AL_ALEXT_PROTOTYPES
#include "engine/audio.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <gmock/gmock.h>

#include <dlfcn.h>
#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <thread>

#include "content/sound/ogg_encoder.h"
#include "engine/audio_stream.h"
#include "engine/clock.h"
#include "engine/console.h"
#include "engine/error.h"
#include "engine/files.h"
#include "engine/mixer.h"
#include "engine/ogg_decoding.h"
#include "support/headless_engine.h"
#include "support/temp_folder.h"

namespace brix::engine {
namespace {

constexpr float TOLERANCE = 0.02f;

std::vector<std::uint8_t> VariedClip();

class AudioTest : public testing::Test {
protected:
    AudioTest() {
        constexpr int RATE = 22050;
        const std::string ogg = content::EncodeOgg(std::vector<float>(2 * RATE, 0.1f), RATE);
        source.SetClip(std::make_shared<AudioClip>(std::vector<std::uint8_t>(ogg.begin(), ogg.end()), "two seconds"));
    }

    static constexpr int LONG_TUNE_SECONDS = 25;

    // Longer than the mixer keeps whole: it streams.
    static std::string LongTune() {
        constexpr int RATE = 22050;
        static_assert(LONG_TUNE_SECONDS * RATE * 2 > AudioClip::MOST_KEPT_SAMPLE_BYTES);
        return content::EncodeOgg(std::vector<float>(LONG_TUNE_SECONDS * RATE, 0.1f), RATE);
    }

    // Twice, the last two seconds end on time, and the source lets the clip go.
    void ExpectTheEndToPlayTwice(const std::shared_ptr<AudioClip>& clip) {
        for (int round = 0; round < 2; ++round) {
            source.SetClip(clip);
            source.SetTime(clip->GetSeconds() - 2);
            source.Play();
            Clock::Advance(1900);
            EXPECT_TRUE(source.IsPlaying()) << round;
            Clock::Advance(200);
            EXPECT_FALSE(source.IsPlaying()) << round;
            source.SetClip(nullptr);
        }
    }

    test::HeadlessEngine engine;
    AudioSource source;
};

TEST_F(AudioTest, ASoundEndsOnTimeWithoutADevice) {
    Clock::Advance(5000);
    source.Play();
    Clock::Advance(1900);
    EXPECT_NEAR(source.GetTime(), 1.9f, TOLERANCE);
    Clock::Advance(200);
    EXPECT_FALSE(source.IsPlaying());

    source.SetPitch(2);
    source.Play();
    Clock::Advance(900);
    EXPECT_TRUE(source.IsPlaying());
    Clock::Advance(200);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, LoopsAndSeeksBeforeAndWhilePlaying) {
    source.SetLoop(true);
    source.SetTime(1.5f);
    source.Play();
    Clock::Advance(1000);
    EXPECT_NEAR(source.GetTime(), 0.5f, TOLERANCE);
    source.SetTime(1.25f);
    EXPECT_NEAR(source.GetTime(), 1.25f, TOLERANCE);
    source.SetTime(99);
    EXPECT_NEAR(source.GetTime(), 0, TOLERANCE);

    source.SetClip(nullptr);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, AClipDecodedAheadPlaysWholeAndOneLeftUnplayedGoesQuietly) {
    source.GetClip()->DecodeAhead();
    source.GetClip()->DecodeAhead();
    source.Play();
    Clock::Advance(1900);
    EXPECT_NEAR(source.GetTime(), 1.9f, TOLERANCE);
    Clock::Advance(200);
    EXPECT_FALSE(source.IsPlaying());
    source.GetClip()->DecodeAhead();
    source.Play();
    Clock::Advance(1900);
    EXPECT_TRUE(source.IsPlaying());

    const std::vector<std::uint8_t> ogg = VariedClip();
    AudioClip(ogg, "left unplayed").DecodeAhead();
}

TEST_F(AudioTest, AClipAskedAheadFromAnotherThreadAsItStartsPlaysWhole) {
    const std::shared_ptr<AudioClip> clip = source.GetClip();
    std::thread loader([clip] { clip->DecodeAhead(); });
    source.Play();
    loader.join();
    clip->DecodeAhead();
    Clock::Advance(1900);
    EXPECT_NEAR(source.GetTime(), 1.9f, TOLERANCE);
    source.Play();
    Clock::Advance(1000);
    EXPECT_NEAR(source.GetTime(), 1, TOLERANCE);
}

TEST_F(AudioTest, ALongClipThatNoVoiceHoldsPlaysWholeAgain) {
    // Bytes after its last page, so that it cannot be read in places: it is decoded whole, and leaves the mixer.
    const std::string ogg = LongTune() + "trailing";
    const auto clip = std::make_shared<AudioClip>(std::vector<std::uint8_t>(ogg.begin(), ogg.end()), "long");
    AudioSource other;
    for (AudioSource* voice : {&source, &other}) {
        voice->SetClip(clip);
        voice->Play();
    }
    // The mixer refuses to delete samples that a voice still plays, and they would then stay for good.
    alGetError();
    source.SetClip(nullptr);
    EXPECT_EQ(alGetError(), AL_NO_ERROR) << "the samples were let go while a voice held them";
    Clock::Advance(1000);
    EXPECT_NEAR(other.GetTime(), 1, TOLERANCE) << "a voice still holds it";

    other.SetClip(nullptr);
    clip->DecodeAhead();
    ExpectTheEndToPlayTwice(clip);
}

TEST_F(AudioTest, AClipOfAFileReadsItWheneverItDecodes) {
    const test::TempFolder folder;
    const std::string path = folder / "tune.ogg";
    const std::string ogg = LongTune();
    files::Write(path, {reinterpret_cast<const std::uint8_t*>(ogg.data()), ogg.size()});
    const std::shared_ptr<AudioClip> clip = AudioClip::Load(path);
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->GetSeconds(), LONG_TUNE_SECONDS, TOLERANCE);
    // Long enough to leave the mixer between the two plays, so each decodes.
    ExpectTheEndToPlayTwice(clip);
    files::Remove(path);
    source.SetClip(clip);
    EXPECT_THAT([&] { source.Play(); }, testing::ThrowsMessage<Error>(testing::HasSubstr("tune.ogg")));
    EXPECT_FALSE(source.IsPlaying());
}

// A voice that holds the whole clip in one buffer, as the mixer holds a short one, to set beside a voice that streams.
class WholeClipVoice {
public:
    WholeClipVoice(const std::string& ogg, bool loop) {
        const OggSamples samples = DecodeOgg({reinterpret_cast<const std::uint8_t*>(ogg.data()), ogg.size()}, "", 1);
        alGenBuffers(1, &buffer_);
        alBufferData(buffer_, AL_FORMAT_MONO16, samples.bytes.data(), static_cast<ALsizei>(samples.bytes.size()),
                     samples.facts.rate);
        alGenSources(1, &source_);
        alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer_));
        alSourcei(source_, AL_LOOPING, loop);
    }
    WholeClipVoice(const WholeClipVoice&) = delete;
    WholeClipVoice& operator=(const WholeClipVoice&) = delete;
    ~WholeClipVoice() {
        alDeleteSources(1, &source_);
        alDeleteBuffers(1, &buffer_);
    }

    void Play(float seconds) {
        alSourcef(source_, AL_SEC_OFFSET, seconds);
        alSourcePlay(source_);
    }
    void Seek(float seconds) { alSourcef(source_, AL_SEC_OFFSET, seconds); }
    bool IsPlaying() const {
        ALint state = AL_STOPPED;
        alGetSourcei(source_, AL_SOURCE_STATE, &state);
        return state == AL_PLAYING;
    }
    float Time() const {
        float seconds = 0;
        alGetSourcef(source_, AL_SEC_OFFSET, &seconds);
        return seconds;
    }

private:
    unsigned buffer_ = 0;
    unsigned source_ = 0;
};

TEST_F(AudioTest, AStreamingVoiceStandsAndEndsExactlyWhereAVoiceOfTheWholeClipWould) {
    const std::string ogg = LongTune();
    const auto clip = std::make_shared<AudioClip>(std::vector<std::uint8_t>(ogg.begin(), ogg.end()), "long");
    // Each step: a seek first when it is set, then the time that passes.
    struct Step {
        std::optional<float> seek;
        int millis;
    };
    const std::vector<Step> steps = {
        {{}, 600},       // over the end of the first buffers that the start queued
        {{}, 1300},      // over the clip's end
        {{}, 2400},      // the start that follows it, or nothing
        {5.3f, 0},       // a seek, onto frames that are not queued
        {{}, 3700},      // past the seek's first buffers
        {24.95f, 30},    // close to the end, queued behind what plays
        {{}, 100},       // over the end again
        {0, 25000 * 2},  // round and round
    };
    for (const bool loop : {false, true}) {
        WholeClipVoice whole(ogg, loop);
        source.SetClip(clip);
        source.SetLoop(loop);
        source.SetTime(23.7f);
        source.Play();
        whole.Play(23.7f);
        for (std::size_t index = 0; index < steps.size(); ++index) {
            if (const std::optional<float> seek = steps[index].seek; seek && source.IsPlaying()) {
                source.SetTime(*seek);
                whole.Seek(*seek);
            }
            Clock::Advance(steps[index].millis);
            // Asked first, since asking the streaming voice catches the mixer up.
            const bool streaming = source.IsPlaying();
            ASSERT_EQ(streaming, whole.IsPlaying()) << "loop " << loop << ", step " << index;
            if (streaming) {
                const float time = source.GetTime();
                EXPECT_EQ(time, whole.Time()) << "loop " << loop << ", step " << index;
            }
        }
        EXPECT_EQ(source.IsPlaying(), loop);
        source.SetClip(nullptr);
    }
}

TEST_F(AudioTest, AVoiceSwitchedFromAStreamWhileItsBuffersAreQueuedPlaysTheNextClipAsNew) {
    const std::shared_ptr<AudioClip> twoSeconds = source.GetClip();
    const std::string ogg = LongTune();
    const auto tune = std::make_shared<AudioClip>(std::vector<std::uint8_t>(ogg.begin(), ogg.end()), "long");
    source.SetLoop(true);
    for (int round = 0; round < 2; ++round) {
        source.SetClip(tune);
        source.Play();
        Clock::Advance(1000);
        ASSERT_TRUE(source.IsPlaying());
        alGetError();
        source.SetClip(twoSeconds);
        source.Play();
        EXPECT_EQ(alGetError(), AL_NO_ERROR);
        // It loops on its own buffer, as the voice was told before the stream came.
        Clock::Advance(2500);
        EXPECT_TRUE(source.IsPlaying()) << round;
        EXPECT_NEAR(source.GetTime(), 0.5f, TOLERANCE) << round;
    }
    source.SetLoop(false);
    source.Play();
    Clock::Advance(2100);
    EXPECT_FALSE(source.IsPlaying());
}

// Where there is no sound card, the sound libraries' tries to open one print lines of their own, in English: they go to
// the log that --verbose prints, or nowhere, and the player reads only the game's warning.
TEST(Mixer, TheSoundLibrarysOwnLinesGoToTheLog) {
    std::vector<std::string> logged;
    console::SetObserver([&](console::Level level, std::string_view line) {
        if (level == console::Level::Info) logged.emplace_back(line);
    });
    testing::internal::CaptureStderr();
    bool heard = true;
    {
        const Mixer mixer(false);
        heard = mixer.IsHeard();
    }
    const std::string printed = testing::internal::GetCapturedStderr();
    console::SetObserver(nullptr);
    EXPECT_THAT(printed, testing::Not(testing::HasSubstr("ALSA lib")));
    EXPECT_THAT(printed, testing::Not(testing::HasSubstr("AL lib")));
    if (!heard) {
        EXPECT_THAT(logged, testing::Contains(testing::StartsWith("ALSA: ")));
    }
}

// The sound server's client asks for shared memory as a file, which a limit on the size of files (ulimit -f) refuses;
// it goes on without, and its line about it, in English, is not the player's to read.
TEST(Mixer, ASoundServerRefusedItsSharedMemoryPrintsNothing) {
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tiny{4096, usual.rlim_max};
    // As the game does, so that a write past the limit fails rather than ends the process.
    const auto signalled = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    testing::internal::CaptureStderr();
    { const Mixer mixer(false); }
    const std::string printed = testing::internal::GetCapturedStderr();
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, signalled);
    EXPECT_THAT(printed, testing::Not(testing::HasSubstr("ftruncate")));
}

// Under the same limit the engine starts, though the libraries ask for that memory as it settles their lines, and the
// limit's signal would end the program where it is not ignored first.
TEST(Mixer, AnEngineStartsWhereFilesMayNotGrow) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            rlimit tiny{};
            getrlimit(RLIMIT_FSIZE, &tiny);
            tiny.rlim_cur = 4096;
            std::signal(SIGXFSZ, SIG_DFL);
            setrlimit(RLIMIT_FSIZE, &tiny);
            { const test::HeadlessEngine engine; }
            _exit(0);
        },
        testing::ExitedWithCode(0), "");
}

// Asked for, by --verbose or by a library's own level in the environment, the sound libraries' lines print as they
// would: the sound server client's about its refused shared memory, and OpenAL Soft's at the player's level. Unasked,
// OpenAL Soft says nothing, and the environment that the programs the game starts inherit is the player's as it was.
// Each case runs in a program of its own, for the libraries are told once in a run, and before any thread of the
// engine's; it tells which of the libraries' lines it saw and the level that it leaves.
TEST(Mixer, TheSoundLibrariesLinesPrintWhereThePlayerAsksForThem) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    void* const serverClient = dlopen("libpulse.so.0", RTLD_NOW);
    if (serverClient) dlclose(serverClient);
    const auto told = [](bool verbose, const char* variable, const char* value, bool mixer) {
        console::SetVerbose(verbose);
        // As the player's, not as an earlier test in this run left it.
        unsetenv("ALSOFT_LOGLEVEL");
        unsetenv("PULSE_LOG");
        if (variable) setenv(variable, value, 1);
        testing::internal::CaptureStderr();
        if (mixer) {
            rlimit tiny{};
            getrlimit(RLIMIT_FSIZE, &tiny);
            tiny.rlim_cur = 4096;
            std::signal(SIGXFSZ, SIG_IGN);
            setrlimit(RLIMIT_FSIZE, &tiny);
            const Mixer opened(false);
        } else {
            const test::HeadlessEngine engine;
        }
        const std::string printed = testing::internal::GetCapturedStderr();
        const char* const level = std::getenv("ALSOFT_LOGLEVEL");
        std::fprintf(stderr, "\n%s%slevel %s\n", printed.find("ftruncate") != std::string::npos ? "ftruncate, " : "",
                     printed.find("AL lib") != std::string::npos ? "AL lib, " : "", level ? level : "unset");
        _exit(0);
    };
    const std::string refused = serverClient ? "ftruncate, " : "";
    // OpenAL Soft's line is of a card that it cannot open, which a machine with one does not print.
    EXPECT_EXIT(told(true, nullptr, nullptr, true), testing::ExitedWithCode(0),
                "\n" + refused + "(AL lib, )?level unset\n$");
    EXPECT_EXIT(told(false, "PULSE_LOG", "1", true), testing::ExitedWithCode(0), "\n" + refused + "level unset\n$");
    EXPECT_EXIT(told(false, "ALSOFT_LOGLEVEL", "2", true), testing::ExitedWithCode(0), "\n(AL lib, )?level 2\n$");
    EXPECT_EXIT(told(false, nullptr, nullptr, true), testing::ExitedWithCode(0), "\nlevel unset\n$");
    // The engine settles OpenAL Soft's level as it stands, before any mixer or thread of its own.
    EXPECT_EXIT(told(false, nullptr, nullptr, false), testing::ExitedWithCode(0), "\nlevel unset\n$");
}

TEST(AudioClip, AMissingFileIsNullAndADamagedOneIsNamed) {
    EXPECT_EQ(AudioClip::Load("no such file.ogg"), nullptr);
    EXPECT_THAT([] { AudioClip(std::vector<std::uint8_t>(100, 'x'), "coin.ogg"); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("coin.ogg")));
}

// Twelve seconds of a rising tone with a little noise, so that no two stretches of the stream are alike.
std::vector<std::uint8_t> VariedClip() {
    constexpr int RATE = 16000;
    std::vector<float> samples(12 * RATE);
    unsigned noise = 1;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float t = static_cast<float>(i) / RATE;
        noise = noise * 1664525u + 1013904223u;
        samples[i] = 0.4f * std::sin(t * (200 + 40 * t)) + 0.05f * static_cast<float>(noise >> 16) / 65536.0f;
    }
    const std::string ogg = content::EncodeOgg(samples, RATE);
    return {ogg.begin(), ogg.end()};
}

TEST(OggDecoding, PiecesGiveTheSamplesOfOnePassEvenOfADamagedStream) {
    const std::vector<std::uint8_t> whole = VariedClip();
    std::vector<std::uint8_t> cutShort(whole.begin(),
                                       whole.begin() + static_cast<std::ptrdiff_t>(whole.size() * 3 / 5));
    std::vector<std::uint8_t> scratched = whole;
    for (std::size_t i = whole.size() / 2; i < whole.size() / 2 + 400; ++i) scratched[i] ^= 0x5A;

    EXPECT_TRUE(IsIntactOgg(whole));
    EXPECT_FALSE(IsIntactOgg(cutShort));
    EXPECT_FALSE(IsIntactOgg(scratched));

    for (const auto& [name, ogg] : {std::pair{"whole", whole}, {"cut short", cutShort}, {"scratched", scratched}}) {
        const OggSamples onePass = DecodeOgg(ogg, name, 1);
        ASSERT_GT(onePass.bytes.size(), 0u) << name;
        for (const int pieces : {2, 3, 7}) {
            const OggSamples inPieces = DecodeOgg(ogg, name, pieces);
            EXPECT_EQ(inPieces.facts.rate, onePass.facts.rate);
            EXPECT_EQ(inPieces.facts.channels, onePass.facts.channels);
            EXPECT_TRUE(inPieces.bytes == onePass.bytes) << name << " in " << pieces << " pieces";
        }
    }
    EXPECT_EQ(DecodeOgg(whole, "whole", 1).bytes.size(), 12u * 16000 * sizeof(std::int16_t));
}

TEST(OggDecoding, AStreamReadInBlocksGivesTheSamplesOfOnePassFromAnyFrame) {
    const std::vector<std::uint8_t> ogg = VariedClip();
    const std::vector<char> onePass = DecodeOgg(ogg, "whole", 1).bytes;
    OggStream stream(ogg, "whole");
    const std::int64_t frames = stream.Frames();
    ASSERT_EQ(static_cast<std::size_t>(frames) * sizeof(std::int16_t), onePass.size());

    // An odd block, so that no block ends where a packet of the stream does.
    std::vector<char> block(3001 * sizeof(std::int16_t) + 1);
    for (const std::int64_t frame :
         {std::int64_t{0}, std::int64_t{1}, std::int64_t{40'000}, frames - 1, std::int64_t{0}}) {
        ASSERT_TRUE(stream.Seek(frame)) << frame;
        std::vector<char> read;
        while (const std::size_t count = stream.Read(block)) {
            EXPECT_EQ(count % sizeof(std::int16_t), 0u);
            read.insert(read.end(), block.begin(), block.begin() + static_cast<std::ptrdiff_t>(count));
        }
        EXPECT_TRUE(std::equal(read.begin(), read.end(), onePass.begin() + frame * sizeof(std::int16_t), onePass.end()))
            << "from frame " << frame;
    }
}

// At a sound card's rate, in floats, without the limiter: what a voice mixes reaches the output as it is.
constexpr int CARD_RATE = 48000;

// A mixer of its own with one voice, current while it lives.
class Loopback {
public:
    Loopback() : device_(alcLoopbackOpenDeviceSOFT(nullptr)), previous_(alcGetCurrentContext()) {
        const ALCint attributes[] = {ALC_FREQUENCY,
                                     CARD_RATE,
                                     ALC_FORMAT_CHANNELS_SOFT,
                                     ALC_STEREO_SOFT,
                                     ALC_FORMAT_TYPE_SOFT,
                                     ALC_FLOAT_SOFT,
                                     ALC_OUTPUT_LIMITER_SOFT,
                                     ALC_FALSE,
                                     ALC_HRTF_SOFT,
                                     ALC_FALSE,
                                     0};
        context_ = alcCreateContext(device_, attributes);
        alcMakeContextCurrent(context_);
        alGenSources(1, &source);
    }
    Loopback(const Loopback&) = delete;
    Loopback& operator=(const Loopback&) = delete;
    ~Loopback() {
        alDeleteSources(1, &source);
        alcMakeContextCurrent(previous_);
        alcDestroyContext(context_);
        alcCloseDevice(device_);
    }

    // In updates of a sound card's length, as its mixer would: a voice that starts or changes fades over one.
    void Render(
        int millis, std::vector<float>& out, const std::function<void()>& afterUpdate = [] {}) {
        for (std::int64_t left = std::int64_t{millis} * CARD_RATE / 1000; left > 0; left -= UPDATE) {
            const std::size_t start = out.size();
            const std::int64_t frames = std::min(left, UPDATE);
            out.resize(start + static_cast<std::size_t>(frames) * 2);
            alcRenderSamplesSOFT(device_, out.data() + start, static_cast<ALCsizei>(frames));
            afterUpdate();
        }
    }

    static constexpr std::int64_t UPDATE = 1024;

    ALuint source = 0;

private:
    ALCdevice* device_;
    ALCcontext* previous_;
    ALCcontext* context_ = nullptr;
};

bool IsPlaying(ALuint source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

// What a voice does in each step, before the mixer plays on for `millis`.
struct Step {
    std::optional<float> seek;
    std::optional<bool> loop;
    std::optional<float> pitch;
    std::optional<float> gain;
    int millis;
};

struct Heard {
    std::vector<float> samples;
    // Where the voice stood after each step, or nothing once it had stopped.
    std::vector<std::optional<float>> times;
};

// The voice holds the whole clip in one buffer, as it does a short clip.
Heard PlayWhole(const std::vector<std::uint8_t>& ogg, bool loop, float start, const std::vector<Step>& steps) {
    const OggSamples decoded = DecodeOgg(ogg, "whole", 1);
    Loopback mixer;
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO16, decoded.bytes.data(), static_cast<ALsizei>(decoded.bytes.size()),
                 decoded.facts.rate);
    alSourcei(mixer.source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(mixer.source, AL_LOOPING, loop);
    alSourcef(mixer.source, AL_SEC_OFFSET, start);
    alSourcePlay(mixer.source);
    Heard heard;
    for (const Step& step : steps) {
        if (IsPlaying(mixer.source)) {
            if (step.seek) alSourcef(mixer.source, AL_SEC_OFFSET, *step.seek);
            if (step.loop) alSourcei(mixer.source, AL_LOOPING, *step.loop);
        }
        if (step.pitch) alSourcef(mixer.source, AL_PITCH, *step.pitch);
        if (step.gain) alSourcef(mixer.source, AL_GAIN, *step.gain);
        mixer.Render(step.millis, heard.samples);
        float time = 0;
        alGetSourcef(mixer.source, AL_SEC_OFFSET, &time);
        heard.times.push_back(IsPlaying(mixer.source) ? std::optional(time) : std::nullopt);
    }
    alSourceStop(mixer.source);
    alSourcei(mixer.source, AL_BUFFER, AL_NONE);
    alDeleteBuffers(1, &buffer);
    return heard;
}

// The voice streams the clip, topped up as a sound card's feeder does it, every `feedUpdates` of the mixer.
Heard PlayStreamed(const std::vector<std::uint8_t>& ogg, bool loop, float start, const std::vector<Step>& steps,
                   int feedUpdates) {
    Loopback mixer;
    Heard heard;
    int updates = 0;
    {
        AudioStream stream(mixer.source, std::make_unique<OggStream>(std::span(ogg), "streamed"), true, loop, start);
        alSourcePlay(mixer.source);
        for (const Step& step : steps) {
            if (IsPlaying(mixer.source)) {
                if (step.seek) stream.Seek(*step.seek);
                if (step.loop) stream.SetLoop(*step.loop);
            }
            if (step.pitch) alSourcef(mixer.source, AL_PITCH, *step.pitch);
            if (step.gain) alSourcef(mixer.source, AL_GAIN, *step.gain);
            mixer.Render(step.millis, heard.samples, [&] {
                if (++updates % feedUpdates == 0) stream.TopUp();
                // The voice never runs short, so nothing is heard that the mixer did not have.
                EXPECT_GE(stream.SamplesAhead(CARD_RATE), feedUpdates * Loopback::UPDATE);
            });
            heard.times.push_back(IsPlaying(mixer.source) ? std::optional(stream.Time()) : std::nullopt);
        }
    }
    return heard;
}

std::string FirstDifference(const Heard& whole, const Heard& streamed) {
    if (whole.samples.size() != streamed.samples.size()) return "lengths differ";
    const auto [at, _] = std::ranges::mismatch(whole.samples, streamed.samples);
    if (at == whole.samples.end()) return "";
    const auto index = at - whole.samples.begin();
    return "first at " + std::to_string(static_cast<double>(index / 2) / CARD_RATE) + " s";
}

TEST(AudioStream, MixesExactlyTheSamplesOfTheWholeClipWhateverTheVoiceDoes) {
    const std::vector<std::uint8_t> ogg = VariedClip();
    struct Case {
        const char* name;
        bool loop;
        float start;
        std::vector<Step> steps;
    };
    const std::vector<Case> cases = {
        {"over its buffers to the end", false, 0, {{.millis = 600}, {.millis = 6000}, {.millis = 6000}}},
        {"round its end twice", true, 11.9f, {{.millis = 1500}, {.millis = 8000}}},
        {"a seek onto a whole frame, ahead and back",
         true,
         1,
         {{.millis = 700}, {.seek = 8.0f, .millis = 900}, {.seek = 0.0f, .millis = 2600}}},
        // As music comes back after a jingle, heard again as it seeks.
        {"a seek between two frames, ahead and back",
         false,
         0,
         {{.gain = 0, .millis = 1300},
          {.seek = 9.30017f, .gain = 1, .millis = 500},
          {.gain = 0, .millis = 100},
          {.seek = 2.7713f, .gain = 1, .millis = 6000}}},
        {"a seek close to the end of a tune that loops",
         true,
         3,
         {{.gain = 0, .millis = 400}, {.seek = 11.93f, .gain = 0.5f, .millis = 3000}}},
        {"a faster voice", true, 9, {{.pitch = 1.7f, .millis = 3000}, {.pitch = 0.6f, .millis = 2000}}},
        {"a loop that begins while it plays", false, 10, {{.millis = 500}, {.loop = true, .millis = 4000}}},
        {"a loop that ends far from the end", true, 1, {{.millis = 500}, {.loop = false, .millis = 12000}}},
        // Frame 191875 of 192000 is a whole frame in seconds: its first buffer is short, and the start follows it.
        {"from a whole frame in its last buffer round to its start", true, 11.9921875f, {{.millis = 1500}}},
    };
    for (const Case& tune : cases) {
        const Heard whole = PlayWhole(ogg, tune.loop, tune.start, tune.steps);
        for (const int feedUpdates : {1, 5}) {
            const Heard streamed = PlayStreamed(ogg, tune.loop, tune.start, tune.steps, feedUpdates);
            EXPECT_EQ(FirstDifference(whole, streamed), "") << tune.name << ", fed every " << feedUpdates;
            EXPECT_EQ(whole.times, streamed.times) << tune.name << ", fed every " << feedUpdates;
        }
    }
}

TEST(AudioStream, AVoiceThatTheMixerStoppedReadsNoFurther) {
    const std::vector<std::uint8_t> ogg = VariedClip();
    Loopback mixer;
    AudioStream stream(mixer.source, std::make_unique<OggStream>(std::span(ogg), "stopped"), true, true, 0);
    alSourcePlay(mixer.source);
    std::vector<float> heard;
    mixer.Render(300, heard, [&] { stream.TopUp(); });
    // As every voice stops when the sound card goes.
    alSourceStop(mixer.source);
    const float time = stream.Time();
    for (int feed = 0; feed < 3; ++feed) stream.TopUp();
    EXPECT_EQ(stream.Time(), time);
}

}  // namespace
}  // namespace brix::engine
