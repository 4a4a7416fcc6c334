#include "lab/play/looks.h"

#include <algorithm>
#include <cstdio>

#include "engine/screen.h"
#include "framework/i18n/language.h"
#include "game/screens/game_view.h"

namespace brix::lab::looks {
namespace {

using MediaDiagnostics::Mark;
using Kind = Mark::Kind;

// Glyph boxes are a little wider than their ink, and the rows of a list touch; a meeting counts from this share of
// the lower text's height, in both directions.
constexpr float kMeeting = 0.3f;
// The game's view is this many of its pixels across at its narrowest.
constexpr float kViewHeight = 240;
// Edges are fractional.
constexpr float kSlack = 1;

struct Shown {
    RectangleF box;
    std::string what;
    bool scenery;
    // The form of its last copy: each frame paints its forms anew, and what the checks look for over a text is drawn
    // after that copy, in its form or a later one.
    int form;
    int first, last;  // The order of its first and last copy: outlines and shadows draw a text more than once.
    bool sliding;     // Every copy slides through the top or bottom of its clip.
};

float Width(const RectangleF& r) {
    return r.right - r.left;
}
float Height(const RectangleF& r) {
    return r.bottom - r.top;
}

RectangleF Common(const RectangleF& a, const RectangleF& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

bool IsVisible(const RectangleF& r) {
    return Width(r) > 0 && Height(r) > 0;
}

bool Meets(const RectangleF& a, const RectangleF& b, float least) {
    const RectangleF common = Common(a, b);
    return Width(common) >= least && Height(common) >= least;
}

bool Contains(const RectangleF& outer, const RectangleF& inner) {
    return outer.left <= inner.left + kSlack && outer.top <= inner.top + kSlack &&
           outer.right + kSlack >= inner.right && outer.bottom + kSlack >= inner.bottom;
}

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

std::string Place(const RectangleF& r) {
    char place[64];
    std::snprintf(place, sizeof place, "%.0f,%.0f %.0fx%.0f", r.left, r.top, Width(r), Height(r));
    return place;
}

// One entry for a text however many copies of it were drawn on one another.
std::vector<Shown> Texts(const std::vector<Mark>& marks) {
    std::vector<Shown> texts;
    for (int order = 0; order < static_cast<int>(marks.size()); ++order) {
        const Mark& mark = marks[order];
        if (mark.kind != Kind::Text || !IsVisible(mark.shown)) continue;
        const std::string what = mark.what.ToUtf8();
        const auto copy = std::ranges::find_if(texts, [&](const Shown& text) {
            const RectangleF common = Common(text.box, mark.shown);
            return text.what == what && Width(common) >= std::min(Width(text.box), Width(mark.shown)) / 2 &&
                   Height(common) >= Height(mark.shown) / 2;
        });
        if (copy == texts.end()) {
            texts.push_back({mark.shown, what, mark.scenery, mark.form, order, order, mark.sliding});
            continue;
        }
        copy->box = {std::min(copy->box.left, mark.shown.left), std::min(copy->box.top, mark.shown.top),
                     std::max(copy->box.right, mark.shown.right), std::max(copy->box.bottom, mark.shown.bottom)};
        copy->last = order;
        copy->form = mark.form;
        copy->sliding = copy->sliding && mark.sliding;
    }
    return texts;
}

bool IsLatin(char16_t c) {
    const bool accented = c >= u'\u00C0' && c <= u'\u024F' && c != u'\u00D7' && c != u'\u00F7';
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'Ａ' && c <= u'Ｚ') ||
           (c >= u'ａ' && c <= u'ｚ') || accented;
}

bool IsDigit(char16_t c) {
    return (c >= u'0' && c <= u'9') || (c >= u'０' && c <= u'９');
}

// Full-width letters are looked up as their half-width selves.
char16_t Plain(char16_t c) {
    return c >= u'Ａ' && c <= u'ｚ' ? c - u'Ａ' + u'A' : c;
}

// A file's or a setting's name, such as settings.toml or keys.record, is the same in every language: a run of letters,
// digits and "_" with a dot inside it.
bool IsDottedName(std::u16string_view text, std::size_t start, std::size_t end) {
    const auto isPart = [](char16_t c) { return IsLatin(c) || IsDigit(c) || c == u'_' || c == u'.'; };
    while (start > 0 && isPart(text[start - 1])) --start;
    while (end < text.size() && isPart(text[end])) ++end;
    while (end > start && text[end - 1] == u'.') --end;
    const std::u16string_view name = text.substr(start, end - start);
    return name.find(u'.') != std::u16string_view::npos && name.front() != u'.';
}

void FindForeign(const Mark& mark, std::vector<std::string>& found) {
    const std::u16string_view text = mark.what.View();
    for (std::size_t i = 0; i < text.size();) {
        if (!IsLatin(text[i])) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        std::u16string word;
        for (; i < text.size() && IsLatin(text[i]); ++i) word += Plain(text[i]);
        // Letters among digits are a code or a unit: "Lv3", "TOP5".
        const bool amongDigits = (start > 0 && IsDigit(text[start - 1])) || (i < text.size() && IsDigit(text[i]));
        const std::string plain = String(word).ToUtf8();
        if (word.size() > 1 && !amongDigits && !LatinWords().contains(plain) && !IsDottedName(text, start, i)) {
            found.push_back(plain + " in " + Quoted(mark.what.ToUtf8()));
        }
    }
}

// A picture as it lies on the screen: the touching pieces that one picture draws one after another are one, so that
// a number's digits and marks are one number and the slices of a stretched box or the tiles of a ground are one box.
struct Picture {
    RectangleF box, ink;
    std::string what;
    bool scenery, passing;
    bool fixed;  // set where it is by the layout, over the edge of what lies under it or against what lies beside it
    bool aloft;  // floats over its scene to be read
    bool inPicture;  // one of the figures of a scene's picture, laid over one another by their depth
    int form;
    int order;         // of its first piece among the marks
    RectangleF shown;  // the part of its box inside its clip
};

RectangleF Union(const RectangleF& a, const RectangleF& b) {
    if (!IsVisible(a)) return b;
    if (!IsVisible(b)) return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

std::vector<Picture> Pictures(const std::vector<Mark>& marks) {
    std::vector<Picture> pictures;
    // The last mark was a piece of the last picture.
    bool joins = false;
    for (int order = 0; order < static_cast<int>(marks.size()); ++order) {
        const Mark& mark = marks[order];
        if (mark.kind != Kind::Art) {
            joins = false;
            continue;
        }
        const std::string what = mark.what.ToUtf8();
        const RectangleF ink = mark.ink.value_or(mark.box);
        if (joins && pictures.back().what == what && pictures.back().scenery == mark.scenery &&
            pictures.back().passing == mark.passing && pictures.back().aloft == mark.aloft &&
            Meets(pictures.back().box, mark.box, -kSlack)) {
            pictures.back().box = Union(pictures.back().box, mark.box);
            pictures.back().ink = Union(pictures.back().ink, ink);
            pictures.back().shown = Union(pictures.back().shown, mark.shown);
            continue;
        }
        pictures.push_back({mark.box, ink, what, mark.scenery, mark.passing, mark.fixed, mark.aloft, mark.inPicture,
                            mark.form, order, mark.shown});
        joins = true;
    }
    return pictures;
}

// The game's numbers are pictures of digits, from the sets named so; a badge is a small picture that marks another.
bool IsNumber(const Picture& picture) {
    return picture.what.starts_with("[number");
}
bool IsBadge(const Picture& picture) {
    return picture.what.find("badge") != std::string::npos;
}

// A number or a badge lies on the last picture under it that its ink meets, a bar, a box or another badge, and its ink
// must stay inside that picture's ink, clear of its outermost pixel, which is its edge. Only ink counts: the pictures
// of digits are cells with clear margins. Where the layout sets a number over an edge, its drawing says so. The
// figures of a scene's picture lie over one another by their depth, a guest's plate over the machine behind it: what
// lies under them there is no plate that they are set on.
void FindNumbersOutOfPlace(const std::vector<Mark>& marks, float viewPixel, std::vector<std::string>& found) {
    const std::vector<Picture> pictures = Pictures(marks);
    for (std::size_t upper = 0; upper < pictures.size(); ++upper) {
        const Picture& mark = pictures[upper];
        if (!(IsNumber(mark) || IsBadge(mark)) || mark.passing || mark.fixed || mark.inPicture || !IsVisible(mark.ink))
            continue;
        for (std::size_t lower = upper; lower-- > 0;) {
            const Picture& under = pictures[lower];
            // Pictures that are scaled or lie between pixels may share a part of one.
            if (IsNumber(under) || under.passing || under.inPicture || under.scenery != mark.scenery ||
                !Meets(under.ink, mark.ink, viewPixel * 0.75f)) {
                continue;
            }
            const RectangleF inside{under.ink.left + viewPixel, under.ink.top + viewPixel, under.ink.right - viewPixel,
                                    under.ink.bottom - viewPixel};
            if (!Contains(inside, mark.ink)) {
                found.push_back((IsNumber(mark) ? "number " : "badge ") + mark.what + " at " + Place(mark.ink) +
                                " across the edge of picture " + under.what + " at " + Place(under.ink));
            }
            break;
        }
    }
}

// Whether a picture drawn between the two, such as a plate that the number stands on, lies over the earlier one where
// the number is: what that covers is under the number, not beside it.
bool CoveredUnderNumber(const std::vector<Picture>& pictures, std::size_t earlier, std::size_t number) {
    for (std::size_t between = earlier + 1; between < number; ++between) {
        const Picture& cover = pictures[between];
        if (!IsNumber(cover) && !cover.passing && cover.form == pictures[number].form &&
            cover.scenery == pictures[number].scenery && Contains(cover.ink, pictures[number].ink)) {
            return true;
        }
    }
    return false;
}

// A number reads as one only with clear space beside it: the ink of a picture next to it in its own form, a unit or an
// icon, may not meet the number's ink side by side, nor, drawn after it, cover a part of it. A picture under it is the
// business of the check above, and a window's edge beside a number of the screen under the window is no fault of
// either; nor, as above, are the figures beside a number among those of a scene's picture.
void FindNumbersTouching(const std::vector<Mark>& marks, float viewPixel, std::vector<std::string>& found) {
    const std::vector<Picture> pictures = Pictures(marks);
    for (std::size_t at = 0; at < pictures.size(); ++at) {
        const Picture& number = pictures[at];
        if (!IsNumber(number) || number.passing || number.fixed || number.inPicture || !IsVisible(number.ink)) continue;
        for (std::size_t other = 0; other < pictures.size(); ++other) {
            const Picture& beside = pictures[other];
            if (other == at || IsNumber(beside) || beside.passing || beside.fixed || beside.inPicture ||
                beside.form != number.form || beside.scenery != number.scenery || !IsVisible(beside.ink) ||
                Contains(beside.ink, number.ink) || Contains(number.ink, beside.ink) ||
                (other < at && CoveredUnderNumber(pictures, other, at))) {
                continue;
            }
            const RectangleF common = Common(number.ink, beside.ink);
            const bool level = Height(common) >= std::min(Height(number.ink), Height(beside.ink)) / 2;
            // Side by side within half a pixel of the view, or one pixel over. A picture drawn after the number
            // covers all that the two share; one drawn before may lie further under it, beneath what it stands on.
            const bool meets = Width(common) > -viewPixel / 2 && (other > at || Width(common) < viewPixel * 1.5f);
            if (level && meets) {
                found.push_back("number " + number.what + " at " + Place(number.ink) + " touches picture " +
                                beside.what + " at " + Place(beside.ink));
            }
        }
    }
}

// Where the ink of a text lies, as shares of its height inside its box. The glyphs of the game's font start about a
// tenth of the height below the box's top and end a little above its bottom, but a stroke or a bracket rises to a
// fiftieth of it, a kanji ends a twentieth above the bottom, and a descender hangs a twelfth below. The ink is taken
// at that reach less a pixel, so that a clip may take a pixel of it and no more.
constexpr float kInkTop = 0.02f, kInkBottom = 0.055f, kInkDescender = -0.083f, kInkSlack = 1;

bool Descends(char16_t c) {
    return std::u16string_view(u"gjpqyQ,;()[]{}|_\u00c7\u015e\u00e7\u015f").find(c) != std::u16string_view::npos;
}

RectangleF InkOf(const Mark& mark) {
    const float size = Height(mark.box);
    const bool descends = std::ranges::any_of(mark.what.View(), Descends);
    // Across the line, its glyphs' own ink where the font gave it.
    const float left = mark.ink ? mark.ink->left : mark.box.left + kInkSlack;
    const float right = mark.ink ? mark.ink->right : mark.box.right - kInkSlack;
    return {left, mark.box.top + kInkTop * size + kInkSlack, right,
            mark.box.bottom - (descends ? kInkDescender : kInkBottom) * size - kInkSlack};
}

// A balloon or mark that floats over the scene is there to be read, and the screen's own parts that its form draws
// after it, its bars, buttons and panels, may not lie over its ink, nor may a text of the scene, such as a name plate,
// that is drawn over it. A window that another form lays over the scene hides what it hides, and a figure passing in
// front is the scene's depth.
void FindAloftCovered(const std::vector<Mark>& marks, float viewPixel, std::vector<std::string>& found) {
    for (const Picture& balloon : Pictures(marks)) {
        if (!balloon.aloft || balloon.passing) continue;
        const RectangleF ink = Common(balloon.ink, balloon.shown);
        if (!IsVisible(ink)) continue;
        for (int order = balloon.order + 1; order < static_cast<int>(marks.size()); ++order) {
            const Mark& over = marks[order];
            if (over.aloft || over.passing || over.form != balloon.form || (over.scenery && over.kind != Kind::Text))
                continue;
            const RectangleF covered =
                Common(over.kind == Kind::Text ? InkOf(over) : over.ink.value_or(over.box), over.shown);
            // Two outlined pictures that touch may share a pixel of the view, where their outlines meet.
            if (Meets(ink, covered, viewPixel * 1.5f)) {
                found.push_back(
                    "balloon " + balloon.what + " at " + Place(ink) + " under " +
                    (over.kind == Kind::Text ? Quoted(over.what.ToUtf8()) : "picture " + over.what.ToUtf8()) + " at " +
                    Place(covered));
                break;
            }
        }
    }
}

// A side of a clip at the screen's edge cuts only what the edge would, which counts as offscreen.
RectangleF InnerClip(const RectangleF& clip, float width, float height) {
    const float far = std::max(width, height) * 4;
    return {clip.left <= 0 ? -far : clip.left, clip.top <= 0 ? -far : clip.top,
            clip.right >= width ? width + far : clip.right, clip.bottom >= height ? height + far : clip.bottom};
}

// A text whose ink crosses an edge of the clip that it was drawn in: a label that its window, list or box is too small
// for. A text that the clip hides wholly shows nothing to judge. One that slides through the clip's top or bottom (a
// list's rows while it scrolls, a bar rising, a text unrolling) is cut there on purpose, but still not at its sides.
void FindClipped(const std::vector<Mark>& marks, float width, float height, std::vector<std::string>& found) {
    for (const Mark& mark : marks) {
        if (mark.kind != Kind::Text || mark.scenery) continue;
        const RectangleF ink = InkOf(mark);
        RectangleF clip = InnerClip(mark.clip, width, height);
        if (!IsVisible(Common(ink, clip))) continue;
        if (mark.sliding) clip = {clip.left, ink.top, clip.right, ink.bottom};
        if (!Contains(clip, ink))
            found.push_back(Quoted(mark.what.ToUtf8()) + " cut by the clip at " + Place(mark.clip));
    }
}

// A word reads as one only with clear space after it and before it: the ink of a picture that its own form draws
// after it, an icon or badge that follows it or the icon of the next heading, may not meet the ink of its first or
// last letter side by side. A picture drawn before the word may be the plate, button or scene that the word is written
// on, whose edge is no fault of the word; a picture over the word is the business of the checks above.
// A space or a mark such as ":" or "/" has room inside its box, so a box that ends in one shows nothing of its ink.
bool InksItsBox(char16_t c) {
    return c >= 0x80 ? c != u'\u3000' : IsLatin(c) || IsDigit(c);
}

void FindTextsTouching(const std::vector<Mark>& marks, float viewPixel, std::vector<std::string>& found) {
    const std::vector<Picture> pictures = Pictures(marks);
    for (int order = 0; order < static_cast<int>(marks.size()); ++order) {
        const Mark& text = marks[order];
        if (text.kind != Kind::Text || text.scenery || !IsVisible(text.shown)) continue;
        const RectangleF ink = InkOf(text);
        const std::u16string_view letters = text.what.View();
        for (const Picture& picture : pictures) {
            // What its clip hides lies nowhere beside the word.
            Picture beside = picture;
            beside.ink = Common(picture.ink, picture.shown);
            const bool after = beside.ink.left >= (ink.left + ink.right) / 2;
            if (!InksItsBox(after ? letters.back() : letters.front()) || beside.what == "fill" ||
                beside.order < order || beside.passing || beside.fixed || beside.form != text.form || beside.scenery ||
                !IsVisible(beside.ink) || Contains(beside.ink, ink) || Contains(ink, beside.ink)) {
                continue;
            }
            const RectangleF common = Common(ink, beside.ink);
            const bool level = Height(common) >= std::min(Height(ink), Height(beside.ink)) / 2;
            // Less than a pixel of the view clear of it, which at the view's scale is no space at all, and over by
            // less than one and a half.
            if (level && Width(common) > -viewPixel && Width(common) < viewPixel * 1.5f) {
                found.push_back(Quoted(text.what.ToUtf8()) + " at " + Place(ink) + " touches picture " + beside.what +
                                " at " + Place(beside.ink));
            }
        }
    }
}

}  // namespace

void Begin(bool figures) {
    MediaDiagnostics::KeepMarks(true);
    MediaDiagnostics::KeepPictureMarks(figures);
}

Findings Inspect(const std::vector<Mark>& marks, float width, float height, bool japanese, float viewScale) {
    Findings findings;
    const RectangleF screen{0, 0, width, height};
    const std::vector<Shown> texts = Texts(marks);

    // A piece of a frame that another form than the text's draws.
    const auto isFramePiece = [&](int piece, const Shown& text) {
        for (int order = piece - 1; order >= 0; --order) {
            if (marks[order].kind == Kind::Frame && Contains(marks[order].box, marks[piece].box)) {
                return marks[order].form != text.form;
            }
        }
        return false;
    };
    // Either the lower text is covered wholly, or the upper one stands in a window laid over it. A frame that the
    // lower text's own form draws is no such window: a button or a box of the screen over a text of that screen is.
    const auto isLayeredBetween = [&](const Shown& lower, const Shown& upper) {
        for (int order = lower.last + 1; order < upper.first; ++order) {
            const Mark& mark = marks[order];
            if (mark.kind == Kind::Art && Contains(mark.shown, lower.box)) return true;
            if (mark.kind == Kind::Frame && mark.form != lower.form && Contains(mark.box, upper.box)) return true;
        }
        return false;
    };
    for (std::size_t lower = 0; lower < texts.size(); ++lower) {
        const Shown& under = texts[lower];
        const float least = kMeeting * Height(under.box);
        for (std::size_t upper = lower + 1; upper < texts.size(); ++upper) {
            const Shown& over = texts[upper];
            // The screen's own parts lie over the scene, which may run under them and past the edge.
            if (under.scenery == over.scenery &&
                Meets(under.box, over.box, std::min(least, kMeeting * Height(over.box))) &&
                !isLayeredBetween(under, over)) {
                findings.overlaps.push_back(Quoted(under.what) + " under " + Quoted(over.what));
            }
        }
        for (int order = under.last + 1; order < static_cast<int>(marks.size()); ++order) {
            const Mark& art = marks[order];
            // A figure walking in front of a sign is the scene's depth, not a fault of its layout.
            if (art.kind != Kind::Art || art.passing || under.scenery != art.scenery ||
                !Meets(under.box, art.shown, least)) {
                continue;
            }
            // A window laid over the text hides it or lets it show; either is no fault of the text's own screen. So
            // does the scene of a form laid over this one's, as the town's map over the floor.
            if (Contains(art.shown, under.box) || isFramePiece(order, under) ||
                (under.scenery && art.form != under.form)) {
                break;
            }
            findings.overlaps.push_back(Quoted(under.what) + " under picture " + art.what.ToUtf8());
            break;
        }
    }

    // A frame's outline may lie in the last pixel of the view, which the screen shows in part. The view fills the
    // screen's shorter side unless it was made smaller than that, as on a screen near a square, where the soft keys
    // take a strip below it; its pixel is then smaller too, and a word one pixel of the view clear of an icon is clear.
    const float viewPixel = viewScale > 0 ? viewScale : std::min(width, height) / kViewHeight;
    FindNumbersOutOfPlace(marks, viewPixel, findings.overlaps);
    FindNumbersTouching(marks, viewPixel, findings.overlaps);
    FindTextsTouching(marks, viewPixel, findings.overlaps);
    FindAloftCovered(marks, viewPixel, findings.overlaps);

    // What slides through the top or bottom of its clip where that lies on the screen's edge, as a bar that rises
    // from under it, is cut there on purpose, but still not at its sides.
    const auto unlessSliding = [&](RectangleF box, bool sliding) {
        return sliding ? RectangleF{box.left, std::max(box.top, 0.0f), box.right, std::min(box.bottom, height)} : box;
    };
    for (const Shown& text : texts) {
        if (!text.scenery && !Contains(screen, unlessSliding(text.box, text.sliding)))
            findings.offscreen.push_back(Quoted(text.what));
    }
    // But one that does so at two opposite edges is too tall or too wide for the screen, and shows no rim at either.
    const RectangleF outlined{-viewPixel, -viewPixel, width + viewPixel, height + viewPixel};
    const auto crossesTheScreen = [&](const RectangleF& box) {
        return (box.top < 0 && box.bottom > height) || (box.left < 0 && box.right > width);
    };
    for (const Mark& mark : marks) {
        // Pictures have margins, and backdrops and scenery may run past the edge; frames may not.
        const RectangleF shown = unlessSliding(mark.shown, mark.sliding);
        if (mark.kind == Kind::Frame && IsVisible(Common(mark.shown, screen)) &&
            (!Contains(outlined, shown) || crossesTheScreen(shown))) {
            findings.offscreen.push_back("frame at " + Place(mark.box));
        }
        if (japanese && mark.kind == Kind::Text && IsVisible(Common(mark.shown, screen))) {
            FindForeign(mark, findings.foreign);
        }
    }
    FindClipped(marks, width, height, findings.clipped);
    return findings;
}

Findings InspectPainted() {
    return Inspect(MediaDiagnostics::TakeMarks(), static_cast<float>(engine::screen::Width()),
                   static_cast<float>(engine::screen::Height()), Language::Japanese(),
                   game::GameView::GetInstance().GetScaleRatio() / 100);
}

void Print(const std::string& where, const Findings& findings) {
    const auto print = [&](const char* kind, const std::vector<std::string>& found) {
        const std::set<std::string> distinct(found.begin(), found.end());
        for (const std::string& subject : distinct) std::printf("%s: %s: %s\n", where.c_str(), kind, subject.c_str());
    };
    print("overlap", findings.overlaps);
    print("offscreen", findings.offscreen);
    print("foreign", findings.foreign);
    print("clipped", findings.clipped);
}

const std::set<std::string>& LatinWords() {
    static const std::set<std::string> words = {
        // The texts that stay English in the Japanese game: the stock screens of the platform's services, the
        // language picker, the transmission notice and the debug settings.
        "Achievement", "Achievements", "All", "Center", "English", "Game", "Language", "Load", "Log", "Password",
        "Reset", "Score", "Scores", "Select", "Send", "Show", "Thanks", "Transmission", "Unlock", "debug", "hide",
        "hittest", "layout", "lose", "skip", "slow", "win", "de", "es", "fr", "ver",
        // What Japanese itself writes in Latin letters.
        "BGM", "DOWN", "GET", "LV", "Lv", "Net", "No", "ROM", "SNS", "TOP", "UP",
        // Names: of the game, of platforms, of languages in their own words, and of keys.
        "Brixolade", "II", "Android", "iOS", "Deutsch", "Español", "Français", "Enter", "Esc", "Space", "WASD",
        // The achievements, boards and folder that the tour stages for the services' screens.
        "BEST", "CHAMPION", "COIN", "FIRST", "FULL", "HOUSE", "MONTH", "translators"};
    return words;
}

}  // namespace brix::lab::looks
