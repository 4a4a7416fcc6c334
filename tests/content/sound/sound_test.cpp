/*
 * Reads scores from text and checks their notes, the errors reported and the samples synthesised
 * from them. ScoreOf puts the instruments of BAND before a test's source. Where the encoded sound
 * matters, Synthesise, EncodeOgg and Decode run in turn, and the last test sends the game's own
 * scores down that path.
 */
#include <gmock/gmock.h>
#include <vorbis/vorbisfile.h>

#include <cmath>
#include <cstdio>
#include <span>

#include "content/core/words.h"
#include "content/sound/ogg_encoder.h"
#include "content/sound/score_reader.h"
#include "content/sound/synthesiser.h"

namespace brix::content {
namespace {

using testing::HasSubstr;

const std::string BAND =
    "instrument tone triangle sustain=1 gate=1\n"
    "instrument drum noise pitch=c6\n";

Score ScoreOf(const std::string& source) {
    return ReadScores(ParseOutline(SplitLines("test", BAND + source))).begin()->second.score;
}

// Gives the first channel only, and nothing when the stream does not open. `ogg` is a copy whose
// memory is writable and lasts until ov_clear, which also closes the file.
std::vector<float> Decode(std::string ogg) {
    std::vector<float> samples;
    OggVorbis_File file;
    if (ov_open(fmemopen(ogg.data(), ogg.size(), "rb"), &file, nullptr, 0) != 0) return samples;
    float** channels = nullptr;
    for (long count; (count = ov_read_float(&file, &channels, 4096, nullptr)) > 0;) {
        samples.insert(samples.end(), channels[0], channels[0] + count);
    }
    ov_clear(&file);
    return samples;
}

float Peak(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

TEST(NoteText, ReadsLengthsChordsTiesGlidesDrumsAndPhrases) {
    const Score score =
        ScoreOf("sound a\n  phrase up c4 d4:2\n  voice @tone f#4:4 r bb3+c4 ~ | $up-2*2 c5>c6 drum:6 |");
    std::vector<std::array<int, 4>> notes;
    for (const Note& note : score.voices.at(0).notes)
        notes.push_back({note.start, note.length, note.pitch, note.endPitch});
    // Lengths carry on: the rest and the chord take the 4 of f#4:4, and ~ ties the chord to 8. The
    // phrase lasts 1 + 2 steps, so two rounds of it, 2 semitones lower, fill 16 to 22. The voice's
    // own 4 then still holds for c5>c6.
    EXPECT_EQ(notes, (std::vector<std::array<int, 4>>{{0, 4, 66, 66},
                                                      {8, 8, 58, 58},
                                                      {8, 8, 60, 60},
                                                      {16, 1, 58, 58},
                                                      {17, 2, 60, 60},
                                                      {19, 1, 58, 58},
                                                      {20, 2, 60, 60},
                                                      {22, 4, 72, 84},
                                                      {26, 6, 84, 84}}));
}

TEST(NoteText, MistakesAreReportedWithTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"sound a\n  voice @tone c4:16 |\n    c4:15 |", "test:5: error: bar line 15 steps into"},
        {"sound a\n  voice @tone h4", "test:4: error: 'h4' is neither"},
        {"sound a\n  voice c4", "choose an instrument"},
        {"sound a\n  phrase p $p\n  voice $p", "plays itself"},
        {"sound a tempo=0\n  voice drum", "no fit value for tempo"},
        {"sound a loop\n  voice drum:16\n  voice drum:15", "test:5: error: this voice is 15 steps long"},
    };
    for (const auto& [source, message] : cases) {
        // Bound by name: the clang that scripts/tidy runs can't capture a structured binding.
        EXPECT_THAT([&source = source] { ScoreOf(source); }, testing::ThrowsMessage<ContentError>(HasSubstr(message)));
    }
}

TEST(Synthesiser, ConcertPitchSurvivesEncoding) {
    const std::vector<float> samples = Synthesise(ScoreOf("sound a tempo=60\n  voice @tone a4:8"));
    const std::vector<float> decoded = Decode(EncodeOgg(samples, SAMPLE_RATE));
    ASSERT_EQ(decoded.size(), samples.size());
    int cycles = 0;
    // Counts the rises through zero in one second, away from the start and the end of the note;
    // the tolerance of 1 covers a cycle cut by the window.
    for (std::size_t i = SAMPLE_RATE / 2; i < SAMPLE_RATE * 3 / 2; ++i) cycles += decoded[i] < 0 && decoded[i + 1] >= 0;
    EXPECT_NEAR(cycles, 440, 1);
}

TEST(Synthesiser, WhatRingsPastTheEndOfALoopSoundsAtItsStart) {
    // At tempo 120 a step is an eighth of a second, so 12 of rest and 4 of tone make 2 seconds.
    // The loop opens with a rest, so sound in its first 100 samples can only be the tone's tail.
    const std::vector<float> loop = Synthesise(ScoreOf("sound a tempo=120 loop\n  voice @tone r:12 a4:4"));
    ASSERT_EQ(loop.size(), 2 * SAMPLE_RATE);
    EXPECT_GT(Peak(std::span(loop).first(100)), 0.9F * Peak(std::span(loop).last(100)));
}

TEST(GameSounds, NoneClipsOrClicksAndAllHaveAFitLength) {
    for (const auto& [name, source] : ReadScores(ReadOutlines(FindFiles(Path(BRIXOLADE_CONTENT_FOLDER) / "sound")))) {
        SCOPED_TRACE(name);
        const std::vector<float> clip = Decode(EncodeOgg(Synthesise(source.score), SAMPLE_RATE));
        ASSERT_FALSE(clip.empty());
        const double seconds = static_cast<double>(clip.size()) / SAMPLE_RATE;
        const bool isMusic = name.starts_with("bgm_");
        EXPECT_EQ(source.score.loop, isMusic);
        EXPECT_TRUE(isMusic ? seconds >= 30 && seconds <= 60 : seconds < 3.5) << seconds;
        EXPECT_LT(Peak(clip), 0.95F);
        // Music must end near the level at which it starts again, and other sounds near silence; a
        // jump there is heard as a click.
        EXPECT_LT(std::abs(clip.back() - (isMusic ? clip.front() : 0)), 0.05F);
    }
}

}  // namespace
}  // namespace brix::content
