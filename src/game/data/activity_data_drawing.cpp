#include "game/data/activity_data.h"

#include "framework/graphics/graphics.h"
#include "framework/i18n/language.h"
#include "game/app/draw/icons.h"
#include "game/app/draw/number_drawing.h"
#include "game/app/draw/sprite_drawing.h"
#include "game/app/draw/text_util.h"
#include "game/app/draw/value_drawing.h"
#include "game/app/draw/window_colors.h"
#include "game/data/explain_line.h"
#include "game/data/guest_data.h"
#include "ids/common.h"

namespace brix::game {
namespace {

using Language::LT;

// Draws the label of a bonus line whose mark, label and amount are centred together. `extra` is the room for all but
// the label and the digits, of which the mark takes `markWidth`. Answers where the mark and the amount go.
Table<int, 2> DrawBonusLabel(Graphics& g, const String& label, int amount, int centerX, int y, int extra,
                             int markWidth) {
    // The width cut to the unit below, as the line is centred by: the digits' own margin keeps the amount more than a
    // unit clear of the label at every size.
    const int labelWidth = g.GetFont().StringWidth(label);
    const int left = centerX - (labelWidth + GetFig(amount) * kFixedDigitWidth + extra) / 2;
    g.SetColor(SC_WINDOW_BLACK);
    g.DrawString(label, left + markWidth, y);
    return {left, left + markWidth + labelWidth + 2};
}

void DrawIconBonus(Graphics& g, IconRef icon, const String& label, int amount, int digits, int centerX, int y) {
    const auto [iconX, amountX] = DrawBonusLabel(g, label, amount, centerX, y, 32, 18).elements;
    Draw_icon(g, iconX, y - ExplainLine::kIconRise, icon.sheet, icon.index);
    Draw_plusValue(g, amountX, y, amount, digits);
}

// The short Japanese word is also a remark of the guests, and is translated as that.
String HeartsLabel() {
    return Jp() ? "満足" : LT("満足ﾎﾟｲﾝﾄ");
}

}  // namespace

int ActivityData::Get_iconIndex() const {
    switch (effect_[EFFECTIDX_ROOT]) {
        case EFFECTROOT_HEART: return 2;
        case EFFECTROOT_CLERKRECRUIT: return 3;
        case EFFECTROOT_EXTENSION: return 4;
        case EFFECTROOT_FIRE: return 5;
        default: return 0;
    }
}

void ActivityData::Draw_icon(Graphics& g, int ox, int oy) const {
    game::Draw_icon(g, ox, oy, ICON_ACTIVITY, Get_iconIndex());
}

void ActivityData::Draw_topWinExplain(Graphics& g, int cx2, int cy) const {
    ExplainLine line;
    switch (effect_[EFFECTIDX_ROOT]) {
        case EFFECTROOT_POPULAR:
            return ExplainLine::DrawFitted(g, LT("宣伝活動でお店の<co=0064FF>人気</co>アップ"), cx2, cy);
        case EFFECTROOT_FIRE: {
            const String args = Concat(LT("ｻｰﾋﾞｽ"), "\t", LT(GuestData::PARAM_NAME[GuestData::PARAM_FIRE]));
            return ExplainLine::DrawFitted(
                g, LT("<0>でお客の<pic=pic_icon_guestParam2><co=0064FF><1></co>が上昇", args), cx2, cy);
        }
        case EFFECTROOT_HEART: line.Icon(kHeartIcon).Text(Highlight(LT("満足ﾎﾟｲﾝﾄ")) + LT("を獲得")); break;
        case EFFECTROOT_GETEXPUP: line.Text(LT("<0><co=0064FF>EXP獲得量UP</co>", "")); break;
        case EFFECTROOT_1PLAYMONEYUP: line.Text(LT("<0><co=0064FF>1ﾌﾟﾚｲ料金UP</co>", "")); break;
        case EFFECTROOT_CLERKRECRUIT: line.Text(LT("新しい店員を探します")); break;
        case EFFECTROOT_EXTENSION: line.Text(LT("お店を拡張します")); break;
        default: break;
    }
    line.Draw(g, cx2, cy);
}

void ActivityData::Draw_bonusExplain(Graphics& g, int cx2, int cy) const {
    const int amount = effect_[EFFECTIDX_VALUE];
    if (amount == 0) return;
    switch (effect_[EFFECTIDX_ROOT]) {
        case EFFECTROOT_POPULAR:
            return DrawIconBonus(g, kPopularIcon, LT("人気"), amount, RESCOM_SEB_NUMBER08, cx2, cy);
        case EFFECTROOT_HEART: return DrawIconBonus(g, kHeartIcon, HeartsLabel(), amount, RESCOM_SEB_NUMBER08, cx2, cy);
        case EFFECTROOT_DEVEL:
            return DrawIconBonus(g, kDevelIcon, LT("開発"), amount, RESCOM_SEB_NUMBER_DEVEL, cx2, cy);
        case EFFECTROOT_GETEXPUP: {
            const auto [markX, amountX] = DrawBonusLabel(g, LT("獲得"), amount, cx2, cy, 31, 19).elements;
            DrawCommonImage(g, markX, cy + 2, RESCOM_IMG_EXP_LABEL);
            Draw_plusValue(g, amountX, cy, amount, RESCOM_SEB_NUMBER08);
            return;
        }
        case EFFECTROOT_1PLAYMONEYUP: {
            const int amountX = DrawBonusLabel(g, LT("1ﾌﾟﾚｲ"), amount, cx2, cy, 18, 0)[1];
            Draw_plusMoney(g, amountX, cy, amount, RESCOM_SEB_NUMBER08, Graphics::ANCHOR_LEFT);
            return;
        }
        default: return;
    }
}

}  // namespace brix::game
