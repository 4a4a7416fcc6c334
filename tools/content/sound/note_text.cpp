/*
 * Turns the words of one voice into timed notes by walking them with a cursor, the voice's length
 * so far, which is where the next note starts. Phrases are read by recursion through the same
 * functions, so their notes land at the cursor like any others. The current length and
 * transposition belong to the text being read, while the cursor, the chosen instrument and the
 * last chord are shared by the whole voice and carry across phrase boundaries.
 */
#include "content/sound/note_text.h"

namespace brix::content {
namespace {

constexpr int OCTAVE = 12;
constexpr int MAX_PHRASE_DEPTH = 8;

class NoteReader {
public:
    explicit NoteReader(const NoteContext& context) : context_(context) {}

    Voice Read(const Words& notes) {
        ReadText(notes, Scope{});
        return std::move(voice_);
    }

private:
    // What a phrase sets for itself without disturbing the text that called it.
    struct Scope {
        int depth = 0;
        int transpose = 0;
        int length = 1;
        Location where{};
    };

    void ReadText(const Words& notes, Scope scope) {
        for (const Word& word : notes) {
            scope.where = word.where;
            ReadWord(word.text, scope);
        }
    }

    void ReadWord(std::string_view word, Scope& scope) {
        if (word == "|") return CheckBarLine(scope);
        if (word.front() == '$') return ReadPhrase(word.substr(1), scope);
        if (word.front() == '@') {
            instrument_ = &Find(context_.instruments, word.substr(1), "instrument", scope);
            return;
        }
        // Cut before the word is compared, so that rests and ties take lengths too: "r:4", "~:2".
        // The length stays in force for the following words of this text; a phrase starts again at
        // 1.
        if (const auto length = CutNumber(word, ":", scope)) scope.length = *length;
        if (scope.length < 1) Fail(scope.where, "a length must be at least 1");

        if (word == "~") {
            // A tie lengthens every note of the last chord: "c4+e4:2 ~" leaves both notes at 4
            // steps. After a rest firstSounding_ equals the number of notes, so a tie only
            // prolongs the silence.
            for (std::size_t i = firstSounding_; i < voice_.notes.size(); ++i) voice_.notes[i].length += scope.length;
        } else {
            firstSounding_ = voice_.notes.size();
            if (word != "r") ReadChord(word, scope);
        }
        voice_.length += scope.length;
    }

    void CheckBarLine(const Scope& scope) const {
        if (const int over = voice_.length % context_.barSteps; over != 0) {
            Fail(scope.where,
                 "bar line " + std::to_string(over) + " steps into a bar of " + std::to_string(context_.barSteps));
        }
    }

    void ReadPhrase(std::string_view word, const Scope& scope) {
        // The marks are cut from the end, so they must stand in this order: "$riff-2+12*3" plays
        // three times, 10 semitones up. With "*3+12" the number after the star would be read as
        // "3+12".
        const int repeats = CutNumber(word, "*", scope).value_or(1);
        const int up = CutNumber(word, "+", scope).value_or(0);
        const int down = CutNumber(word, "-", scope).value_or(0);
        const Words& phrase = Find(context_.phrases, word, "phrase", scope);
        // The voice itself has depth 0, so phrases nest at most eight deep; without this limit a
        // phrase that calls itself would recurse endlessly.
        if (scope.depth == MAX_PHRASE_DEPTH) {
            Fail(scope.where, "phrase " + Quoted(word) + " plays itself");
        }
        for (int i = 0; i < repeats; ++i) {
            ReadText(phrase, {.depth = scope.depth + 1, .transpose = scope.transpose + up - down});
        }
    }

    void ReadChord(std::string_view chord, const Scope& scope) {
        const std::size_t plus = chord.find('+');
        ReadNote(chord.substr(0, plus), scope);
        if (plus != std::string_view::npos) ReadChord(chord.substr(plus + 1), scope);
    }

    void ReadNote(std::string_view word, const Scope& scope) {
        // Drums are looked up first, so a drum's name wins over a note spelled the same. A drum
        // brings its own instrument and pitch, and transposing leaves it alone.
        if (const auto drum = context_.instruments.find(word);
            drum != context_.instruments.end() && drum->second.pitch) {
            voice_.notes.push_back(
                {drum->second, voice_.length, scope.length, *drum->second.pitch, *drum->second.pitch});
            return;
        }
        const std::size_t glide = word.find('>');
        const auto from = ParsePitch(word.substr(0, glide));
        // "c4>g4" glides from 60 to 67; without a ">" both ends are the same pitch.
        const auto to = glide == std::string_view::npos ? from : ParsePitch(word.substr(glide + 1));
        if (!from || !to) Fail(scope.where, Quoted(word) + " is neither a note nor a drum");
        if (!instrument_) Fail(scope.where, "choose an instrument with @name before the first note");
        voice_.notes.push_back(
            {*instrument_, voice_.length, scope.length, *from + scope.transpose, *to + scope.transpose});
    }

    // Takes a trailing "<mark><number>" off the word.
    static std::optional<int> CutNumber(std::string_view& word, std::string_view mark, const Scope& scope) {
        const std::size_t at = word.rfind(mark);
        if (at == std::string_view::npos) return std::nullopt;
        const std::optional<int> number = ParseInteger(word.substr(at + 1));
        if (!number) Fail(scope.where, "expected a number after the " + std::string(mark) + " of " + Quoted(word));
        word = word.substr(0, at);
        return number;
    }

    template <typename Map>
    static const typename Map::mapped_type& Find(const Map& map, std::string_view name, const std::string& what,
                                                 const Scope& scope) {
        const auto found = map.find(name);
        if (found == map.end()) Fail(scope.where, "unknown " + what + " " + Quoted(name));
        return found->second;
    }

    const NoteContext& context_;
    const Instrument* instrument_ = nullptr;
    Voice voice_;
    std::size_t firstSounding_ = 0;
};

}  // namespace

std::optional<int> ParsePitch(std::string_view name) {
    // A letter's position is its number of semitones above c; the dots stand for the black keys.
    // "bb3" gives (3 + 1) * 12 + 11 - 1 = 58.
    constexpr std::string_view SCALE = "c.d.ef.g.a.b";
    if (name.size() < 2 || name.size() > 3 || name.front() == '.') return std::nullopt;
    const std::size_t degree = SCALE.find(name.front());
    const int octave = name.back() - '0';
    if (degree == std::string_view::npos || octave < 0 || octave > 9) return std::nullopt;

    const int natural = (octave + 1) * OCTAVE + static_cast<int>(degree);
    if (name.size() == 2) return natural;
    if (name[1] == '#') return natural + 1;
    if (name[1] == 'b') return natural - 1;
    return std::nullopt;
}

Voice ParseNoteText(const Words& notes, const NoteContext& context) {
    return NoteReader(context).Read(notes);
}

}  // namespace brix::content
