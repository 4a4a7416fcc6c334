/*
 * Turns parsed statements into scores in two passes: the first gathers the instruments, which all
 * sounds share, the second reads each sound with a copy of them. Within a sound, the settings in
 * its own statement fix the step and bar length before the phrases and voices below it are read in
 * order. Numeric settings run through a table that ties a key to a field and its range, and a
 * setting that is not given keeps the default.
 */
#include "content/sound/score_reader.h"

#include <charconv>
#include <span>

#include "content/sound/note_text.h"

namespace brix::content {
namespace {

constexpr int BEATS_PER_BAR = 4;

// Ties a key to the variable that it fills and the range that it accepts, both ends included. The
// pointer leads into a local of the function that builds the table, so the table must not outlive
// it.
struct Setting {
    std::string_view key;
    double* value;
    double least;
    double most;
};

void Apply(const Assignment& assignment, const Location& where, std::span<const Setting> settings) {
    for (const Setting& setting : settings) {
        if (setting.key != assignment.key) continue;
        const char* end = assignment.value.data() + assignment.value.size();
        const auto result = std::from_chars(assignment.value.data(), end, *setting.value);
        // All of the value must be used up, so "0.5x" is refused. The range test is a negated
        // "inside" because from_chars also reads "nan", for which both comparisons are false.
        if (result.ec != std::errc() || result.ptr != end ||
            !(*setting.value >= setting.least && *setting.value <= setting.most)) {
            Fail(where, Quoted(assignment.value) + " is no fit value for " + assignment.key);
        }
        return;
    }
    Fail(where, "unknown setting " + Quoted(assignment.key));
}

Assignment RequireAssignment(const Word& word) {
    const std::optional<Assignment> assignment = ParseAssignment(word.text);
    if (!assignment) Fail(word.where, "expected key=value, not " + Quoted(word.text));
    return *assignment;
}

Wave ReadWave(const Statement& statement) {
    const std::string& name = WordAt(statement, 2, "a wave");
    if (name == "pulse") return Wave::Pulse;
    if (name == "triangle") return Wave::Triangle;
    if (name == "noise") return Wave::Noise;
    Fail(statement.where, "expected pulse, triangle or noise");
}

Instrument ReadInstrument(const Statement& statement) {
    Instrument instrument;
    instrument.wave = ReadWave(statement);
    const Setting settings[] = {
        {"duty", &instrument.duty, 0.01, 0.99},        {"volume", &instrument.volume, 0, 4},
        {"attack", &instrument.attack, 0.001, 10},     {"decay", &instrument.decay, 0.001, 10},
        {"sustain", &instrument.sustain, 0, 1},        {"release", &instrument.release, 0.001, 10},
        {"gate", &instrument.gate, 0.01, 1},           {"vibrato", &instrument.vibrato, 0, 12},
        {"drop", &instrument.drop, -48, 48},           {"low_pass", &instrument.lowPass, 1, 16000},
        {"high_pass", &instrument.highPass, 1, 16000},
    };
    for (const Word& word : WordsOf(statement, 3)) {
        const Assignment assignment = RequireAssignment(word);
        // A pitch is written as a note, such as "c2" for 36, so it cannot go through the table of
        // doubles. Having one is what makes the instrument a drum.
        if (assignment.key == "pitch") {
            instrument.pitch = ParsePitch(assignment.value);
            if (!instrument.pitch) Fail(word.where, Quoted(assignment.value) + " is not a note");
        } else {
            Apply(assignment, word.where, settings);
        }
    }
    return instrument;
}

Voice ReadVoice(const Statement& statement, const NoteContext& context) {
    Words notes = WordsOf(statement, 1);
    // Settings may stand anywhere among the notes; they are set aside here and applied once
    // `voice` exists, since the table points into it.
    std::erase_if(notes, [](const Word& word) { return ParseAssignment(word.text).has_value(); });
    Voice voice = ParseNoteText(notes, context);
    if (voice.notes.empty()) Fail(statement.where, "the voice plays nothing");

    const Setting settings[] = {{"volume", &voice.volume, 0, 4}, {"echo", &voice.echo, 0, 0.9}};
    for (const Word& word : WordsOf(statement, 1)) {
        if (const auto assignment = ParseAssignment(word.text)) Apply(*assignment, word.where, settings);
    }
    return voice;
}

// `context` is a copy, so phrases and bar length stay within this sound.
Score ReadScore(const Statement& statement, NoteContext context) {
    Score score;
    double tempo = 120;
    double stepsPerBeat = 4;
    const Setting settings[] = {
        {"tempo", &tempo, 20, 1000}, {"steps", &stepsPerBeat, 1, 24}, {"level", &score.levelDb, -40, 6}};
    for (const std::string& word : std::span(statement.words).subspan(2)) {
        if (word == "loop") {
            score.loop = true;
        } else {
            Apply(RequireAssignment({word, statement.where}), statement.where, settings);
        }
    }
    // The defaults give 60 / 120 / 4 = 0.125 seconds a step and 16 steps a bar. The bar length
    // must be set before the voices, which check their bar lines as they are read.
    score.stepSeconds = 60 / tempo / stepsPerBeat;
    context.barSteps = static_cast<int>(BEATS_PER_BAR * stepsPerBeat);

    for (const Statement& part : statement.children) {
        if (part.Verb() == "phrase") {
            // A voice looks its phrases up at once, so they must stand above it; a second phrase
            // of the same name replaces the first for the voices that follow.
            context.phrases[WordAt(part, 1, "the phrase's name")] = WordsOf(part, 2);
        } else if (part.Verb() == "voice") {
            score.voices.push_back(ReadVoice(part, context));
            // The loop is as long as its longest voice; a voice of 60 steps beside one of 64 would
            // leave 4 steps empty in each round.
            if (score.loop && score.voices.back().length != score.voices.front().length) {
                Fail(part.where, "this voice is " + std::to_string(score.voices.back().length) +
                                     " steps long, the loop's first " + std::to_string(score.voices.front().length));
            }
        } else {
            Fail(part.where, "expected a phrase or a voice");
        }
    }
    if (score.voices.empty()) Fail(statement.where, "the sound has no voice");
    return score;
}

}  // namespace

std::map<std::string, NamedScore> ReadScores(const std::vector<Statement>& statements) {
    NoteContext band;
    // A pass of its own, so that a sound may use an instrument defined after it.
    for (const Statement& statement : statements) {
        if (statement.Verb() != "instrument") continue;
        const std::string& name = WordAt(statement, 1, "the instrument's name");
        if (!band.instruments.emplace(name, ReadInstrument(statement)).second) {
            Fail(statement.where, "there is already an instrument " + Quoted(name));
        }
    }
    std::map<std::string, NamedScore> scores;
    for (const Statement& statement : statements) {
        if (statement.Verb() == "instrument") continue;
        if (statement.Verb() != "sound") Fail(statement.where, "expected an instrument or a sound");
        const std::string& name = WordAt(statement, 1, "the sound's name");
        if (!scores.emplace(name, NamedScore{statement.where, ReadScore(statement, band)}).second) {
            Fail(statement.where, "there is already a sound " + Quoted(name));
        }
    }
    return scores;
}

}  // namespace brix::content
