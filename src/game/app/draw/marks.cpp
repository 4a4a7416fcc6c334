/*
 * Draws small signs at a place the caller gives, fetching their pictures from the resource
 * packages held by `AppData`. Nothing is remembered between calls: blinking and looping signs work
 * out their picture from a frame counter passed in, so the caller must advance it. The wider signs
 * first work out their width, shift left by it according to the anchor, then draw from left to
 * right. The one-line buttons also register a touch area as they are drawn, with margins built by
 * the touch helpers here. Several headings switch between a picture and written text by language.
 */
#include "game/app/draw/marks.h"

#include <algorithm>
#include <cstdlib>

#include "framework/forms/touch_option.h"
#include "framework/graphics/graphics.h"
#include "framework/media/image.h"
#include "framework/media/resource_manager.h"
#include "game/app/app_data.h"
#include "game/app/clamp.h"
#include "game/app/draw/loop_picture.h"
#include "game/app/draw/number_drawing.h"
#include "game/app/draw/speech_balloons.h"
#include "game/app/draw/sprite_drawing.h"
#include "game/app/draw/text_util.h"
#include "game/app/draw/text_widgets.h"
#include "game/app/draw/value_drawing.h"
#include "game/app/form_text.h"
#include "game/app/game_surface.h"
#include "game/app/my_config.h"
#include "game/app/translate.h"
#include "ids/common.h"
#include "ids/plazmora.h"

namespace brix::game {
namespace {

constexpr int kLeft = Graphics::ANCHOR_LEFT;
constexpr int kCentre = Graphics::ANCHOR_CENTER;
constexpr int kRight = Graphics::ANCHOR_RIGHT;
// The arrow that follows a new mark pointing beyond a list's edge.
constexpr int kArrowWidth = NEW_MARK_BEYOND_WIDTH - NEW_MARK_WIDTH - NEW_MARK_ARROW_GAP;
// The width above comes to 31 - 18 - 4 = 9, so the arrow is 9 wide and 5 high, and its tip falls
// at 4.5 columns.
constexpr int kArrowHeight = 5;

Ref<Image> GetCommonImage(int image) {
    return AppData::GetInstance().resCom_->GetImage(image);
}

// `still` pins the hand to frame 0, the frame that `GetHandLeftShown` measures for a still hand.
// Otherwise no frame is passed and the animation chooses its own.
void DrawHand(Graphics& g, int x, int y, int seb, bool still) {
    const Ref<Seb>& hand = AppData::GetInstance().resCom_->GetSeb(seb);
    if (still) {
        hand->Draw(g, x, y, 0);
    } else {
        hand->Draw(g, x, y);
    }
}

// The sign comes from one fixed set, so it keeps its look whatever digit set the caller chose for
// the number beside it.
void DrawSign(Graphics& g, int x, int y, DigitFrame sign) {
    DrawCommonSeb(g, x, y, RESCOM_SEB_NUMBER05, RESCOM_IMG_NUMBER05, sign);
}

}  // namespace

void Draw_btmCursor(Graphics& g, int dx, int dy, int frame) {
    // A cycle of 25 frames: shown for 0 to 14, hidden for 15 to 24. Frame 40 leaves 15, so the
    // mark is hidden.
    if (frame % 25 < 15) DrawCommonSeb(g, dx, dy, RESCOM_SEB_ARROW01, RESCOM_IMG_ARROW01, 0);
}

void Draw_btmCursor(Graphics& g, int frame) {
    Draw_btmCursor(g, 212, 204, frame);
}

void Draw_btmCursor2(Graphics& g, int frame) {
    Draw_btmCursor(g, 204, 204, frame);
}

void DrawHandRight(Graphics& g, int x, int y, bool still) {
    DrawHand(g, x, y, RESCOM_SEB_FINGER_R, still);
}

void DrawHandLeft(Graphics& g, int x, int y, bool still) {
    DrawHand(g, x, y, RESCOM_SEB_FINGER_L, still);
}

Rect GetHandRightArea(int x, int y) {
    return GetBRectSeb(AppData::GetInstance().resCom_->GetSeb(RESCOM_SEB_FINGER_R), x, y, 0);
}

Rect GetHandLeftShown(int x, int y, bool still) {
    const Ref<Seb>& hand = AppData::GetInstance().resCom_->GetSeb(RESCOM_SEB_FINGER_L);
    Rect shown = hand->GetInkRect(0);
    // A still hand skips the loop and keeps the ink of frame 0. A bobbing one grows the rectangle
    // frame by frame until it holds them all.
    for (int frame = 1; !still && frame < hand->GetMaxFrame(); ++frame) {
        const Rect ink = hand->GetInkRect(frame);
        const int right = std::max(shown.Right(), ink.Right());
        const int bottom = std::max(shown.Bottom(), ink.Bottom());
        // The right and bottom edges were read above because this line overwrites `shown` with an
        // empty size. Setting them afterwards restores the size: ink over columns 2 to 10 joined
        // with -1 to 7 gives -1 to 10.
        shown = Rect(std::min(shown.X, ink.X), std::min(shown.Y, ink.Y), 0, 0);
        shown.SetRight(right);
        shown.SetBottom(bottom);
    }
    return {x + shown.X, y + shown.Y, shown.Width, shown.Height};
}

void Draw_btmMsg_touch(Graphics& g, const String& str, int dx, int dy, bool flgSelect, bool flgCursor,
                       int touchSelectIndex, int color, const Ref<TouchOption>& tp) {
    constexpr int kHeight = 16;
    // Eight units of plate on either side of the text. Text 40 wide at dx 100 gives a width of 56
    // and a left edge of 72.
    const int width = Get_strLen_pic(g, str, kWindowFontSize) + 16;
    const int left = dx - width / 2;
    if (flgSelect) g.FillRect(left, dy, width, kHeight, SC_WINDOW_SELECT);
    // The touch is registered whether or not the button is selected. The index shares one integer
    // with `VALUE_SELECT`, so it must stay clear of that flag's bits. Without a `tp` the button
    // takes the reach of a lone one.
    AddGameTouch(g, ID_DLGSEL, left, dy, width, kHeight, VALUE_SELECT | touchSelectIndex, tp ? tp : FootButtonTouch());
    g.DrawString2(str, dx, dy + 2, kCentre, color);
    if (flgCursor) DrawHandRight(g, left - 4, dy + 9);
}

void Draw_btmMsg_touch(Graphics& g, const String& str, int dx, int dy, int touchSelectIndex) {
    Draw_btmMsg_touch(g, str, dx, dy, true, true, touchSelectIndex);
}

Ref<TouchOption> FootButtonTouch(int flags) {
    constexpr int kFrameReach = 1;
    // The margins run left, right, top, bottom, so the small reach in third place is the one above
    // the plate.
    return TouchOption::Create(flags)->Margin(kLoneButtonReach, kLoneButtonReach, kFrameReach, kLoneButtonReach);
}

Ref<TouchOption> PairedButtonTouch(PairSide side, int outerReach, int flags, int gap) {
    constexpr int kFrameReach = 1;
    // With the usual gap of 8, each neighbour takes 1 unit and 6 stay between them. At a gap of 2
    // the two reaches would meet, so both drop to 0.
    const int towards = gap > 2 * kFrameReach ? kFrameReach : 0;
    // A `MIDDLE` button matches neither test and gets the small reach on both sides, so
    // `outerReach` has no effect on it.
    const int left = side == PairSide::LEFT ? outerReach : towards;
    const int right = side == PairSide::RIGHT ? outerReach : towards;
    return TouchOption::Create(flags)->Margin(left, right, kFrameReach, kFrameReach);
}

PairSide SideInRow(int index, int count) {
    // Index 0 is tested first, so a row of one would answer `LEFT` and get the outer reach on that
    // side alone. For three buttons the answers are `LEFT`, `MIDDLE`, `RIGHT`.
    if (index == 0) return PairSide::LEFT;
    return index == count - 1 ? PairSide::RIGHT : PairSide::MIDDLE;
}

// Two pictures of 6 frames each: counts 0 to 5 show the first, 6 to 11 the second, and 12 starts
// again. `cnt` must not be negative, as -6 would give picture -1.
void Draw_newMark(Graphics& g, int ox, int oy, int cnt) {
    DrawSeb(g, ox, oy, AppData::GetInstance().resPlazMora_, RESPLAZMORA_SEB_WND_NEW, RESPLAZMORA_IMG_WND_NEW,
            LoopPicture(cnt, 2, 6));
}

void Draw_newMarkBeyond(Graphics& g, int ox, int oy, bool up, int cnt) {
    Draw_newMark(g, ox, oy, cnt);
    const int x = ox + NEW_MARK_WIDTH + NEW_MARK_ARROW_GAP;
    // Centres the 5 rows of the arrow in the 9 of the mark, 2 rows down. With `oy` 100, an arrow
    // up has its tip at 102 and its base at 107; an arrow down swaps the two.
    const int top = oy + (NEW_MARK_HEIGHT - kArrowHeight) / 2;
    const int tipY = up ? top : top + kArrowHeight;
    const int baseY = up ? top + kArrowHeight : top;
    // Outlined like the mark, so that it reads over the floor too.
    const int out = up ? 1 : -1;
    // The dark triangle must come first, since the orange one covers its middle and leaves the
    // rim. It reaches 2 columns further on each side, 1 row beyond the base and 2 beyond the tip.
    // Its left edge is at `ox` + 20, which leaves 2 columns clear after the mark.
    g.FillTriangle(x - 2, baseY + out, x + kArrowWidth + 2, baseY + out, x + kArrowWidth / 2.0F, tipY - 2 * out,
                   Color(25, 25, 51));
    g.FillTriangle(x, baseY, x + kArrowWidth, baseY, x + kArrowWidth / 2.0F, tipY, Color(255, 158, 61));
}

void Draw_newArrowBeyond(Graphics& g, int ox, int oy, bool up, bool onHighlight) {
    constexpr int kInkFrames = 2;
    // The frames run up, down, then the same pair in ink, so a down arrow on a highlight is 1 + 2
    // = 3.
    DrawSeb(g, ox, oy, AppData::GetInstance().resPlazMora_, RESPLAZMORA_SEB_WND_NEW_ARROW,
            RESPLAZMORA_IMG_WND_NEW_ARROW, (up ? 0 : 1) + (onHighlight ? kInkFrames : 0));
}

void Draw_gSetUpStar(Graphics& g, int ox, int oy, int starNum, int anchor) {
    const Ref<Image> star = GetCommonImage(RESCOM_IMG_WND_GSET_STAR);
    // The whole row is anchored, not the first star: three stars anchored right start three star
    // widths before `ox`. A count of 0 draws nothing.
    const int left = ox - AnchorShift(starNum * star->GetWidth(), anchor);
    for (int i = 0; i < starNum; ++i) g.DrawImage(star, left + i * star->GetWidth(), oy);
}

void Draw_heart(Graphics& g, int x, int y, int heart_param, bool green) {
    constexpr int kMaxPoints = 10;
    constexpr int kWidth = 9;
    constexpr int kHeight = 8;
    constexpr int kHalf = 4;
    // The picture holds hearts side by side, 9 columns each: the plain one, the green one, then
    // the empty one at 18.
    constexpr int kEmptyHeartX = 2 * kWidth;
    const Ref<Image> hearts = GetCommonImage(RESCOM_IMG_HEART);
    const int sourceX = green ? kWidth : 0;
    int points = Min(heart_param, kMaxPoints);
    // `x` moves on with each full heart, so it ends where a half heart belongs. Five points draw
    // two full hearts and leave one point, 20 columns further on.
    for (; points >= 2; points -= 2, x += kWidth + 1) g.DrawImage(hearts, x, y, sourceX, 0, kWidth, kHeight);
    // The odd point is pieced together from the left 4 columns of a full heart and the remaining 5
    // of the empty one. Missing points beyond that draw no empty hearts.
    if (points == 1) {
        g.DrawImage(hearts, x, y, sourceX, 0, kHalf, kHeight);
        g.DrawImage(hearts, x + kHalf, y, kEmptyHeartX + kHalf, 0, kWidth - kHalf, kHeight);
    }
}

void Draw_up(Graphics& g, int dx, int dy, int cnt, int padding) {
    // The sign of `cnt` picks the frame and its size the number of arrows, so 0 draws none.
    for (int i = 0; i < std::abs(cnt); ++i) {
        DrawSign(g, dx + i * (kFixedDigitWidth + padding), dy, cnt > 0 ? DIGIT_PLUS : DIGIT_MINUS);
    }
}

void Draw_upParam(Graphics& g, int seb, int dx, int dy, int cnt, int anchor) {
    constexpr int kSignWidth = 10;
    // The anchor is compared whole, so one combined with a vertical flag draws nothing.
    if (anchor != kLeft && anchor != kCentre && anchor != kRight) return;
    // The sign has 10 columns and each digit 8: -25 takes 2 * 8 + 10 = 26. Zero counts as one
    // digit and is drawn with the plus.
    const int width = GetFig(std::abs(cnt)) * kFixedDigitWidth + kSignWidth;
    const int left = dx - AnchorShift(width, anchor);
    // A loss replaces the caller's digit set, so that its digits match the minus, which is drawn
    // from the same set.
    const int set = cnt < 0 ? RESCOM_SEB_NUMBER12 : seb;
    if (anchor == kRight) {
        DrawNumImage(g, set, std::abs(cnt), dx, dy, 0, kRight);
    } else {
        DrawNumImage(g, set, std::abs(cnt), left + kSignWidth, dy);
    }
    if (cnt < 0) {
        // Anchored right, the minus moves 7 columns towards the digits, which end at `dx`; in the
        // other cases it stays at the left edge.
        DrawCommonSeb(g, anchor == kRight ? left + 7 : left, dy, RESCOM_SEB_NUMBER12, RESCOM_IMG_NUMBER12, DIGIT_MINUS);
    } else {
        DrawSign(g, left, dy, DIGIT_PLUS);
    }
}

void Draw_multiParam(Graphics& g, int seb, int dx, int dy, int cnt, int anchor) {
    constexpr int kSignWidth = 13;
    if (anchor != kLeft && anchor != kCentre && anchor != kRight) return;
    // Commas are left out of the width because they are drawn with no padding and take no room:
    // 1200 needs 4 * 8 + 13 = 45. `cnt` should not be negative, as `GetFig` counts one digit for
    // any such value.
    const int left = dx - AnchorShift(GetFig(cnt) * kFixedDigitWidth + kSignWidth, anchor);
    DrawSign(g, left, dy, DIGIT_TIMES);
    DrawNumImageComma(g, seb, cnt, left + kSignWidth, dy, 0, 0, kLeft);
}

void Draw_img_btmBarStr(Graphics& g, int ox, int oy, int imgId) {
    // Just the medals label is halved for Chinese. An id other than the two labels draws nothing.
    if (imgId == RESCOM_IMG_BTMBARSTR02 && FormText::Zh()) {
        DrawImage_halfSize(g, ox, oy, GetCommonImage(imgId));
    } else if (imgId == RESCOM_IMG_BTMBARSTR01 || imgId == RESCOM_IMG_BTMBARSTR02) {
        DrawCommonImage(g, ox, oy, imgId);
    }
}

void Draw_img_rtStr02(Graphics& g, int ox, int oy) {
    const Ref<Image> label = GetCommonImage(RESCOM_IMG_RT_STR02);
    if (FormText::Korea()) {
        // The Korean picture is twice the size of its place, so its 40 by 20 pixels are scaled
        // into 20 by 10.
        g.DrawScaledImage(label, ox, oy, 20, 10, 0, 0, 40, 20);
    } else {
        g.DrawImage(label, En() ? ox - 3 : ox, oy);
    }
}

void DrawSettingHeading(Graphics& g, int ox, int oy) {
    if (!En()) return Draw_img_rtStr02(g, ox, oy);
    // The shift of 3 to the left is the one `Draw_img_rtStr02` gives the English picture, so the
    // written word starts in the same column.
    DrawLabel(g, "設定値", ox - 3, oy - 1);
}

void DrawIncomeHeading(Graphics& g, int ox, int oy, bool medals, int room, int fontSize) {
    // `room` and `fontSize` count for the English text alone; the pictures keep their own size.
    if (!En()) return Draw_img_btmBarStr(g, ox, oy, medals ? RESCOM_IMG_BTMBARSTR02 : RESCOM_IMG_BTMBARSTR01);
    DrawFittedString(g, LT(medals ? "枚数" : "年間利益"), ox, oy - 1, room, SC_WINDOW_BLACK, Graphics::ANCHOR_LEFT,
                     fontSize);
}

void Draw_storePopularStr(Graphics& g, int x, int y, int anchor) {
    constexpr int kWidth = 25;
    constexpr int kHeight = 14;
    // The flags are tested one by one, so a horizontal and a vertical anchor can be combined.
    // Centre with middle moves the label 12 left and 7 up, and the drawing below lifts it 2 more.
    if (anchor & kRight) x -= kWidth;
    if (anchor & kCentre) x -= kWidth / 2;
    if (anchor & Graphics::ANCHOR_BOTTOM) y -= kHeight / 2;
    if (anchor & Graphics::ANCHOR_MIDDLE) y -= kHeight / 2;
    const Ref<Image> label = AppData::GetInstance().resPlazMora_->GetImage(RESPLAZMORA_IMG_BTMBAR_POPULAR01);
    g.DrawImage(label, x, y - 2, 0, 0, kWidth, kHeight);
}

void DrawAutoStockTag(Graphics& g, int x, int y, bool on) {
    // Simplified Chinese gets written words, red for on and blue for off, unless the debug switch
    // brings the picture back. Both forms start at the same offset from the icon.
    if (FormText::Zh_CN() && !MyConfig::DEBUG_NOTUSE_OLD_TRANSLATE_CH) {
        DrawStringBold_colorAndFontSize(g, on ? "开启" : "关闭", x - 1, y - 4,
                                        on ? Color(250, 2, 2) : Color(2, 143, 250), SC_WINDOW_WHITE, 6, kLeft);
    } else {
        DrawCommonSeb(g, x - 1, y - 4, RESCOM_SEB_WND_ITEMAUTOSTOCK, RESCOM_IMG_WND_ITEMAUTOSTOCK, on ? 0 : 1);
    }
}

}  // namespace brix::game
