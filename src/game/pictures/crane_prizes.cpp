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

void Draw_ufoItemInfo(Graphics& g, int x, int y, const Ref<ItemData>& item) {
    const int stock = item->haveNum_;
    // In English too: our count ends in a piece mark as wide as the Japanese one.
    const int width = 26 + GetFig(stock) * kFixedDigitWidth;
    Draw_fukidashiBack(g, x + width / 2, y - 3, width, true);
    item->Draw_icon(g, x, y);
    DrawAutoStockTag(g, x, y, item->isAutoStock_);
    Draw_count_objNum(g, x + 18, y + 3, stock, stock < 1 ? RESCOM_SEB_NUMBER12 : RESCOM_SEB_NUMBER05,
                      Graphics::ANCHOR_LEFT);
}

void Draw_chosenCranePrize(Graphics& g, int x, int y, const Ref<ItemData>& item) {
    // The balloon's cap and a little room.
    constexpr int kGap = 10;
    Draw_ufoItemInfo(g, x + g.StringWidth(LT("名前")) + kGap, y - 1, item);
}

}  // namespace brix::game
