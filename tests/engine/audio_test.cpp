#include "engine/audio.h"

#include <AL/al.h>
#include <gmock/gmock.h>

#include <cmath>
#include <thread>

#include "content/sound/ogg_encoder.h"
#include "engine/clock.h"
#include "engine/error.h"
#include "engine/files.h"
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

    // Longer than the mixer keeps while no voice holds the clip.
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
    const std::string ogg = LongTune();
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

}  // namespace
}  // namespace brix::engine
