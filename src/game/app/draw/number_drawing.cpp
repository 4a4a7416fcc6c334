#include "game/app/draw/number_drawing.h"

#include <algorithm>

#include "framework/media/resource_manager.h"
#include "game/app/app_data.h"
#include "game/app/draw/sprite_drawing.h"
#include "ids/common.h"

namespace brix::game {
namespace {

constexpr int kGroupSize = 3;

String Decimal(std::int64_t value) {
    return Concat(value);
}

void DrawGlyph(Graphics& g, int set, char16_t character, int x, int y) {
    if (character != u' ') DrawCommonFrame(g, x, y, set, character == u'-' ? DIGIT_MINUS : character - u'0');
}

int GroupedWidth(std::int64_t value, int glyphWidth, int padding, int commaPadding) {
    const int length = Decimal(value).Length();
    return length * (glyphWidth + padding) + commaPadding * ((length - 1) / kGroupSize) - padding;
}

}  // namespace

String CommaSeparate(std::int64_t value) {
    String text = Decimal(value);
    const int firstDigit = value < 0 ? 1 : 0;
    for (int at = text.Length() - kGroupSize; at > firstDigit; at -= kGroupSize) text = text.Insert(at, ",");
    return text;
}

int GetFig(std::int64_t value) {
    int digits = 1;
    for (; value >= 10; value /= 10) ++digits;
    return digits;
}

int GetDigitWidth(int set) {
    return AppData::GetInstance().resCom_->GetSeb(set)->GetSprite(0, 0).W();
}

int GetNumImageWidth(std::int64_t value, int set, int padding) {
    return GetFig(value) * (GetDigitWidth(set) + padding) - padding;
}

int GetCurrencyWidth(int set) {
    return AppData::GetInstance().resCom_->GetSeb(set)->GetSprite(DIGIT_CURRENCY, 0).W();
}

void DrawNumImage(Graphics& g, int set, const String& leading, std::int64_t value, const String& trailing, int x, int y,
                  int padding, int anchor) {
    const String text = leading + Decimal(value) + trailing;
    const int cell = GetDigitWidth(set) + padding;
    x -= AnchorShift(text.Length() * cell - padding, anchor);
    for (const char16_t character : text) {
        DrawGlyph(g, set, character, x, y);
        x += cell;
    }
}

void DrawNumImage(Graphics& g, int set, std::int64_t value, int x, int y, int padding, int anchor) {
    DrawNumImage(g, set, String::Empty(), value, String::Empty(), x, y, padding, anchor);
}

int DrawGroupedDigits(Graphics& g, int set, std::int64_t value, int x, int y, int step, int commaPadding) {
    // The comma's frame is laid out for digits edge to edge: 2 pixels left of the digit after it, its head on their two
    // columns of outline. Where the digits stand further apart, or a comma has a column of its own, it moves left by
    // half the room they gain, into the middle of the gap, sharing a column of outline with the digit on either side:
    // at the digit after it, its outline ran into that digit's ("1,0") and left a narrower gap after it than before.
    // An odd room cannot be halved, and its spare column stays clear before the comma, where the large figures' foot
    // would otherwise meet it.
    const int room = std::max(0, step + commaPadding - GetDigitWidth(set));
    const int commaShift = room % 2 == 0 ? room / 2 : std::max(0, room / 2 - 1);
    bool afterComma = false;
    for (const char16_t character : CommaSeparate(value)) {
        if (character != u',') {
            if (afterComma) x += commaPadding;
            DrawGlyph(g, set, character, x, y);
            if (afterComma) DrawCommonFrame(g, x - 2 - commaShift, y, set, DIGIT_COMMA);
            x += step;
        }
        afterComma = character == u',';
    }
    return x;
}

int GetNumImageCommaWidth(std::int64_t value, int set, int padding, int commaPadding) {
    return GroupedWidth(value, GetDigitWidth(set), padding, commaPadding);
}

void DrawNumImageComma(Graphics& g, int set, std::int64_t value, int x, int y, int padding, int commaPadding,
                       int anchor) {
    const int glyphWidth = GetDigitWidth(set);
    x -= ExactAnchorShift(GetNumImageCommaWidth(value, set, padding, commaPadding), anchor);
    DrawGroupedDigits(g, set, value, x, y, glyphWidth + padding, commaPadding);
}

int MoneyWidth(std::int64_t value, int commaPadding) {
    return GroupedWidth(value, kFixedDigitWidth, 0, commaPadding) + kFixedDigitWidth;
}

void DrawNumImageComma_mark(Graphics& g, int set, std::int64_t value, int x, int y, int padding, int commaPadding,
                            int anchor) {
    x -= ExactAnchorShift(GroupedWidth(value, kFixedDigitWidth, padding, commaPadding) + kFixedDigitWidth, anchor);
    x = DrawGroupedDigits(g, set, value, x, y, kFixedDigitWidth + padding, commaPadding);
    DrawCommonFrame(g, x, y, set, DIGIT_CURRENCY);
}

void DrawMoney(Graphics& g, int x, int y, std::int64_t value, int set, int anchor) {
    DrawNumImageComma_mark(g, set, value, x, y, 0, 0, anchor);
}

void DrawMedal(Graphics& g, int x, int y, std::int64_t value, int set, int anchor) {
    constexpr int kIconWidth = 10;
    constexpr int kFaceOnFrame = 3;
    x -= ExactAnchorShift(kIconWidth + GroupedWidth(value, kFixedDigitWidth, 0, 0), anchor);
    DrawCommonFrame(g, x + kIconWidth / 2, y + 10, RESCOM_SEB_EFF_COIN, kFaceOnFrame);
    DrawGroupedDigits(g, set, value, x + kIconWidth, y, kFixedDigitWidth);
}

void Draw_minusValue(Graphics& g, int x, int y, std::int64_t value, int set, int anchor) {
    constexpr int kSignWidth = 10;
    const int width = kSignWidth + GetFig(value) * GetDigitWidth(set);
    x -= AnchorShift(width, anchor);
    DrawNumImageComma(g, set, value, x + width, y, 0, 0, GraphicsConstants::ANCHOR_RIGHT);
    DrawCommonFrame(g, x, y, set, DIGIT_MINUS);
}

int GetPlusValueWidth(std::int64_t value, int set, int plusPadding) {
    return plusPadding + (GetFig(value) + 1) * GetDigitWidth(set);
}

int Draw_plusValue(Graphics& g, int x, int y, std::int64_t value, int set, int anchor, int plusFrame, int plusPadding) {
    const int width = GetPlusValueWidth(value, set, plusPadding);
    x -= AnchorShift(width, anchor);
    DrawNumImageComma(g, set, value, x + width, y, 0, 0, GraphicsConstants::ANCHOR_RIGHT);
    DrawCommonFrame(g, x, y, set, plusFrame);
    return width;
}

}  // namespace brix::game
