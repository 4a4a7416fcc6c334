/*
 * Keeps two separate sets of state: tallies of content faults, and marks of what was drawn.
 * Reports go through Record, which counts them under a mutex and tells whether the subject is new,
 * so that just the first one is logged. The drawing flags and the marks have no lock and belong to
 * the main thread. DrawingScope sets a flag for its lifetime, and AddMark stamps each kept mark
 * with the number of the current form until TakeMarks empties the list.
 */
#include "framework/media/media_diagnostics.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <utility>

#include "framework/base/exceptions.h"
#include "framework/platform/log.h"

namespace brix::MediaDiagnostics {
namespace {

// Texts that hold changing numbers must not grow the tally for ever.
constexpr std::size_t MAX_FINDINGS = 512;
// Widths are fractional and boxes whole.
constexpr float OVERFLOW_TOLERANCE = 1;

// Indexed by the value of Fault, so the order must follow the enum. Its length also sets the
// number of tallies.
constexpr const char* DESCRIPTIONS[] = {
    "Missing resource: ", "Text wider than its box: ", "Text shrunk to fit: ", "Untranslated text: "};

struct Tally {
    // Counts reports whose subject no longer fitted into `findings` too, so it can exceed the sum
    // of the findings' counts.
    int count = 0;
    std::vector<Finding> findings;
};

std::mutex mutex;
std::array<Tally, std::size(DESCRIPTIONS)> tallies;
// Only the main thread draws.
bool drawsOwnScript = false;

Tally& TallyOf(Fault fault) {
    return tallies[static_cast<int>(fault)];
}

String Describe(Fault fault, const String& subject) {
    return DESCRIPTIONS[static_cast<int>(fault)] + subject;
}

// The first range runs from hiragana through katakana, the second covers the half-width forms.
// Marks such as the long-vowel sign and the middle dot lie outside, so a text of those alone does
// not count.
bool IsJapanese(char16_t c) {
    const bool kana = (c >= u'ぁ' && c <= u'ヺ') || (c >= u'ｦ' && c <= u'ﾝ');
    return kana || (c >= u'一' && c <= u'鿿');
}

// True when the subject is new.
bool Record(Fault fault, const String& subject) {
    const std::lock_guard lock(mutex);
    Tally& tally = TallyOf(fault);
    ++tally.count;
    const auto known = std::ranges::find(tally.findings, subject, &Finding::subject);
    if (known != tally.findings.end()) {
        ++known->count;
        return false;
    }
    // Once the list is full, a new subject raises the total but is neither kept nor logged.
    if (tally.findings.size() == MAX_FINDINGS) return false;
    tally.findings.push_back({subject, 1});
    return true;
}

}  // namespace

void Report(Fault fault, const String& subject) {
    // Record has released the mutex by the time the log is written.
    if (Record(fault, subject)) Log::Info(Describe(fault, subject));
}

void ThrowMissing(const String& subject) {
    ReportMissing(subject);
    throw NullReferenceException(Describe(Fault::MissingResource, subject));
}

void CheckTextFits(const String& text, float textWidth, float boxWidth) {
    // For a box 100 wide, 100.8 passes and 101.5 is reported.
    if (textWidth > boxWidth + OVERFLOW_TOLERANCE) Report(Fault::TextOverflow, text);
}

void CheckTranslated(const String& text) {
    if (!drawsOwnScript && std::ranges::any_of(text.View(), IsJapanese)) Report(Fault::Untranslated, text);
}

int Count(Fault fault) {
    const std::lock_guard lock(mutex);
    return TallyOf(fault).count;
}

std::vector<Finding> Findings(Fault fault) {
    const std::lock_guard lock(mutex);
    return TallyOf(fault).findings;
}

void Forget(Fault fault) {
    const std::lock_guard lock(mutex);
    // The subjects go too, so the next report of one is logged again.
    TallyOf(fault) = {};
}

void Reset() {
    const std::lock_guard lock(mutex);
    tallies = {};
}

namespace {
// Only the main thread draws.
bool keepsMarks = false;
bool keepsPictureMarks = false;
bool drawsScenery = false;
bool drawsPassing = false;
bool drawsFixed = false;
bool drawsSliding = false;
bool drawsAloft = false;
int formsPainted = 0;
std::vector<Mark> marks;
}  // namespace

template <Drawing kind>
bool& Draws() {
    if constexpr (kind == Drawing::OwnScript) {
        return drawsOwnScript;
    } else if constexpr (kind == Drawing::Scenery) {
        return drawsScenery;
    } else if constexpr (kind == Drawing::Passing) {
        return drawsPassing;
    } else if constexpr (kind == Drawing::Fixed) {
        return drawsFixed;
    } else if constexpr (kind == Drawing::Sliding) {
        return drawsSliding;
    } else {
        // A new kind of drawing without a branch above fails to compile here.
        static_assert(kind == Drawing::Aloft);
        return drawsAloft;
    }
}

// An inactive scope saves the flag as it stands and writes the same value back at its end. Nested
// scopes must end in reverse order, or an outer value is restored too early.
template <Drawing kind>
DrawingScope<kind>::DrawingScope(bool active) : outer_(active ? std::exchange(Draws<kind>(), true) : Draws<kind>()) {}

template <Drawing kind>
DrawingScope<kind>::~DrawingScope() {
    Draws<kind>() = outer_;
}

// The members are defined in this source file, so each kind has to be instantiated here for other
// files to link.
template class DrawingScope<Drawing::OwnScript>;
template class DrawingScope<Drawing::Scenery>;
template class DrawingScope<Drawing::Passing>;
template class DrawingScope<Drawing::Fixed>;
template class DrawingScope<Drawing::Sliding>;
template class DrawingScope<Drawing::Aloft>;

bool DrawsScenery() {
    return drawsScenery;
}

bool DrawsPassing() {
    return drawsPassing;
}

bool DrawsFixed() {
    return drawsFixed;
}

bool DrawsSliding() {
    return drawsSliding;
}

bool DrawsAloft() {
    return drawsAloft;
}

void KeepMarks(bool keep) {
    // Marks gathered so far are dropped when keeping is switched on as well as off.
    keepsMarks = keep;
    if (!keep) keepsPictureMarks = false;
    marks.clear();
}

void KeepPictureMarks(bool keep) {
    keepsPictureMarks = keep;
}

bool KeepsPictureMarks() {
    return keepsPictureMarks;
}

bool KeepsMarks() {
    return keepsMarks;
}

void AddMark(Mark mark) {
    if (!keepsMarks) return;
    // Overwrites whatever form number the caller filled in.
    mark.form = formsPainted;
    marks.push_back(std::move(mark));
}

void BeginForm() {
    // Counts on even while no marks are kept, so form numbers are for comparing, not for counting
    // from zero.
    ++formsPainted;
}

std::vector<Mark> TakeMarks() {
    return std::exchange(marks, {});
}

}  // namespace brix::MediaDiagnostics
