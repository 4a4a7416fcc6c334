// Tallies of faults in the content that drawing survives or reports only once, for tools that
// walk through every screen and demand zero.
#pragma once

#include <optional>
#include <vector>

#include "framework/base/string.h"
#include "framework/graphics/rectangle.h"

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
// What is being drawn while a scope of the kind lives: names in their own script, such as the languages in a list of
// languages, none of which is untranslated; or, for the marks made, scenery, or pictures that pass in front of their
// scene (people on a stage, the numbers that fly up from a hit), numbers that the layout sets over the edge of what
// lies under them (a count on the last rows of its bar) or against a picture beside them, which are no fault of their
// art, or texts that slide through the top or bottom of their clip (the rows of a list that scrolls, a bar that rises
// from under another, a text that unrolls), or balloons and marks that float over their scene to be read, which
// must keep clear of the screen's own parts laid over it. Scopes of a kind nest, and one made inactive changes nothing.
enum class Drawing { OwnScript, Scenery, Passing, Fixed, Sliding, Aloft };
template <Drawing kind>
class DrawingScope {
public:
    explicit DrawingScope(bool active = true);
    ~DrawingScope();
    DrawingScope(const DrawingScope&) = delete;
    DrawingScope& operator=(const DrawingScope&) = delete;

private:
    bool outer_;
};
using OwnScriptScope = DrawingScope<Drawing::OwnScript>;
using SceneryScope = DrawingScope<Drawing::Scenery>;
using PassingScope = DrawingScope<Drawing::Passing>;
using FixedPlaceScope = DrawingScope<Drawing::Fixed>;
using SlidingScope = DrawingScope<Drawing::Sliding>;
using AloftScope = DrawingScope<Drawing::Aloft>;

int Count(Fault fault);
std::vector<Finding> Findings(Fault fault);
void Forget(Fault fault);
void Reset();

// What the screen was given to show, in its own pixels, for tools that look for texts drawn over one another or cut
// by the edge. Nothing is kept unless asked for.
struct Mark {
    enum class Kind {
        Text,
        Art,    // a picture or a piece of one
        Frame,  // the outline of a window, box or bar, drawn by pieces of art
    };
    Kind kind;
    RectangleF box;
    RectangleF shown;      // the part of the box inside the clip, unless the clip lies on the screen's edge
    String what;           // the text, or the picture's name
    bool scenery;          // drawn into the layer of a scene that scrolls under the screen's own parts
    bool passing;          // a figure that moves about its scene, in front of whatever lies there
    int form = 0;          // counts the forms painted: a mark of a later one lies in a form laid over the earlier
    RectangleF clip;       // the clip in force, or the whole target when there is none
    bool sliding = false;  // passes through the top or bottom of the clip on purpose
    // Of a picture, the part of its box that its pixels of half opacity or more cover, clip or no clip: empty when
    // they are all clear. Of a text, the span across its line that its glyphs' half-covered pixels fill, its box's
    // height high. None where that is the whole box or cannot be read.
    std::optional<RectangleF> ink;
    bool fixed = false;  // drawn in a FixedPlaceScope
    bool aloft = false;  // drawn in an AloftScope
    // Drawn into the picture of a scene, which lays its figures over one another by their depth, and shown where the
    // picture is drawn.
    bool inPicture = false;
};
bool DrawsScenery();
bool DrawsPassing();
bool DrawsFixed();
bool DrawsSliding();
bool DrawsAloft();
void KeepMarks(bool keep);
bool KeepsMarks();
// Whether the marks kept take in too what an offscreen target's moving layer draws into its picture, which the tools
// that look at a whole scene ask for; off by default, and with KeepMarks(false).
void KeepPictureMarks(bool keep);
bool KeepsPictureMarks();
void AddMark(Mark mark);
// The marks from here on belong to the next form that is painted.
void BeginForm();
// Those added since the last call.
std::vector<Mark> TakeMarks();

}  // namespace brix::MediaDiagnostics
