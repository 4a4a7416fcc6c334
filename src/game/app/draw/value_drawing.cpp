/*
 * Draws numbers in picture digits together with a sign, unit, word or icon. The anchored forms
 * mostly follow one scheme: add up the columns that the parts take, move x back by the anchor's
 * share of that sum, and then place the parts from x, which is now the left edge. The forms
 * without an anchor end at x and count leftwards from it. The sum and the places of the parts are
 * separate calculations, so a changed gap or mark has to be changed in both, or the group no
 * longer lines up with its anchor.
 */
#include "game/app/draw/value_drawing.h"

#include <cstdlib>

#include "framework/graphics/graphics.h"
#include "framework/media/media_diagnostics.h"
#include "framework/media/resource_manager.h"
#include "game/app/app_data.h"
#include "game/app/draw/icons.h"
#include "game/app/draw/sprite_drawing.h"
#include "game/app/draw/text_util.h"
#include "ids/common.h"
#include "ids/plazmora.h"

namespace brix::game {
namespace {

// The frames of the sign set.
enum Sign { SIGN_PERCENT = 0, SIGN_COUNT3 = 1, SIGN_COUNT = 2, SIGN_SLASH = 3, SIGN_SLASH_BOLD = 5 };

// Columns kept for an icon in front of its number, whatever the width of its picture.
constexpr int kIconWidth = 16;
constexpr int kHeartIcon = 0;
constexpr int kTicketIcon = 2;

const Ref<Seb>& CommonSeb(int index) {
    return AppData::GetInstance().resCom_->GetSeb(index);
}

// The digits alone: 250 in a set of 8 columns takes 3 * 8 = 24. Marks and gaps are not in it, and
// a caller adds them itself.
int DigitsWidth(std::int64_t value, int set) {
    return GetFig(value) * GetDigitWidth(set);
}

// The two zeros are padding and comma room, so the digits keep the plain step that DigitsWidth
// counts by.
void DigitsFrom(Graphics& g, int x, int y, std::int64_t value, int set) {
    DrawNumImageComma(g, set, value, x, y, 0, 0, Graphics::ANCHOR_LEFT);
}

void DigitsTo(Graphics& g, int x, int y, std::int64_t value, int set) {
    DrawNumImageComma(g, set, value, x, y, 0, 0, Graphics::ANCHOR_RIGHT);
}

void DrawSign(Graphics& g, int x, int y, Sign sign) {
    DrawCommonFrame(g, x, y, RESCOM_SEB_MENURT01, sign);
}

void DrawWord(Graphics& g, int x, int y, int image) {
    g.DrawImage(AppData::GetInstance().resPlazMora_->GetImage(image), x, y);
}

// The sign is picked by the caller and not read from the value: 500 handed to Draw_minusMoney is
// drawn with a minus.
int DrawSignedMoney(Graphics& g, int x, int y, std::int64_t value, int set, int anchor, DigitFrame sign,
                    int commaRoom = 0) {
    // The sign takes one figure's step before the sum, laid out as Draw_money lays it, commas and mark.
    const int width = kFixedDigitWidth + MoneyWidth(value, commaRoom);
    x -= AnchorShift(width, anchor);
    // The sum is set from the right end and the sign from the left. They meet without a gap or an
    // overlap only while `width` is counted with the same commaRoom that is passed on here.
    Draw_money(g, x + width, y, value, set, GraphicsConstants::ANCHOR_RIGHT, 0, commaRoom);
    DrawCommonFrame(g, x, y, set, sign);
    return width;
}

void DrawIconAndCount(Graphics& g, int x, int y, std::int64_t value, int set, int anchor, IconMode mode, int icon) {
    // With digits of 8 columns, 25 takes 16 + 16 = 32, and the digits start where the icon's 16
    // columns end.
    x -= AnchorShift(kIconWidth + DigitsWidth(value, set), anchor);
    Draw_icon(g, x, y - 3, mode, icon);
    DrawNumImage(g, set, value, x + kIconWidth, y);
}

void DrawSignRow(Graphics& g, int x, int y, int num, int set, int anchor, DigitFrame sign) {
    // The step is the width of the sign's own sprite in this set, so the signs stand edge to edge:
    // at a width of 7, three of them start at 0, 7 and 14 and take 21. A `num` of 0 draws nothing.
    const int step = CommonSeb(set)->GetSprite(sign, 0).W();
    x -= AnchorShift(num * step, anchor);
    for (int i = 0; i < num; ++i) DrawCommonFrame(g, x + i * step, y, set, sign);
}

// The set that lends its people mark to one that has none.
int UnitSetOf(int set) {
    switch (set) {
        case RESCOM_SEB_NUMBER24: return RESCOM_SEB_NUMBER08;
        case RESCOM_SEB_NUMBER_LARGE:
        case RESCOM_SEB_NUMBER_SMALL_PLAIN: return RESCOM_SEB_NUMBER05;
        case RESCOM_SEB_NUMBER_SMALL_RED: return RESCOM_SEB_NUMBER12;
        // A set that is not listed is taken to have the mark itself, so a new set without one
        // needs a case here.
        default: return set;
    }
}

}  // namespace

void Draw_money(Graphics& g, int x, int y, std::int64_t value, int set, int anchor, int padding, int commaRoom) {
    DrawNumImageComma_mark(g, set, value, x, y, padding, commaRoom, anchor);
}

int Draw_plusMoney(Graphics& g, int x, int y, std::int64_t value, int set, int anchor, int commaRoom) {
    return DrawSignedMoney(g, x, y, value, set, anchor, DIGIT_PLUS, commaRoom);
}

void Draw_minusMoney(Graphics& g, int x, int y, std::int64_t value, int set, int anchor, int commaRoom) {
    DrawSignedMoney(g, x, y, value, set, anchor, DIGIT_MINUS, commaRoom);
}

void Draw_parsent(Graphics& g, int x, int y, std::int64_t value, int set, int anchor) {
    // The percent sign's place is counted in steps of kFixedDigitWidth, whatever the set, and nine
    // more columns are kept for the sign itself.
    const int digits = GetFig(value) * kFixedDigitWidth;
    x -= AnchorShift(digits + 9, anchor);
    DigitsFrom(g, x, y, value, set);
    DrawSign(g, x + digits, y, SIGN_PERCENT);
}

void Draw_count(Graphics& g, int x, int y, std::int64_t value, int set) {
    // The last ten columns before x belong to the mark: for an x of 100 the digits end at 90,
    // where the mark starts. A longer number grows to the left and leaves the mark in place.
    DigitsTo(g, x - 10, y, value, set);
    DrawSign(g, x - 10, y, SIGN_COUNT);
}

void Draw_count2(Graphics& g, int x, int y, std::int64_t value, int set) {
    DigitsTo(g, x - 9, y, value, set);
    // This mark is a frame of the digit set itself and not of the sign set, so it changes with
    // `set`, which has to contain it.
    DrawCommonFrame(g, x - 9, y, set, DIGIT_ROUNDS);
}

void Draw_count3(Graphics& g, int x, int y, std::int64_t value, int set) {
    DigitsTo(g, x - 10, y, value, set);
    DrawSign(g, x - 10, y, SIGN_COUNT3);
}

void Draw_count4(Graphics& g, int x, int y, std::int64_t value, int set) {
    DigitsTo(g, x - 10, y, value, set);
    DrawCommonFrame(g, x - 10, y + 1, set, DIGIT_PEOPLE);
}

void Draw_count5(Graphics& g, int x, int y, std::int64_t value, int set, int anchor) {
    // The room is counted from the characters of the value's text. The 11 columns after them hold
    // a gap of one and the unit.
    x -= ExactAnchorShift(Concat(value).Length() * kFixedDigitWidth + 11, anchor);
    // x becomes the place after the last digit, as DrawGroupedDigits answers it, so the unit
    // follows the digits as they were really drawn.
    x = DrawGroupedDigits(g, set, value, x, y, kFixedDigitWidth);
    DrawCommonFrame(g, x + 1, y, set, DIGIT_UNIT);
}

void Draw_count_objNum(Graphics& g, int x, int y, std::int64_t value, int set, int anchor) {
    const int digits = GetFig(value) * kFixedDigitWidth;
    x -= ExactAnchorShift(digits + 11, anchor);
    DigitsFrom(g, x, y, value, set);
    DrawCommonFrame(g, x + digits, y, set, DIGIT_PIECES);
}

void Draw_div(Graphics& g, int x, int y, std::int64_t value1, std::int64_t value2, int set) {
    // Ten columns for each figure of value2 and ten for the slash: 3 / 12 ending at 100 puts the
    // slash at 100 - 10 * 3 = 70, with the 12 ending at 100 and the 3 ending at 70.
    const int slashX = x - 10 * (GetFig(value2) + 1);
    DigitsTo(g, x, y, value2, set);
    DrawSign(g, slashX, y, SIGN_SLASH);
    DigitsTo(g, slashX, y, value1, set);
}

void Draw_divValue(Graphics& g, int x, int y, std::int64_t value1, std::int64_t value2, int set, int anchor,
                   int space) {
    constexpr int kFontDigitWidth = 6;
    const int width = DigitsWidth(value1, set) + DigitsWidth(value2, set) + 2 * space + kFixedDigitWidth;
    // The first number is measured as text in the current font of `g` and scaled from a font digit
    // of 6 columns to one of the set, so the slash's place depends on the font that the caller has
    // set. A text 12 wide in a set of 8 gives 12 * 8 / 6 = 16. Multiplying before dividing keeps
    // the fraction until the end.
    const int firstWidth = g.StringWidth(Concat(value1)) * GetDigitWidth(set) / kFontDigitWidth;
    x -= AnchorShift(width, anchor);
    DigitsFrom(g, x, y, value1, set);
    DrawCommonSeb(g, x + firstWidth + space - 1, y, RESCOM_SEB_MENURT01, RESCOM_IMG_MENURT01,
                  set == RESCOM_SEB_NUMBER05 ? SIGN_SLASH : SIGN_SLASH_BOLD);
    // Set from the right end, so the measured width of the first number moves only the slash and
    // not this number.
    DigitsTo(g, x + width, y, value2, set);
}

void Draw_multiValue(Graphics& g, int x, int y, std::int64_t value, int set, int anchor, int padding, int frame) {
    // The frame is given the room of one digit. It starts at the left edge and the digits end at
    // the right one, which leaves `padding` between them.
    const int width = GetDigitWidth(set) + padding + DigitsWidth(value, set);
    x -= AnchorShift(width, anchor);
    DrawCommonFrame(g, x, y + 1, set, frame);
    DigitsTo(g, x + width, y, value, set);
}

void Draw_scoreValue(Graphics& g, int x, int y, std::int64_t value, int set, int anchor, int frame) {
    // One column parts the digits from the frame, which is again given the room of one digit.
    const int unitX = DigitsWidth(value, set) + 1;
    x -= AnchorShift(unitX + GetDigitWidth(set), anchor);
    DigitsFrom(g, x, y, value, set);
    DrawCommonFrame(g, x + unitX, y, set, frame);
}

void Draw_orderValue(Graphics& g, int x, int y, std::int64_t value, int set, int anchor, int orderPadding) {
    constexpr int kWordWidth = 11;
    const int digits = DigitsWidth(value, set);
    x -= AnchorShift(digits + orderPadding + kWordWidth, anchor);
    // English puts the word before the figures, other languages after them. The width is the same
    // either way: with digits of 16 and a padding of 2 it is 29, and the digits start at 13 in
    // English, while elsewhere the word starts at 18.
    const bool wordFirst = En();
    DigitsFrom(g, wordFirst ? x + kWordWidth + orderPadding : x, y, value, set);
    // The word's white outline is the room between it and the digits.
    const MediaDiagnostics::FixedPlaceScope fixed;
    DrawWord(g, wordFirst ? x : x + digits + orderPadding, y - 1, RESPLAZMORA_IMG_COMMON_STR00);
}

int Get_ptValueWidth(std::int64_t value, int set, int ptPadding) {
    return DigitsWidth(value, set) + ptPadding + 9;
}

void Draw_ptValue(Graphics& g, int x, int y, std::int64_t value, int set, int anchor, int ptPadding) {
    // The word is placed by this sum and the anchor by Get_ptValueWidth, so the padding has to
    // count alike in both.
    const int wordX = DigitsWidth(value, set) + ptPadding;
    x -= AnchorShift(Get_ptValueWidth(value, set, ptPadding), anchor);
    DigitsFrom(g, x, y, value, set);
    DrawWord(g, x + wordX, y + 1, set == RESCOM_SEB_NUMBER08 ? RESPLAZMORA_IMG_WINOBJ_PT01 : RESPLAZMORA_IMG_WINOBJ_PT);
}

int Get_medalValueWidth(std::int64_t value, int set) {
    // The medal takes 12 columns, and a negative value ten more for its minus: in a set of 8, 35
    // is 16 + 12 = 28 wide and -35 is 16 + 22 = 38. The figures are counted without the sign,
    // hence the absolute value.
    return DigitsWidth(std::abs(value), set) + (value < 0 ? 22 : 12);
}

void Draw_medalValue(Graphics& g, int x, int y, std::int64_t value, int set, int anchor) {
    const int width = Get_medalValueWidth(value, set);
    x -= AnchorShift(width, anchor);
    if (value < 0) {
        // Draw_minusValue adds the sign itself, so it is handed the positive amount.
        Draw_minusValue(g, x + width, y, -value, set, Graphics::ANCHOR_RIGHT);
    } else {
        DigitsTo(g, x + width, y, value, set);
    }
    DrawCommonImage(g, x, y, RESCOM_IMG_MEDAL);
}

// The people word is set in ten columns, the room that a count of friends gives it, not in a digit's eight: in eight,
// a count set to end at a point ran two columns past it ("9人" past the people graph's right edge).
void Draw_humanNum(Graphics& g, int x, int y, std::int64_t value, int set, int anchor, int padding) {
    constexpr int kPeopleWordWidth = 10;
    const int digits = DigitsWidth(value, set);
    // Only Japanese has the word, so elsewhere the digits alone are aligned and `padding` has no
    // effect. In a set of 8, a 9 with no padding is aligned by 8 + 10 = 18 in Japanese and by 8 in
    // other languages.
    x -= AnchorShift(Jp() ? digits + padding + kPeopleWordWidth : digits, anchor);
    DigitsFrom(g, x, set == RESCOM_SEB_NUMBER_LARGE ? y - 2 : y, value, set);
    if (Jp()) DrawCommonFrame(g, x + digits + padding, y + 1, UnitSetOf(set), DIGIT_PEOPLE);
}

void Draw_heartPlusNum_heart01(Graphics& g, int x, int y, std::int64_t value, int set, int anchor, int heartIndex,
                               int heartPadding, int plusFrame) {
    // The icon, the gap, one digit's room for the plus, and the digits: in a set of 8 with a
    // padding of 2, 25 takes 16 + 2 + 8 + 16 = 42.
    const int width = kIconWidth + heartPadding + GetDigitWidth(set) + DigitsWidth(value, set);
    x -= AnchorShift(width, anchor);
    Draw_icon(g, x, y - 4, ICON_HEART, heartIndex);
    Draw_plusValue(g, x + width, y, value, set, Graphics::ANCHOR_RIGHT, plusFrame);
}

void Draw_heartNum(Graphics& g, int x, int y, std::int64_t value, int set, int anchor) {
    DrawIconAndCount(g, x, y, value, set, anchor, ICON_STATUS, kHeartIcon);
}

void Draw_heartNumMini(Graphics& g, int x, int y, std::int64_t value, int anchor) {
    constexpr int kHeartSize = 8;
    // The digits start in the heart's last column, 7 after its left edge, so the width counts 7
    // for it as well.
    x -= AnchorShift(kHeartSize - 1 + DigitsWidth(value, RESCOM_SEB_NUMBER32), anchor);
    DrawSebScale(g, x, y, CommonSeb(RESCOM_SEB_ICON_STATUS), kHeartIcon, kHeartSize, kHeartSize);
    DrawNumImage(g, RESCOM_SEB_NUMBER32, value, x + kHeartSize - 1, y);
}

void Draw_ticketNum(Graphics& g, int x, int y, std::int64_t value, int set, int anchor) {
    DrawIconAndCount(g, x, y, value, set, anchor, ICON_RESEARCH, kTicketIcon);
}

void Draw_minusTicketNum(Graphics& g, int x, int y, std::int64_t value, int set, int anchor) {
    // Nine columns are for the minus, which is drawn whatever the value, so `value` is the amount
    // spent and not a negative number.
    const int width = kIconWidth + 9 + DigitsWidth(value, set);
    x -= AnchorShift(width, anchor);
    Draw_icon(g, x, y - 3, ICON_RESEARCH, kTicketIcon);
    Draw_minusValue(g, x + width, y, value, set, Graphics::ANCHOR_RIGHT);
}

void Draw_plus(Graphics& g, int x, int y, int num, int set, int anchor) {
    DrawSignRow(g, x, y, num, set, anchor, DIGIT_PLUS);
}

void Draw_minus(Graphics& g, int x, int y, int num, int set, int anchor) {
    DrawSignRow(g, x, y, num, set, anchor, DIGIT_MINUS);
}

void Draw_star(Graphics& g, int x, int y, int starNum, int starMax, int anchor) {
    const int step = CommonSeb(RESCOM_SEB_ICON_STAR00)->GetSprite(0, 0).W();
    // Aligned by starMax, so the row stays in place as starNum changes. For 3 of 5, stars 0 to 2
    // take frame 0 and stars 3 and 4 take frame 1; a starNum above starMax fills the row and adds
    // no star.
    x -= AnchorShift(starMax * step, anchor);
    for (int i = 0; i < starMax; ++i) {
        DrawCommonSeb(g, x + i * step, y, RESCOM_SEB_ICON_STAR00, RESCOM_IMG_ICON_STAR00, i < starNum ? 0 : 1);
    }
}

}  // namespace brix::game
