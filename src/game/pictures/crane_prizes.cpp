#include "game/pictures/crane_prizes.h"

#include "framework/graphics/graphics.h"
#include "game/app/draw/marks.h"
#include "game/app/draw/number_drawing.h"
#include "game/app/draw/speech_balloons.h"
#include "game/app/draw/value_drawing.h"
#include "game/app/translate.h"
#include "game/data/item_data.h"
#include "ids/common.h"

namespace brix::game {

namespace {

// In English too: our count ends in a piece mark as wide as the Japanese one.
int PrizeWidth(const ItemData& item) {
    return 26 + GetFig(item.haveNum_) * kFixedDigitWidth;
}

void DrawPrize(Graphics& g, int x, int y, const Ref<ItemData>& item) {
    const int stock = item->haveNum_;
    item->Draw_icon(g, x, y);
    DrawAutoStockTag(g, x, y, item->isAutoStock_);
    Draw_count_objNum(g, x + 18, y + 3, stock, stock < 1 ? RESCOM_SEB_NUMBER12 : RESCOM_SEB_NUMBER05,
                      Graphics::ANCHOR_LEFT);
}

}  // namespace

void Draw_ufoItemInfo(Graphics& g, int x, int y, const Ref<ItemData>& item) {
    const int width = PrizeWidth(*item);
    Draw_fukidashiBack(g, x + width / 2, y - 3, width, true);
    DrawPrize(g, x, y, item);
}

void Draw_chosenCranePrize(Graphics& g, int x, int y, const Ref<ItemData>& item) {
    // The balloon's cap and a little room.
    constexpr int kGap = 10;
    const int left = x + g.StringWidth(LT("名前")) + kGap;
    const int width = PrizeWidth(*item);
    // In the headings' line the badge stands beside the names' heading, above whichever row is first: a pointer
    // would point at that row, not at the chosen crane's.
    Draw_fukidashiPlainBack(g, left + width / 2, y - 4, width, true);
    DrawPrize(g, left, y - 1, item);
}

}  // namespace brix::game
