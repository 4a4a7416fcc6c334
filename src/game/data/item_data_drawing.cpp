#include "game/data/item_data.h"

#include "framework/graphics/graphics.h"
#include "framework/i18n/language.h"
#include "game/app/draw/icons.h"
#include "game/app/draw/sprite_drawing.h"
#include "game/app/draw/text_widgets.h"
#include "game/app/draw/value_drawing.h"
#include "game/data/explain_line.h"
#include "game/data/game_data.h"
#include "game/data/store.h"
#include "game/data/store_accounts.h"
#include "ids/common.h"

namespace brix::game {
namespace {

using Language::LT;

// One of the three boosts of a machine part.
struct BoostColumn {
    int x;
    int param;
    int forTwoMarks;
    int forThreeMarks;

    int Marks(int boost) const { return boost == 0 ? 0 : boost < forTwoMarks ? 1 : boost < forThreeMarks ? 2 : 3; }
};

constexpr Table<BoostColumn, 3> kBoostColumns = {{{53, GameData::PARAM_PRICE, 30, 60},
                                                  {113, GameData::PARAM_QUALITY, 5, 10},
                                                  {173, GameData::PARAM_DIFFICULT, 5, 10}}};
constexpr int kIconToValue = 18;

// Null for an item that is neither a uniform, a corner, a fighter nor the fast mode.
String DescribeSpecialItem(int category) {
    switch (category) {
        case ItemData::CATEGORY_UNIFORM: return LT("店員の服装を変更できます");
        case ItemData::CATEGORY_SPCORNER: return LT("専門ｺｰﾅｰを発見!");
        case ItemData::CATEGORY_ACTCHARA: return LT("<0>の選択可能ｷｬﾗが増えます", GameData::Get_battleStr());
        case ItemData::CATEGORY_GAMESPEEDUP: return LT("<0>間高速ﾓｰﾄﾞを使えます", store::Get_ableMonthStr());
        default: return nullptr;
    }
}

void DrawPrizeValues(Graphics& g, const ItemData& prize, int y) {
    const auto afterIcon = [&](int x, IconRef icon) {
        Draw_icon(g, x, y - ExplainLine::kIconRise, icon.sheet, icon.index);
        return x + kIconToValue;
    };
    DrawLabel(g, "景品", afterIcon(33, {ICON_GAMEROOT, 0}), y);
    Draw_plusValue(g, afterIcon(92, kDifficultyIcon), y, prize.ufoParam_[ItemData::UFOPIDX_DIFFICULT],
                   RESCOM_SEB_NUMBER08);
    Draw_plusMoney(g, afterIcon(153, kMoneyIcon), y, prize.ufoParam_[ItemData::UFOPIDX_PRICE], RESCOM_SEB_NUMBER05,
                   Graphics::ANCHOR_LEFT);
}

}  // namespace

void ItemData::Draw_icon(Graphics& g, int ox, int oy, int /*value*/) const {
    if (icon_ < ICON_FIRST_UNIFORM) {
        game::Draw_icon(g, ox, oy, ICON_ITEM_DATA, id_);
    } else if (icon_ < ICON_FIRST_SECRET) {
        DrawCommonSeb(g, ox, oy, RESCOM_SEB_UNIFORM, RESCOM_IMG_UNIFORM, icon_ - ICON_FIRST_UNIFORM);
    } else if (icon_ < ICON_FIRST_BLANK) {
        game::Draw_icon(g, ox, oy, ICON_SECRET, 0);
    }
}

void ItemData::Draw_costValue(Graphics& g, int ox, int oy, int value, int seb, int /*anchor*/, bool isMinus) const {
    constexpr int kAnchor = Graphics::ANCHOR_RIGHT;
    if (costType_ == COSTTYPE_RP_TICKET) {
        (isMinus ? Draw_minusTicketNum : Draw_ticketNum)(g, ox, oy, value, seb, kAnchor);
    } else if (isMinus) {
        Draw_minusMoney(g, ox, oy, value, seb, kAnchor, kCommaColumn);
    } else {
        // Each comma in a column of its own, as the shop's games' prices: in the gap between two figures it read as
        // nothing, "11000G".
        Draw_money(g, ox, oy, value, seb, kAnchor, 0, kCommaColumn);
    }
}

// Each boost shows as up to three plus marks after its icon; one that the item does not raise has none, so its icon
// stands alone ("Memory" shows the coin bare), as the game sets the grades.
void ItemData::Draw_winBtmExplain(Graphics& g, int /*ox*/, int oy, int /*anchor*/) const {
    for (int i = 0; i < kBoostColumns.Length(); ++i) {
        const BoostColumn& column = kBoostColumns[i];
        GameData::Draw_paramIcon(g, column.x - kIconToValue, oy - ExplainLine::kIconRise, column.param);
        Draw_plus(g, column.x, oy, column.Marks(tenantItemUp_[i]), RESCOM_SEB_NUMBER08, Graphics::ANCHOR_LEFT);
    }
}

void ItemData::Draw_winBtmExplain2(Graphics& g, int /*ox*/, int oy) const {
    if (const String special = DescribeSpecialItem(category_); !special.IsNull()) {
        ExplainLine::DrawFitted(g, special, ExplainLine::kWindowCenterX, oy);
    } else if (ufoItemType_ == UFOITEMTYPE_NONE) {
        ExplainLine()
            .Icon(ICON_DEVEL, 0)
            .Text(LT("ゲーム機に使うアイテムです"))
            .Draw(g, ExplainLine::kWindowCenterX, oy);
    } else {
        DrawPrizeValues(g, *this, oy);
    }
}

}  // namespace brix::game
