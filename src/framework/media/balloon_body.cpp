/*
 * Draws the balloon's body from nine parts and a tail, and keeps a shared template image of
 * ready-made bodies for the common height. MakeTemplate lays out the pieces, renders them with the
 * same DrawParts and DrawTail, and publishes the result; DrawFromTemplate then stretches a fitting
 * piece or returns false, and the caller draws the parts itself. The template must be made again
 * if the Seb changes, since a piece is used only for the Seb it was made from.
 */
#include "framework/media/balloon_body.h"

#include <algorithm>

#include "framework/graphics/graphics.h"
#include "framework/graphics/offscreen.h"
#include "framework/media/balloon.h"
#include "framework/media/image.h"
#include "framework/media/tiling.h"
#include "framework/media/veltolib.h"

namespace brix {
namespace {

// The values are frame numbers of the Seb. DrawParts reaches the middle and right of a row as
// first + 1 and first + 2, so the order must stay.
enum Part { TOP_LEFT, TOP, TOP_RIGHT, LEFT, CENTER, RIGHT, BOTTOM_LEFT, BOTTOM, BOTTOM_RIGHT, TAIL };

constexpr int TAIL_HALF_WIDTH = 5;
constexpr int TAIL_OVERLAP = 4;
constexpr int TAIL_CORNER_CLEARANCE = 4;

// The template holds every tenth width up to the widest, a narrow and a wide one to a row.
constexpr int TEMPLATE_WIDTH_STEP = 10;
constexpr int TEMPLATE_WIDEST = 110;
constexpr int TEMPLATE_ROWS = 6;
// Up to this width, squeezing a wider piece would show.
constexpr int WIDEST_EXACT_ONLY = 24;

struct Template {
    Ref<Image> image;
    Ref<Seb> seb;
    // The body alone; the pieces are taller by TAIL_DROP.
    int height = 0;
    std::vector<Rect> pieces;  // by width
};

Template sharedTemplate;

// Row 0 holds the 110 piece alone; the others pair 10 with 100, 20 with 90 and so on to 50 with
// 60. One pixel is left between neighbours: with a piece height of 20, row 2 starts at y 42 and
// its wide piece at x 21.
std::vector<Rect> LayOutTemplate(int pieceHeight) {
    std::vector<Rect> pieces;
    for (int row = 0; row < TEMPLATE_ROWS; ++row) {
        const int narrow = row * TEMPLATE_WIDTH_STEP;
        const int y = row * (pieceHeight + 1);
        if (narrow > 0) pieces.emplace_back(0, y, narrow, pieceHeight);
        pieces.emplace_back(narrow > 0 ? narrow + 1 : 0, y, TEMPLATE_WIDEST - narrow, pieceHeight);
    }
    // DrawFromTemplate searches by width with lower_bound, which needs this order.
    std::ranges::sort(pieces, {}, &Rect::Width);
    return pieces;
}

}  // namespace

BalloonBody::BalloonBody(const Seb* seb) : seb_(seb) {
    if (!seb) return;
    leftWidth = seb->GetBoundingRect(TOP_LEFT).Width;
    topHeight = seb->GetBoundingRect(TOP_LEFT).Height;
    rightWidth = seb->GetBoundingRect(TOP_RIGHT).Width;
    bottomHeight = seb->GetBoundingRect(BOTTOM_LEFT).Height;
}

void BalloonBody::DrawParts(Graphics& g, float left, float top, int width, int height) const {
    if (!seb_) return;
    // Held at 0 for a body narrower than its two corners, which then overlap.
    const int innerWidth = std::max(width - leftWidth - rightWidth, 0);
    const int innerHeight = std::max(height - topHeight - bottomHeight, 0);
    const float middle = left + leftWidth;
    const float right = left + width - rightWidth;
    const auto drawEdgeRow = [&](Part first, float y) {
        seb_->Draw(g, left, y, first);
        Balloon::DrawRepeat(g, middle, y, innerWidth, Seb::OWN_SIZE, *seb_, first + 1);
        seb_->Draw(g, right, y, first + 2);
    };
    drawEdgeRow(TOP_LEFT, top);
    Balloon::DrawRepeat(g, left, top + topHeight, Seb::OWN_SIZE, innerHeight, *seb_, LEFT);
    Balloon::DrawRepeat(g, middle, top + topHeight, innerWidth, innerHeight, *seb_, CENTER);
    Balloon::DrawRepeat(g, right, top + topHeight, Seb::OWN_SIZE, innerHeight, *seb_, RIGHT);
    drawEdgeRow(BOTTOM_LEFT, top + height - bottomHeight);
}

void BalloonBody::DrawTail(Graphics& g, float left, float top, int width, int height, float tailX) const {
    if (!seb_) return;
    const float x = tailX - TAIL_HALF_WIDTH;
    // Leaves the tail out when it would run into a corner. With left at -26 and tailX 0, x is -5
    // and passes -22; with left at -7 the limit is -3 and no tail is drawn.
    if (x < left + TAIL_CORNER_CLEARANCE) return;
    if (x + seb_->GetBoundingRect(TAIL).Width > left + width - TAIL_CORNER_CLEARANCE) return;
    // Reaches 4 into the body to cover its lower edge, so it has to be drawn after the body.
    seb_->Draw(g, x, top + height - TAIL_OVERLAP, TAIL);
}

bool BalloonBody::DrawFromTemplate(Graphics& g, float left, float top, int width, int height) const {
    const Template& made = sharedTemplate;
    if (!Balloon::HasTemplate() || made.seb != seb_ || made.height != height) return false;
    // Finds the narrowest piece that is wide enough: 47 is squeezed from 50. Up to 24 only an
    // exact width will do, so 20 is served but 22 is not, and nothing serves more than 110.
    const auto piece = std::ranges::lower_bound(made.pieces, width, {}, &Rect::Width);
    if (piece == made.pieces.end() || (width <= WIDEST_EXACT_ONLY && piece->Width != width)) return false;
    g.DrawScaledImage(made.image, left, top, width, piece->Height, piece->X, piece->Y, piece->Width, piece->Height);
    return true;
}

bool Balloon::HasTemplate() {
    return sharedTemplate.image && !sharedTemplate.image->IsDisposed();
}

void Balloon::MakeTemplate() {
    if (sharedTemplate.image) sharedTemplate.image->Dispose();
    // Cleared first, so that without a resource no stale template stays in use.
    sharedTemplate = {};
    if (!Veltolib::resource) return;

    Template made;
    made.seb = Veltolib::Balloon();
    const BalloonBody body(made.seb.Get());
    // Corners only, with no rows between: the height of a balloon with a font of up to 9 and no
    // extra space above or below.
    made.height = body.topHeight + body.bottomHeight;
    const int pieceHeight = made.height + BalloonBody::TAIL_DROP;
    made.pieces = LayOutTemplate(pieceHeight);
    made.image = Image::CreateImage(Image::GetPowerOf2Value(TEMPLATE_WIDEST + 1),
                                    Image::GetPowerOf2Value((pieceHeight + 1) * TEMPLATE_ROWS), Image::Format::ARGB32,
                                    Image::Filter::Point);
    made.image->SetName("Balloon");
    Offscreen::Render(made.image, [&](Graphics& g, Offscreen&) {
        // Passes the body height, not the piece height, as the tail fills the rest.
        for (const Rect& piece : made.pieces) DrawTemplate(g, piece.X, piece.Y, piece.Width, made.height);
        return true;
    });
    sharedTemplate = made;
}

void Balloon::DrawTemplate(Graphics& g, int x, int y, int width, int height) {
    const BalloonBody body(Veltolib::Balloon().Get());
    body.DrawParts(g, x, y, width, height);
    // The piece 10 wide gets no tail: 5 - 5 = 0 is inside the corner clearance of 4.
    body.DrawTail(g, x, y, width, height, x + width / 2);
}

// Fills the area with copies of one sprite instead of stretching it; w and h are the part of the
// sprite that each tile shows.
void Balloon::DrawRepeat(Graphics& g, float x, float y, int width, int height, const brix::Seb& seb, int frame) {
    const Sprite sp = seb.RequireSprite(frame, 0);
    const Ref<Image> image = seb.GetImage(sp.TexId());
    ForEachTile(width, height, sp,
                [&](int dx, int dy, int w, int h) { g.DrawImage(image, x + dx, y + dy, sp.U(), sp.V(), w, h); });
}

}  // namespace brix
