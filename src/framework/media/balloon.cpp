/*
 * Measures, places and draws a speech balloon, or queues a copy of it when the target is an image.
 * Balloon holds the settings; Draw and Body hand them to a short-lived BalloonPainter, whose
 * Placed sets scale, origin and font, measures the text, shifts the body for borders and covers,
 * and only then runs the drawing or the query. Borders, covers, marks and frames are shared by all
 * balloons and stay until set again, so they must be set before the drawing they concern. The
 * painter's left_ and top_ are relative to the anchor, while covers, marks and frames are in
 * screen pixels.
 */
#include "framework/media/balloon.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "framework/base/scope_exit.h"
#include "framework/graphics/offscreen.h"
#include "framework/i18n/language.h"
#include "framework/media/balloon_body.h"
#include "framework/media/balloon_clip.h"
#include "framework/media/draw_scopes.h"
#include "framework/media/image.h"
#include "framework/media/media_diagnostics.h"
#include "framework/media/text_layout.h"
#include "framework/media/veltolib.h"
#include "framework/platform/velto_plugin.h"

namespace brix {
namespace {

// The corners alone leave room for a font of this size, and for this much of the text's width.
constexpr int BODY_FONT_SIZE = 9;
constexpr int BODY_TEXT_WIDTH = 3;
constexpr int SMALLEST_FONT_SIZE = 5;
constexpr int TEXT_INSET = 4;
// Half the span given to an axis that an image clip leaves open: it runs from -100000 to 100000.
constexpr float UNCLIPPED = 100000;
// What two edges may share, or a border may be crossed by, and still count as clear.
constexpr float SLIVER = 0.01f;

// NaN marks an open side. NaN compares false with everything, so each side is tested with isnan
// before it is used.
RectangleF borders(NAN, NAN, NAN, NAN);
std::vector<RectangleF> covers;
std::vector<RectangleF> keptClear;
std::vector<RectangleF> marksUnder;
// Runs parallel to marksUnder by index; it may be shorter, and a mark without an entry counts as
// owned by no one.
std::vector<int> markOwners;
std::vector<RectangleF> framesOver;

// Text with a '<' is measured as markup. DrawText picks its draw call by the same test, so the two
// must change together or the text will not fit its body.
int WidthOf(const Font& font, const String& text) {
    return text.Contains(u'<') ? font.StringWidth2(text) : font.StringWidth(text);
}

// An empty callback stays empty. Wrapped in the lambda it would look set to DrawSides, and calling
// it would throw.
Balloon::BalloonRender2 IgnoringFrame(const Balloon::BalloonRender& render) {
    if (!render) return {};
    return [render](Graphics& g, float textTop, const RectangleF& left, const RectangleF& right, int) {
        render(g, textTop, left, right);
    };
}

}  // namespace

// One drawing of a balloon on the screen, in the balloon's own units with its anchor at the origin.
class BalloonPainter {
public:
    // Graphics, balloon and matrix are kept by reference, so a painter must not outlive the call
    // that made it.
    BalloonPainter(Graphics& g, const Balloon& balloon, float x, float y, const Matrix& matrix)
        : g_(g), balloon_(balloon), body_(balloon.Seb.Get()), matrix_(matrix), anchorX_(x), anchorY_(y) {}

    void Draw() {
        Placed([&] {
            const BalloonClip clip = MakeClip();
            if (clip.IsHidden() || IsUnderAFrame()) return;
            const RectangleF& area = clip.Area();
            const float s = balloon_.Scale;
            // MakeClip divided its edges by Scale, so they are multiplied back here: with Scale 2,
            // a left_ of -26 is -13 in the clip and -26 again for the scope.
            const ClipScope clipped(g_, area.left * s, area.top * s, area.Width() * s, area.Height() * s);
            DrawBody();
            DrawText();
            DrawSides();
        });
    }

    // Goes through the same placement and the same hiding tests as Draw, so the answer matches
    // what Draw would show. The rectangle is the body without its tail, and stays as constructed
    // when the balloon is hidden.
    RectangleF Body() {
        RectangleF body;
        Placed([&] {
            if (MakeClip().IsHidden() || IsUnderAFrame()) return;
            body = g_.GetTransRect(left_, top_, static_cast<float>(width_), static_cast<float>(height_));
        });
        return body;
    }

private:
    // Runs `then` in the balloon's own units, measured and kept inside the borders.
    template <typename Then>
    void Placed(Then then) {
        // The steps depend on each other: the font size needs the scale, Measure reads the font
        // that FontScope has set, and the borders need the measured size. The scopes end with this
        // function, so whatever needs the transform or font must happen inside `then`.
        const float scale = balloon_.Scale * balloon_.scale2_;
        float x = anchorX_;
        float y = anchorY_;
        const MatrixScope scaled(g_, Matrix::ScaleTemporary(scale, scale));
        const LocalCoordinateScope local(g_, x, y);
        fontSize_ = FittingFontSize(scale);
        const FontScope font(g_, fontSize_);
        Measure();
        KeepInsideBorders();
        then();
    }

    // Tries sizes downwards from FontSize until the text fits WidthMax, scaled. Size 5 is the
    // floor and is returned unmeasured, so very long text can still be wider than the limit; a
    // FontSize of 5 or less is returned as it is.
    int FittingFontSize(float scale) const {
        int size = balloon_.FontSize;
        if (balloon_.WidthMax <= 0) return size;
        for (Font font = g_.GetFont(); size > SMALLEST_FONT_SIZE; --size) {
            font.SetSize(size);
            if (WidthOf(font, balloon_.text_) <= scale * balloon_.WidthMax) break;
        }
        return size;
    }

    void Measure() {
        const int textWidth = WidthOf(g_.GetFont(), balloon_.text_);
        // The inner width is kept even, and the corners take up the rest of the text. A text 41
        // wide gives (41 - 3) / 2 * 2 = 38 and an overhang of 1.5 on each side; one of 40 gives 36
        // and 2.
        const int innerWidth = textWidth > 1 ? (textWidth - BODY_TEXT_WIDTH) / 2 * 2 : 0;
        overhang_ = (textWidth - innerWidth) / 2.0f;
        width_ = body_.leftWidth + innerWidth + body_.rightWidth + balloon_.left_.space + balloon_.right_.space;
        // Only a font above 9 makes the body taller; a smaller one keeps the height and is moved
        // down in DrawText instead.
        height_ = body_.topHeight + std::max(fontSize_ - BODY_FONT_SIZE, 0) + body_.bottomHeight + balloon_.topSpace_ +
                  balloon_.bottomSpace_;
        // Centres the body on the anchor with whole numbers: a width of 50 gives -26. The body
        // ends TAIL_DROP above the anchor, which leaves room for the tail.
        left_ = -(width_ / 2) - 1;
        top_ = -height_ - BalloonBody::TAIL_DROP;
    }

    // Maps a point through the matrix, then takes off the anchor. With an identity matrix, both
    // scales at 1 and the anchor at x 100, a line at 130 becomes 30.
    PointF ToOwnUnits(float x, float y) const {
        matrix_.MapPoints(x, y);
        const float s2 = balloon_.Scale * balloon_.Scale;
        return PointF(x / s2 - anchorX_ / s2 / balloon_.scale2_, y / s2 - anchorY_ / s2 / balloon_.scale2_);
    }

    RectangleF ToOwnUnits(const RectangleF& rect) const {
        const PointF from = ToOwnUnits(rect.left, rect.top);
        const PointF to = ToOwnUnits(rect.right, rect.bottom);
        return {from.X, from.Y, to.X, to.Y};
    }

    // The right line is applied after the left and the bottom after the top, so they win when the
    // body is too large for the room: 60 wide between 0 and 50, it ends at -10. The covers come
    // last, as their search starts from the clamped place.
    void KeepInsideBorders() {
        if (!std::isnan(borders.left)) left_ = Balloon::ClampMin(left_, ToOwnUnits(borders.left, 0).X);
        if (!std::isnan(borders.right)) left_ = Balloon::ClampMax(left_, ToOwnUnits(borders.right, 0).X - width_);
        if (!std::isnan(borders.top)) top_ = Balloon::ClampMin(top_, ToOwnUnits(0, borders.top).Y);
        if (!std::isnan(borders.bottom)) top_ = Balloon::ClampMax(top_, ToOwnUnits(0, borders.bottom).Y - height_);
        KeepOutFromCovers();
    }

    // The body with its tail, in the balloon's own units.
    RectangleF Outline(float dx, float dy) const {
        const float tail = balloon_.isTail_ ? BalloonBody::TAIL_DROP : 0;
        return {left_ + dx, top_ + dy, left_ + dx + width_, top_ + dy + height_ + tail};
    }

    // NaN where a side is open.
    RectangleF OwnBorders() const {
        const auto own = [](float border, float mapped) { return std::isnan(border) ? NAN : mapped; };
        return {own(borders.left, ToOwnUnits(borders.left, 0).X), own(borders.top, ToOwnUnits(0, borders.top).Y),
                own(borders.right, ToOwnUnits(borders.right, 0).X),
                own(borders.bottom, ToOwnUnits(0, borders.bottom).Y)};
    }

    // Right and bottom are negated so that one test serves all four sides. Open sides pass, and a
    // body may cross a line by up to SLIVER, so rounding does not rule out a spot that just
    // touches it.
    static bool IsInside(const RectangleF& body, const RectangleF& lines) {
        const auto atLeast = [](float value, float line) { return std::isnan(line) || value >= line - SLIVER; };
        return atLeast(body.left, lines.left) && atLeast(body.top, lines.top) && atLeast(-body.right, -lines.right) &&
               atLeast(-body.bottom, -lines.bottom);
    }

    // The moves that take the body out from under a cover, each to one of its sides.
    static std::array<PointF, 4> WaysOut(const RectangleF& body, const RectangleF& cover) {
        // In the order right, left, down, up. A body from 10 to 50 under a cover from 0 to 20 can
        // go right by 10 or left by 50.
        return {PointF(cover.right - body.left, 0), PointF(cover.left - body.right, 0),
                PointF(0, cover.bottom - body.top), PointF(0, cover.top - body.bottom)};
    }

    // Slides the body, tail and all, the shortest way on the screen out from under every cover, by up to four moves
    // each out of the cover it then lies under, that the borders leave open; where none is open it stays. The covers
    // step, as the top bar's rows do, so that a balloon under one may come to lie under the next. Where it can, a
    // balloon that moves lands clear of what is kept clear too; where it cannot, it lands on that rather than stay
    // under a cover. One that keeps off the marks moves off a mark that it stands over by the same moves, but only
    // to a spot clear of everything, as over what is kept clear it would hide words all the same.
    void KeepOutFromCovers() {
        // Its owner's own marks, which it stands over as it is set, are none of those it keeps off.
        std::vector<RectangleF> marks;
        for (std::size_t i = 0; i < marksUnder.size(); ++i) {
            const int owner = i < markOwners.size() ? markOwners[i] : -1;
            // A mark of owner 7 is dropped only for a balloon whose MarksOwner is 7. Marks without
            // an owner are kept for all, also for balloons whose own MarksOwner is -1.
            if (owner < 0 || owner != balloon_.MarksOwner) marks.push_back(marksUnder[i]);
        }
        const bool keepsOffMarks = balloon_.KeepsOffMarks && !marks.empty();
        if (covers.empty() && !keepsOffMarks) return;
        const RectangleF own = Outline(0, 0);
        const RectangleF seen = g_.GetTransRect(own.left, own.top, own.Width(), own.Height());
        // Guards the divisions below, which would otherwise divide by zero.
        if (seen.Width() <= 0 || seen.Height() <= 0) return;
        // The search runs in screen pixels, as the covers do, and this turns a move back into own
        // units: 60 units seen as 120 pixels make 0.5, so 20 pixels are 10 units.
        const PointF perPixel(own.Width() / seen.Width(), own.Height() / seen.Height());
        const RectangleF lines = OwnBorders();
        // Returns the first rectangle that overlaps the body by more than SLIVER on both axes, or
        // null. The pointer leads into the vector passed in, so that vector must not change during
        // the search.
        const auto under = [](const RectangleF& body, const std::vector<RectangleF>& over) -> const RectangleF* {
            const auto found = std::ranges::find_if(over, [&](const RectangleF& cover) {
                return std::min(body.right, cover.right) - std::max(body.left, cover.left) > SLIVER &&
                       std::min(body.bottom, cover.bottom) - std::max(body.top, cover.top) > SLIVER;
            });
            return found == over.end() ? nullptr : &*found;
        };
        const auto overAMark = [&](const RectangleF& body) { return keepsOffMarks ? under(body, marks) : nullptr; };
        const RectangleF* first = under(seen, covers);
        const RectangleF* firstMark = first ? nullptr : overAMark(seen);
        // Standing on something that is kept clear is no reason to move by itself; only a cover or
        // a mark starts the search.
        if (!first && !firstMark) return;
        // Three ranks of landing spot, each holding its shortest move so far: clear of everything,
        // on a kept-clear area, and on a mark.
        std::optional<PointF> best, bestOnKeptClear, bestOnMark;
        const auto nearer = [](const std::optional<PointF>& than, PointF move) {
            // Compares the straight distance from the start, not the length of the path. On a tie
            // the move found first stays.
            return !than || std::hypot(move.X, move.Y) < std::hypot(than->X, than->Y);
        };
        // Tests one total move from the start and, if something is still in the way, tries the
        // four ways out of that too. The lambda gets itself as `self` because it cannot name
        // itself in its own body.
        const auto consider = [&](PointF move, int depth, const auto& self) -> void {
            // A move across a border is dropped along with all that would follow from it.
            if (!IsInside(Outline(move.X * perPixel.X, move.Y * perPixel.Y), lines)) return;
            const RectangleF body(seen.left + move.X, seen.top + move.Y, seen.right + move.X, seen.bottom + move.Y);
            const RectangleF* cover = under(body, covers);
            const RectangleF* mark = cover ? nullptr : overAMark(body);
            const RectangleF* kept = cover || mark ? nullptr : under(body, keptClear);
            if (!cover && !mark && !kept) {
                if (nearer(best, move)) best = move;
                return;
            }
            // A spot on a kept-clear area or a mark is noted as a fallback, yet the search goes on
            // from it, since a clear spot may lie one step further.
            if (!cover && !mark && nearer(bestOnKeptClear, move)) bestOnKeptClear = move;
            if (!cover && mark && nearer(bestOnMark, move)) bestOnMark = move;
            if (depth == 0) return;
            const RectangleF& way = cover ? *cover : mark ? *mark : *kept;
            for (const PointF out : WaysOut(body, way)) self(PointF(move.X + out.X, move.Y + out.Y), depth - 1, self);
        };
        // Depth 3 allows three more moves after this one, so at most 4 + 16 + 64 + 256 = 340 spots
        // are tested.
        for (const PointF way : WaysOut(seen, first ? *first : *firstMark)) consider(way, 3, consider);
        // Only a balloon that started under a cover settles for less than a clear spot, and then
        // prefers a kept-clear area to a mark even if that is further. One that only stood on a
        // mark stays.
        if (!best && first) best = bestOnKeptClear ? bestOnKeptClear : bestOnMark;
        if (!best) return;
        left_ += best->X * perPixel.X;
        top_ += best->Y * perPixel.Y;
    }

    // Where it stands now, tail and all.
    bool IsUnderAFrame() const {
        if (framesOver.empty()) return false;
        const RectangleF own = Outline(0, 0);
        return Balloon::IsReachedByAFrame(g_.GetTransRect(own.left, own.top, own.Width(), own.Height()), framesOver);
    }

    // The outline includes the tail, so a clip or mask that touches the tail alone counts too.
    // Clip and masks are mapped by the matrix first, as the borders are.
    BalloonClip MakeClip() const {
        const float s = balloon_.Scale;
        const float bottom = top_ + height_ + (balloon_.isTail_ ? BalloonBody::TAIL_DROP : 0);
        BalloonClip clip({left_ / s, top_ / s, (left_ + width_) / s, bottom / s});
        if (balloon_.clip_) clip.Intersect(ToOwnUnits(*balloon_.clip_));
        for (const RectangleF& mask : balloon_.maskList_) clip.Mask(ToOwnUnits(mask));
        return clip;
    }

    void DrawBody() const {
        // Template pieces have their tail at the middle of the body. A border may have pushed the
        // body sideways, so with any border set the parts are drawn and the tail is placed at the
        // anchor, x 0.
        const bool unbounded = std::ranges::all_of(std::array{borders.left, borders.right, borders.top, borders.bottom},
                                                   [](float border) { return std::isnan(border); });
        if (unbounded && balloon_.isTail_ && body_.DrawFromTemplate(g_, left_, top_, width_, height_)) return;
        body_.DrawParts(g_, left_, top_, width_, height_);
        if (balloon_.isTail_) body_.DrawTail(g_, left_, top_, width_, height_, 0);
    }

    float TextTop() const { return top_ + TEXT_INSET + balloon_.topSpace_; }
    float LeftRoomX() const { return left_ + body_.leftWidth - overhang_; }

    void DrawText() const {
        const String& text = balloon_.text_;
        const float x = LeftRoomX() + balloon_.left_.space;
        // Lowers small text towards the middle of the unchanged body height: a font of 5 moves
        // down by 2, one of 6 by 1, and one of 9 or more stays.
        const float y = TextTop() + std::max(BODY_FONT_SIZE - fontSize_, 0) / 2;
        const auto draw = [&](const String& line, float drop) {
            // Tests the original text, not the line, so the shadow goes through the same draw call
            // as the text above it.
            text.Contains(u'<') ? g_.DrawString2(line, x, y + drop) : g_.DrawString(line, x, y + drop);
        };
        if (balloon_.isShadow_) {
            const ScopedValue noPictographs(TextLayout::pictographVisible_, false);
            // Without its colour tags the shadow keeps to the one shadow colour.
            const String plain = TextLayout::RemoveColorTag(text);
            g_.SetColor(balloon_.shadowColor_);
            draw(plain, 0.5f);
            // A second, nearer copy thickens the shadow; a weak device is spared the extra string.
            if (!VeltoPlugin::IsWeakDrawDevice()) draw(plain, 0.25f);
        }
        // Set after the shadow, which leaves its own colour behind and must lie under the text.
        g_.SetColor(balloon_.TextColor);
        draw(text, 0);
    }

    void DrawSidePicture(const Balloon::Side& side, float x) const {
        if (!side.seb) return;
        const Rect box = side.seb->GetBoundingRect(side.frame);
        // Taking off box.X and box.Y puts the visible edge of the picture, not its origin, at the
        // wanted spot. It is centred on the line: a box 5 high beside a used size of 9 sits 2
        // below TextTop.
        side.seb->Draw(g_, x - box.X, TextTop() - box.Y + (g_.GetFont().usedSize_ - box.Height) / 2, side.frame);
    }

    void DrawSides() const {
        const float leftX = LeftRoomX();
        // This is where the text ends: the inner width plus one overhang past the left room,
        // mirrored from the right edge.
        const float rightX = left_ + width_ - body_.rightWidth - balloon_.right_.space + overhang_;
        DrawSidePicture(balloon_.left_, leftX);
        DrawSidePicture(balloon_.right_, rightX + 1);
        if (!balloon_.render_) return;

        const float top = top_ + body_.topHeight - TEXT_INSET;
        const float bottom = top_ + height_ - body_.bottomHeight + TEXT_INSET + 1;
        balloon_.render_(g_, TextTop(), {leftX, top, leftX + balloon_.left_.space, bottom},
                         {rightX, top, rightX + balloon_.right_.space, bottom}, balloon_.Frame);
    }

    Graphics& g_;
    const Balloon& balloon_;
    const BalloonBody body_;
    const Matrix& matrix_;
    const float anchorX_;
    const float anchorY_;
    int fontSize_ = 0;
    // How far the text reaches into each corner.
    float overhang_ = 0;
    // Set by Measure and then moved by KeepInsideBorders, so these two hold the final place only
    // while `then` runs.
    float left_ = 0;
    float top_ = 0;
    int width_ = 0;
    int height_ = 0;
};

Balloon::Balloon(const String& text, int color)
    : TextColor(color), Seb(Veltolib::resource ? Veltolib::Balloon() : nullptr) {
    SetText(text);
}

// Draw and Body pass text_ itself through here again, so LT also receives its own earlier results.
// A null text becomes empty.
void Balloon::SetText(const String& text) {
    text_ = text.IsNull() ? "" : Language::LT(text, "");
}

void Balloon::SetSpace(int left, int right, int top, int bottom, const BalloonRender& render) {
    SetSpace(left, right, top, bottom, IgnoringFrame(render));
}

void Balloon::SetSpace(int left, int right, int top, int bottom, BalloonRender2 render2) {
    // Replaces both sides whole, which also drops pictures set by an earlier call.
    left_ = {left, nullptr, 0};
    right_ = {right, nullptr, 0};
    topSpace_ = top;
    bottomSpace_ = bottom;
    render_ = std::move(render2);
}

void Balloon::SetSpace(const Ref<brix::Seb>& leftSeb, int leftFrame, const Ref<brix::Seb>& rightSeb, int rightFrame,
                       int top, int bottom, const BalloonRender& render) {
    SetSpace(leftSeb, leftFrame, rightSeb, rightFrame, top, bottom, IgnoringFrame(render));
}

void Balloon::SetSpace(const Ref<brix::Seb>& leftSeb, int leftFrame, const Ref<brix::Seb>& rightSeb, int rightFrame,
                       int top, int bottom, BalloonRender2 render2) {
    const auto sideFor = [](const Ref<brix::Seb>& seb, int frame) {
        // The extra 1 is a gap to the text: a picture 12 wide takes 13. Without a picture the side
        // takes no room.
        return Side{seb ? seb->GetBoundingRect(frame).Width + 1 : 0, seb, frame};
    };
    // Must come before the two sides are filled, because it resets them.
    SetSpace(0, 0, top, bottom, std::move(render2));
    left_ = sideFor(leftSeb, leftFrame);
    right_ = sideFor(rightSeb, rightFrame);
}

void Balloon::SetShadow(bool show, int color) {
    isShadow_ = show;
    shadowColor_ = color;
}

void Balloon::SetClip(float x, float y, float width, float height) {
    // Stored as edges, so x 10 and width 30 become 10 to 40. A new clip replaces the last one,
    // whereas masks add up.
    clip_.emplace(x, y, x + width, y + height);
}

void Balloon::AddMask(int x, int y, int width, int height) {
    maskList_.emplace_back(x, y, x + width, y + height);
}

void Balloon::SetBorder(float left, float right, float top, float bottom) {
    // The parameters run left, right, top, bottom, but the rectangle takes left, top, right,
    // bottom.
    borders.Set(left, top, right, bottom);
}

// Replaces all four lists at once, so a list left out of the call is emptied.
void Balloon::SetCovers(std::vector<RectangleF> laidOver, std::vector<RectangleF> toKeepClear,
                        std::vector<RectangleF> marks, std::vector<int> owners) {
    covers = std::move(laidOver);
    keptClear = std::move(toKeepClear);
    marksUnder = std::move(marks);
    markOwners = std::move(owners);
}

void Balloon::SetFramesOver(std::vector<RectangleF> frames) {
    framesOver = std::move(frames);
}

// Edges that merely touch do not count: a body ending at 100 and a frame starting at 100 share 0,
// which is not above SLIVER.
bool Balloon::IsReachedByAFrame(const RectangleF& seen, const std::vector<RectangleF>& frames) {
    return std::ranges::any_of(frames, [&](const RectangleF& frame) {
        return std::min(seen.right, frame.right) - std::max(seen.left, frame.left) > SLIVER &&
               std::min(seen.bottom, frame.bottom) - std::max(seen.top, frame.top) > SLIVER;
    });
}

void Balloon::Draw(Graphics& g, float x, float y) {
    Draw(g, x, y, Matrix());
}

// Paints at once on the screen, queues when drawing into an image that has a render_, and
// otherwise does nothing. Frame advances in the first two cases, even if the painter found the
// balloon hidden, so animated sides keep their pace.
void Balloon::Draw(Graphics& g, float x, float y, const Matrix& matrix) {
    SetText(text_);
    if (g.IsGUI()) {
        BalloonPainter(g, *this, x, y, matrix).Draw();
    } else if (g.render_) {
        Queue(g, x, y);
    } else {
        return;
    }
    ++Frame;
}

RectangleF Balloon::Body(Graphics& g, float x, float y, const Matrix& matrix) {
    SetText(text_);
    return BalloonPainter(g, *this, x, y, matrix).Body();
}

// Places the balloon twice, with and without the shared limits, and returns the difference: 120
// against 100 gives 20.
PointF Balloon::Slide(Graphics& g, float x, float y, const Matrix& matrix) {
    const RectangleF slid = Body(g, x, y, matrix);
    std::vector<RectangleF> laidOver, marks;
    RectangleF lines(NAN, NAN, NAN, NAN);
    // Swapping is its own inverse: the first call puts empty limits in force, the second restores
    // the real ones. Nothing may leave the function between the two, or all balloons would lose
    // their limits.
    const auto swapAll = [&] {
        std::swap(laidOver, covers);
        std::swap(marks, marksUnder);
        std::swap(lines, borders);
    };
    swapAll();
    const RectangleF set = Body(g, x, y, matrix);
    swapAll();
    if (slid.Width() <= 0 || set.Width() <= 0) return PointF(0, 0);
    return PointF(slid.left - set.left, slid.top - set.top);
}

void Balloon::Queue(Graphics& g, float x, float y) const {
    constexpr float PROBE_WIDTH = 60;
    constexpr float PROBE_HEIGHT = 20;
    const RectangleF probe = g.GetTransRectGUI(0, 0, PROBE_WIDTH, PROBE_HEIGHT);

    // A copy, so that later changes to this balloon do not alter what was queued. It is taken
    // before Draw advances Frame.
    const auto copy = MakeRef<Balloon>(*this);
    // The smaller axis decides: a probe of 60 by 20 that comes out as 120 by 50 doubles the scale.
    copy->Scale *= std::min(probe.Width() / PROBE_WIDTH, probe.Height() / PROBE_HEIGHT);
    // The copy keeps its width limit: replayed at another scale, the text must still fit the same room.
    if (g.IsClipEnable()) {
        const Rect clip = g.GetClip();
        copy->SetClip(clip.X, clip.Y, clip.Width, clip.Height);
    } else if (const std::optional<RectF> clip = g.GetImageClip()) {
        // NaN leaves an axis of the image clip open.
        const auto start = [](float value) { return std::isnan(value) ? -UNCLIPPED : std::trunc(value); };
        const auto size = [](float value) { return std::isnan(value) ? 2 * UNCLIPPED : std::trunc(value); };
        copy->SetClip(start(clip->X), start(clip->Y), size(clip->Width), size(clip->Height));
    }
    // Turns the position into the pixels of an offscreen that holds several per unit; without an
    // offscreen the factor is 1.
    const int density = g.offscreen_ ? g.offscreen_->useDensity_ : 1;
    g.render_->AddBalloonRenderTask({copy, x * density, y * density, g.offscreen_, MediaDiagnostics::DrawsAloft()});
}

}  // namespace brix
