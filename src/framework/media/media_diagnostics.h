// Tallies of faults in the content that drawing survives or reports only once, for tools that
// walk through every screen and demand zero.
#pragma once

#include <vector>

#include "framework/base/string.h"

namespace brix::MediaDiagnostics {

enum class Fault {
    MissingResource,  // a picture, sprite, pictograph or sound was asked for and is absent
    TextOverflow,     // a text is wider than the box that its drawing call gave it
    TextShrunk,       // a text had to be set smaller to fit its box; no fault in itself
    Untranslated,     // kana or kanji were drawn in English
};

struct Finding {
    String subject;
    int count;
};

// Counts every report, and logs the first of each subject.
void Report(Fault fault, const String& subject);
inline void ReportMissing(const String& subject) {
    Report(Fault::MissingResource, subject);
}
// For callers that cannot go on without it.
[[noreturn]] void ThrowMissing(const String& subject);
// Reports the text when it does not fit.
void CheckTextFits(const String& text, float textWidth, float boxWidth);
// For a text that is about to be drawn in English.
void CheckTranslated(const String& text);

int Count(Fault fault);
std::vector<Finding> Findings(Fault fault);
void Forget(Fault fault);
void Reset();

}  // namespace brix::MediaDiagnostics
