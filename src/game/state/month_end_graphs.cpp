// The report's two graphs of the last six months: income and customers.
#include "framework/graphics/graphics.h"
#include "framework/media/draw_scopes.h"
#include "game/app/draw/icons.h"
#include "game/app/draw/number_drawing.h"
#include "game/app/draw/sprite_drawing.h"
#include "game/app/draw/text_util.h"
#include "game/app/draw/text_widgets.h"
#include "game/app/draw/value_drawing.h"
#include "game/app/game_util.h"
#include "game/app/translate.h"
#include "game/state/month_end_pages.h"
#include "game/state/user_data.h"
#include "ids/common.h"

namespace brix::game {
namespace {

using GameUtil::RateConvert;

// From the window's corner.
constexpr int kFirstMonthX = 41;
constexpr int kMonthStep = 18;
constexpr int kBaseLineY = 81;
constexpr int kGraphHeight = 49;

// Frames of the heading's signs and of the scale's.
constexpr int kYearSign = 10;
constexpr int kMonthSign = 11;
constexpr int kMoneySign = 10;
constexpr int kTenThousandSign = 12;

struct Series {
    const char* label;
    int olderColor;
    int latestColor;
    int digits;
    int MonthEndReport::Income::*value;
};
// The report charts the machines alone: their takings and their running costs. The month's whole bill, wages
// included, is what the notice of the payment gives, so that the two amounts differ as soon as a clerk is paid.
constexpr Table<Series, 2> kIncomeSeries = {{
    {"売り上げ", Color(128, 183, 219), Color(0, 133, 222), RESCOM_SEB_NUMBER08, &MonthEndReport::Income::sales},
    {"維持費", Color(244, 183, 207), Color(255, 107, 165), RESCOM_SEB_NUMBER12, &MonthEndReport::Income::upkeep},
}};
constexpr int kCustomerColor = Color(0, 228, 0);
constexpr int kCustomerLineColor = Color(0, 178, 0);

int Param(int index) {
    return UserData::GetInstance().paramI_[index];
}

void DrawHeading(Graphics& g, int ox, int oy) {
    const auto drawDatePart = [&](int x, int value, int sign) {
        DrawNumImage(g, RESCOM_SEB_NUMBER_REPORT, value + 1, x, oy + 18, 0, Graphics::ANCHOR_RIGHT);
        DrawCommonSeb(g, x, oy + 19, RESCOM_SEB_NUMBER30, RESCOM_IMG_NUMBER30, sign);
    };
    drawDatePart(ox + 64, Param(PARAMI_ENDMONTH_START_YEAR), kYearSign);
    drawDatePart(ox + 92, Param(PARAMI_ENDMONTH_START_MONTH), kMonthSign);
    Draw_icon(g, ox + 109, oy + 16, ICON_SEASON, Param(PARAMI_ENDMONTH_SEASON));
}

void DrawScaleNumber(Graphics& g, int right, int y, int value) {
    DrawNumImage(g, RESCOM_SEB_NUMBER27, value, right, y, 0, Graphics::ANCHOR_RIGHT);
}

void DrawScaleSign(Graphics& g, int x, int y, int frame) {
    DrawCommonSeb(g, x, y, RESCOM_SEB_NUMBER27, RESCOM_IMG_NUMBER27, frame);
}

void DrawHalfIcon(Graphics& g, float x, float y, int mode, int index) {
    const MatrixScope half(g, Matrix::Scale(0.5f, 0.5f));
    const LocalCoordinateScope atIcon(g, x, y);
    Draw_icon(g, 0, 0, mode, index);
}

// All that the two graphs have in common, for a history of so many months.
void DrawGraphPaper(Graphics& g, int ox, int oy, int bandColor, int topLabel, int months) {
    DrawHeading(g, ox, oy);
    g.SetColor(bandColor);
    g.FillRect(ox + 38, oy + 32, 113, 10);
    g.FillRect(ox + 38, oy + 51, 113, 11);
    g.FillRect(ox + 38, oy + 71, 113, 10);
    g.SetColor(171, 173, 175);
    g.DrawLine(ox + 37, oy + kBaseLineY - kGraphHeight, ox + 37, oy + kBaseLineY);
    g.DrawLine(ox + 37, oy + kBaseLineY, ox + 150, oy + kBaseLineY);
    DrawScaleNumber(g, ox + 36, oy + 32, topLabel);
    DrawScaleNumber(g, ox + 36, oy + 75, 0);

    const int oldest = Param(PARAMI_ENDMONTH_START_MONTH) + MONTHS_PER_YEAR - (months - 1);
    for (int i = 0; i < months; ++i) {
        const int season = Get_season((oldest + i) % MONTHS_PER_YEAR);
        DrawHalfIcon(g, ox + kFirstMonthX + i * kMonthStep, oy + 83, ICON_SEASON, season);
    }
}

// Japanese counts in ten thousands; English writes that unit as 10 and a thousands sign. The page's layout sets the
// unit's place: its signs, as tall as the English G, end a row above the scale's top label and the graph's top edge.
// So "10K G" heads the scale as its unit and stands just over the top mark, which it multiplies: a top of 200,000
// reads 20 under it, as 20 under 万円 does in Japanese. The layout's unit and its place, kept.
void DrawMoneyUnit(Graphics& g, int ox, int oy, bool tenThousands) {
    if (tenThousands) {
        if (En()) DrawScaleNumber(g, ox + 30, oy + 24, 10);
        DrawScaleSign(g, ox + 31, oy + 24, kTenThousandSign);
    }
    DrawScaleSign(g, ox + (tenThousands ? 38 : 31), oy + 24, kMoneySign);
}

void DrawLegend(Graphics& g, int ox, int y, int color, const char* label) {
    g.SetColor(color);
    g.FillRect(ox + 32, y + 1, 6, 6);
    DrawString_colorAndFontSize(g, LT(label), ox + 41, y, Color(102, 115, 121), 9, Graphics::ANCHOR_LEFT);
}

// The newest month's height while its page opens, from the height of nothing. The page's layout sets the rise: the
// bar or point stays at nothing until the page's eighth step and is full at its twentieth, while the legend shows the
// month's figure from the first, so a look in the page's first half second finds the newest point on the axis, apart
// from the line, under a figure well above it.
int Grown(int height, int least) {
    return RateConvert(Param(PARAMI_ENDMONTH_STATECNT), kGraphGrowsFrom, kGraphGrownAt, least, height);
}

// In 64 bits: a month's sales times the graph's height can pass 32.
int ToHeight(std::int64_t value, int top, int least) {
    return static_cast<int>(RateConvert(value, 0, top, least, kGraphHeight));
}

}  // namespace

void MonthEndReport::Draw_endMonth_income(Graphics& g, int ox, int oy) const {
    constexpr int kTenThousand = 10000;
    constexpr int kBarWidth = 5;
    const auto& history = endMonthIncomeRecordList_;
    const int top = Param(PARAMI_ENDMONTH_SET_TOPVALUE);
    const bool tenThousands = top >= kTenThousand;
    DrawGraphPaper(g, ox, oy, Color(204, 234, 255), tenThousands ? top / kTenThousand : top, history.Size());
    DrawMoneyUnit(g, ox, oy, tenThousands);

    for (int row = 0; const Series& series : kIncomeSeries) {
        for (int i = 0; i < history.Size(); ++i) {
            const bool latest = i == history.Size() - 1;
            const int full = ToHeight(history[i].*series.value, top, 0);
            const int height = latest ? Grown(full, 0) : full;
            g.SetColor(latest ? series.latestColor : series.olderColor);
            g.FillRect(ox + kFirstMonthX + i * kMonthStep + row * kBarWidth, oy + kBaseLineY - height, kBarWidth,
                       height);
        }
        const int y = oy + 96 + 13 * row++;
        DrawLegend(g, ox, y, series.latestColor, series.label);
        // Each comma of the amount stands in a column of its own, as the top bar's do: in the gap between two figures
        // it read as a thin tick under their outlines.
        Draw_money(g, ox + 151, y - 1, history.LastElement().*series.value, series.digits, Graphics::ANCHOR_RIGHT, 0,
                   kCommaColumn);
    }
}

void MonthEndReport::Draw_endMonth_customerNum(Graphics& g, int ox, int oy) const {
    constexpr int kDotSize = 4;
    constexpr float kDotCentre = 1.5f;
    // A month without customers sits this high, on the axis; a rising point starts there and not under it.
    constexpr int kLeastHeight = 3;
    const auto& history = endMonthCustomerNumRecordList_;
    const int top = Param(PARAMI_ENDMONTH_SET_TOPVALUE_CUSTOMERNUM);
    DrawGraphPaper(g, ox, oy, Color(236, 255, 203), top, history.Size());

    Vector<Point> dots;
    for (int i = 0; i < history.Size(); ++i) {
        const int x = ox + kFirstMonthX + i * kMonthStep + 4;
        const int full = ToHeight(history[i].num, top, kLeastHeight);
        dots.AddElement({x, oy + kBaseLineY - (i == history.Size() - 1 ? Grown(full, kLeastHeight) : full)});
        DrawHalfIcon(g, x, oy + 87, ICON_NICO, history[i].reputeIcon);
    }
    // The newest point rises alone to its place, and its line comes only once it is there: a frame taken during the
    // rise shows it unjoined, below where it will stand. The report's rule, kept.
    const int joined = Param(PARAMI_ENDMONTH_STATECNT) >= kGraphGrownAt ? dots.Size() : dots.Size() - 1;
    g.SetColor(kCustomerLineColor);
    for (int i = 1; i < joined; ++i) {
        g.DrawLine(dots[i - 1].X + kDotCentre, dots[i - 1].Y + kDotCentre, dots[i].X + kDotCentre,
                   dots[i].Y + kDotCentre);
    }
    g.SetColor(kCustomerColor);
    for (const Point& dot : dots) g.FillRect(dot.X, dot.Y, kDotSize, kDotSize);

    DrawLegend(g, ox, oy + 101, kCustomerColor, "来客数");
    Draw_humanNum(g, ox + 151, oy + 100, history.LastElement().num, RESCOM_SEB_NUMBER08, Graphics::ANCHOR_RIGHT, 0);
}

}  // namespace brix::game
