#include "engine/audio.h"

#include <gmock/gmock.h>

#include "content/sound/ogg_encoder.h"
#include "engine/clock.h"
#include "engine/error.h"
#include "support/headless_engine.h"

namespace brix::engine {
namespace {

constexpr float TOLERANCE = 0.02f;

class AudioTest : public testing::Test {
protected:
    AudioTest() {
        constexpr int RATE = 22050;
        const std::string ogg = content::EncodeOgg(std::vector<float>(2 * RATE, 0.1f), RATE);
        source.SetClip(std::make_shared<AudioClip>(std::vector<std::uint8_t>(ogg.begin(), ogg.end()), "two seconds"));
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

TEST(AudioClip, AMissingFileIsNullAndADamagedOneIsNamed) {
    EXPECT_EQ(AudioClip::Load("no such file.ogg"), nullptr);
    EXPECT_THAT([] { AudioClip(std::vector<std::uint8_t>(100, 'x'), "coin.ogg"); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("coin.ogg")));
}

}  // namespace
}  // namespace brix::engine
