/*
 * Draws two kinds of balloon. Text and item balloons fill one shared Balloon object and then draw
 * it or ask how far it slides, so each must be used before the next fill. Badge balloons are put
 * together from pieces of a back picture, with icons, labels and numbers laid over it. Flags and
 * borders set on Balloon outlast a single draw, so the functions that change them do so only for a
 * scope.
 */
#include "game/app/draw/speech_balloons.h"

#include <cmath>
#include <utility>

#include "framework/base/scope_exit.h"
#include "framework/base/table.h"
#include "framework/graphics/graphics.h"
#include "framework/media/balloon.h"
#include "framework/media/resource_manager.h"
#include "game/app/app_data.h"
#include "game/app/colors.h"
#include "game/app/draw/icons.h"
#include "game/app/draw/marks.h"
#include "game/app/draw/sprite_drawing.h"
#include "game/app/draw/stretched_images.h"
#include "game/app/draw/text_widgets.h"
#include "game/app/draw/value_drawing.h"
#include "game/app/table_rows.h"
#include "game/app/translate.h"
#include "ids/common.h"

namespace brix::game {
namespace {

constexpr int kIconSize = 16;
constexpr int kGenerationMarkWidth = 23;
constexpr const char* kExchangeLabel = "両替";

// Refilled for every call, so that no balloon is made per frame.
Balloon& SharedBalloon() {
    // Built at the first call and kept from then on. Whatever a caller does not set again is still
    // there from the previous balloon.
    static const Ref<Balloon> balloon = MakeRef<Balloon>("", COLOR_BLACK);
    return *balloon;
}

// Sets the text, colour and spacing anew each time, since the last user may have been ItemBalloon,
// which leaves an empty text and side space of 10. GivesWay and KeepsOffMarks are left as they
// stand, which lets callers set them around a draw.
Balloon& TextBalloon(const String& text, int color) {
    Balloon& balloon = SharedBalloon();
    balloon.SetText(text);
    balloon.TextColor = color;
    balloon.SetShadow(true, COLOR_FUKIDASHI2);
    balloon.SetSpace(0, 0, 0, 0);
    return balloon;
}

// An item's picture and its rank, with no text.
Balloon& ItemBalloon(int itemDataId) {
    const int rank = GetItemRank(itemDataId);
    Balloon& balloon = SharedBalloon();
    balloon.SetText("");
    balloon.TextColor = 0;
    // The balloon keeps this function after ItemBalloon has returned, so the id and the rank are
    // captured by value.
    balloon.SetSpace(10, 10, 0, 0, [=](Graphics& target, float, const RectangleF& left, const RectangleF&) {
        Draw_icon(target, ToInt(left.left + 2), ToInt(left.top - 3), ICON_ITEM_DATA2, itemDataId);
        Draw_icon(target, ToInt(left.left + 13), ToInt(left.top - 4), ICON_RANK_MINI, rank);
    });
    return balloon;
}

// The picture of a badge balloon: a cap, plain body, the pointer, more body and the other cap.
struct BalloonBack {
    // The pieces lie side by side in the picture: the cap takes columns 0 to 5, plain body 6 to
    // 32, the pointer 33 to 37. Lengths given to the methods are those of the body alone; the caps
    // add 6 pixels at either end.
    static constexpr int kCapWidth = BUILD_BALLOON_CAP_WIDTH;
    static constexpr int kBodyPiece = 27;
    static constexpr int kPointerU = kCapWidth + kBodyPiece;
    static constexpr int kPointerWidth = 5;
    static constexpr int kMiddleU = 36;
    static constexpr int kReadyMadeWidth = 60;

    int image, caps, height;

    Ref<Image> Picture() const { return AppData::GetInstance().resCom_->GetImage(image); }

    void DrawCaps(Graphics& g, int left, int right, int y) const {
        DrawCommonSeb(g, left - kCapWidth, y, caps, image, 0);
        DrawCommonSeb(g, right, y, caps, image, 1);
    }

    void DrawBody(Graphics& g, int left, int y, int length) const {
        // The source piece ends just before the pointer, so filling a long body from it does not
        // repeat the pointer.
        Draw_extendImg_tateYoko2(g, Picture(), left, y, length, height, {kCapWidth, 0, kBodyPiece, height});
    }

    void DrawPointer(Graphics& g, int x, int y) const {
        g.DrawImage(Picture(), x, y, kPointerU, 0, kPointerWidth, height);
    }

    // The pointer lies under the caps.
    void DrawCentred(Graphics& g, int x, int y, int length, bool pointing = true) const {
        // With an odd length the halves round down: 61 covers x - 30 up to x + 30, and the right
        // cap starts on that last column, so it overlaps by a pixel and leaves no gap.
        DrawBody(g, x - length / 2, y, length);
        if (pointing) DrawPointer(g, x - kPointerWidth / 2, y);
        DrawCaps(g, x - length / 2, x + length / 2, y);
    }

    // The pointer, near the left end, lies over the caps.
    void DrawFromLeft(Graphics& g, int x, int y, int length) const {
        DrawBody(g, x, y, length);
        // The right cap overlaps the last column of the body by one pixel.
        DrawCaps(g, x, x + length - 1, y);
        DrawPointer(g, x + 2, y);
    }

    // A short body is a single piece from the middle of the picture.
    void DrawBadge(Graphics& g, int x, int y, int length) const {
        // At 60 the piece starts at column 36 - 30 = 6, right after the left cap; anything longer
        // would cut into the cap, so it is assembled instead. The single piece already contains
        // the pointer, which is why none is drawn here.
        if (length > kReadyMadeWidth) return DrawCentred(g, x, y, length);
        g.DrawImage(Picture(), x - length / 2, y, kMiddleU - length / 2, 0, length, height);
        DrawCaps(g, x - length / 2, x + length / 2, y);
    }
};

constexpr BalloonBack kNormalBack{RESCOM_IMG_FUKIDASHI_BACK, RESCOM_SEB_FUKIDASHI_BACK, 21};
constexpr BalloonBack kLongBack{RESCOM_IMG_FUKIDASHI_BACK01, RESCOM_SEB_FUKIDASHI_BACK01, 24};

// Has to agree with the offsets in DrawContent, as the back is sized from this before the content
// is drawn. Two generations give 16 * 2 + 24 = 56: the icons fill 32 and the arrow starts at 33.
// An unknown type measures 0 and draws no content.
int ContentWidth(Graphics& g, int type, const BuildBalloonContent& content) {
    switch (type) {
        case BUILD_LB_FUKIDASI_TYPE_STR: return g.StringWidth(content.text);
        case BUILD_LB_FUKIDASI_TYPE_HEART: return 40;
        case BUILD_LB_FUKIDASI_TYPE_GENERATION: return kIconSize * static_cast<int>(content.generations.size()) + 24;
        case BUILD_LB_FUKIDASI_TYPE_MEDAL_EXCHANGE: return g.StringWidth(LT(kExchangeLabel)) + 18;
        case BUILD_LB_FUKIDASI_TYPE_MONEY: return kFixedDigitWidth * GetFig(content.money) + 26;
        case BUILD_LB_FUKIDASI_TYPE_COOPERATE_NORMAL:
        case BUILD_LB_FUKIDASI_TYPE_COOPERATE_FIGHT: return kIconSize;
        default: return 0;
    }
}

void DrawContent(Graphics& g, int x, int y, int width, int type, const BuildBalloonContent& content) {
    constexpr int kMedalGameIcon = 4;
    switch (type) {
        case BUILD_LB_FUKIDASI_TYPE_STR:
            return g.DrawString(content.text, x, y + 3, Graphics::ANCHOR_LEFT, content.color);
        case BUILD_LB_FUKIDASI_TYPE_HEART:
            Draw_icon(g, x, y + 2, ICON_STATUS, 0);
            return DrawCommonImage(g, x + 17, y + 6, RESCOM_IMG_WND_GET);
        case BUILD_LB_FUKIDASI_TYPE_GENERATION:
            for (const int generation : content.generations) {
                Draw_icon(g, x, y + 2, ICON_GENERATION, generation);
                // x is a local copy; after the loop it stands behind the last icon, where the
                // arrow goes.
                x += kIconSize;
            }
            return DrawCommonImage(g, x + 1, y + 5, RESCOM_IMG_EFF_UP);
        case BUILD_LB_FUKIDASI_TYPE_MEDAL_EXCHANGE:
            Draw_icon(g, x, y + 2, ICON_GAMEROOT, kMedalGameIcon);
            return DrawLabel(g, kExchangeLabel, x + 18, y + 4, SC_WINDOW_BLUE);
        case BUILD_LB_FUKIDASI_TYPE_MONEY:
            Draw_icon(g, x, y + 2, ICON_MONEY, 0);
            return Draw_money(g, x + width, y + 5, content.money, RESCOM_SEB_NUMBER05);
        case BUILD_LB_FUKIDASI_TYPE_COOPERATE_NORMAL: return Draw_icon(g, x, y + 2, ICON_COOPERATE, 0);
        case BUILD_LB_FUKIDASI_TYPE_COOPERATE_FIGHT: return Draw_icon(g, x, y + 2, ICON_COOPERATE, 1);
        default: return;
    }
}

}  // namespace

void Draw_fukidashi(Graphics& g, const String& text, int x, int y, int color) {
    // The balloon is placed by its pointer's tip, while callers give its top: a y of 100 becomes
    // 119.
    TextBalloon(text, color).Draw(g, x, y + kTextBalloonHeight);
}

RectangleF Draw_fukidashiWithin(Graphics& g, const String& text, int x, int y, int left, int right,
                                std::optional<int> top) {
    Balloon::SetBorder(static_cast<float>(left), static_cast<float>(right), top ? static_cast<float>(*top) : NAN, NAN);
    // The borders belong to the class, not to one balloon, so they must be cleared or they would
    // hold for later balloons too. This runs after the return value is computed, so Body still
    // sees them. Borders that were set before the call are cleared, not restored.
    const ScopeExit open([] { Balloon::SetBorder(NAN, NAN, NAN, NAN); });
    Draw_fukidashi(g, text, x, y);
    return SharedBalloon().Body(g, static_cast<float>(x), static_cast<float>(y + kTextBalloonHeight), Matrix());
}

void DrawWarningBalloon(Graphics& g, const String& text, int x, int y) {
    // The flag sits on the shared balloon and TextBalloon does not reset it, hence the scope
    // around this one draw.
    const ScopedValue standing(SharedBalloon().GivesWay, false);
    Draw_fukidashi(g, text, x, y, COLOR_FUKIDASHI_RED);
}

// Keeps the earlier value instead of assuming false, so that scopes can nest: when an inner one
// ends, the outer one still holds.
TextBalloonsOffMarks::TextBalloonsOffMarks() : saved_(std::exchange(SharedBalloon().KeepsOffMarks, true)) {}

TextBalloonsOffMarks::~TextBalloonsOffMarks() {
    SharedBalloon().KeepsOffMarks = saved_;
}

void Draw_fukidashi_itemIcon(Graphics& g, int x, int y, int itemDataId) {
    ItemBalloon(itemDataId).Draw(g, x, y + kTextBalloonHeight);
}

PointF GetSlide_fukidashi(Graphics& g, const String& text, int x, int y) {
    // Uses the same vertical shift as Draw_fukidashi, so that the answer fits the balloon drawn
    // there. It refills the shared balloon like a draw does.
    return TextBalloon(text, COLOR_FUKIDASHI1)
        .Slide(g, static_cast<float>(x), static_cast<float>(y + kTextBalloonHeight), Matrix());
}

PointF GetSlide_fukidashi_itemIcon(Graphics& g, int x, int y, int itemDataId) {
    return ItemBalloon(itemDataId)
        .Slide(g, static_cast<float>(x), static_cast<float>(y + kTextBalloonHeight), Matrix());
}

void Draw_fukidashiBack(Graphics& g, int x, int y, int len, bool isLongSize) {
    (isLongSize ? kLongBack : kNormalBack).DrawCentred(g, x, y, len);
}

void Draw_fukidashiPlainBack(Graphics& g, int x, int y, int len, bool isLongSize) {
    (isLongSize ? kLongBack : kNormalBack).DrawCentred(g, x, y, len, false);
}

int PopularityBalloonLength(int value) {
    return 46 + kFixedDigitWidth * GetFig(value);
}

int GenerationBalloonLength(int generation) {
    // One width per generation, so the id must be from 0 to 5. The 20 covers the 18 pixels before
    // the label and 2 to spare: generation 0 gives 20 + 22 + 23 = 65, generation 5 gives 76.
    constexpr Table kLabelWidths = {22, 22, 22, 22, 29, 33};
    return 20 + kLabelWidths[generation] + kGenerationMarkWidth;
}

int HalfBalloonWidth(int length) {
    // A body of 65 reaches 32 + 6 = 38 to either side.
    return length / 2 + BalloonBack::kCapWidth;
}

void Draw_fukidashiAddPopular(Graphics& g, int x, int y, int value) {
    const int length = PopularityBalloonLength(value);
    kNormalBack.DrawBadge(g, x, y, length);
    // The label starts at the body's left end and the value is anchored to its right end, so the
    // length must come from PopularityBalloonLength for the two to fit.
    Draw_storePopularStr(g, x - length / 2, y + 4, 0);
    Draw_plusValue(g, x + length / 2, y + 4, value, RESCOM_SEB_NUMBER05, Graphics::ANCHOR_RIGHT);
}

void Draw_fukidashiGeneration(Graphics& g, int x, int y, int generation, int mode) {
    const int length = GenerationBalloonLength(generation);
    const int left = x - length / 2;
    kNormalBack.DrawBadge(g, x, y, length);
    Draw_icon(g, left, y + 1, ICON_GENERATION, generation);
    DrawCommonSeb(g, left + 18, y + 3, RESCOM_SEB_GENERATION_CATEGORY, RESCOM_IMG_GENERATION_CATEGORY, generation);
    // Any mode other than 0 counts as falling.
    const bool rising = mode == 0;
    DrawCommonImage(g, x + length / 2 - kGenerationMarkWidth, y + (rising ? 4 : 3),
                    rising ? RESCOM_IMG_EFF_UP : RESCOM_IMG_EFF_DOWN);
}

void Draw_fukidashi_fromLeftBtm(Graphics& g, int x, int y, int type, const BuildBalloonContent& content) {
    // Measured once and used for the back, the content and the marked frame, which therefore stay
    // in step.
    const int width = ContentWidth(g, type, content);
    const BalloonBack& back = type == BUILD_LB_FUKIDASI_TYPE_STR ? kNormalBack : kLongBack;
    back.DrawFromLeft(g, x, y, width);
    DrawContent(g, x, y, width, type, content);
    // The balloon stands out of the build window over the floor's hint line, which waits under it as under the
    // window's own frame.
    g.MarkFrame(x - BalloonBack::kCapWidth, y, width + 2 * BalloonBack::kCapWidth, back.height);
}

}  // namespace brix::game
