#include "game/windows/store/item_list_window.h"

#include "framework/graphics/graphics.h"
#include "game/app/app_data.h"
#include "game/app/draw/marks.h"
#include "game/app/draw/text_widgets.h"
#include "game/app/draw/value_drawing.h"
#include "game/app/draw/window_drawing.h"
#include "game/app/soft_label.h"
#include "game/app/translate.h"
#include "game/data/item_data.h"
#include "game/state/new_marks.h"
#include "game/windows/sub_form.h"
#include "game/windows/widgets/list_cursor.h"
#include "game/windows/widgets/window_input.h"
#include "ids/common.h"
#include "ids/events.h"
#include "ids/sound.h"

namespace brix::game {
namespace {

constexpr ListCursor kList;

}  // namespace

void UpdateAutoStockKey(SubForm& window, ItemData& item) {
    const bool switchable = item.IsAutoStockChangeAble();
    window.ShowSoftKeys(switchable ? SOFT_AUTOSTOCK : SOFT_NONE, SOFT_MODORU);
    // The key switches the prize's restock in place, with the decide sound; its mark beside the icon is all that
    // shows the change, and nothing opens.
    if (switchable && IsPushSoftLabel(SOFT_AUTOSTOCK)) {
        item.isAutoStock_ = !item.isAutoStock_;
        AppData::GetInstance().PlaySe(RESSOUND_SND_06DECIDE);
    }
}

void ItemListWindow::Init(SubForm& window) {
    AppData& app = AppData::GetInstance();
    items_.Clear();
    for (const Ref<ItemData>& item : app.itemData_) {
        if (item->haveNum_ > 0 && !item->Check(ItemData::FLAG_BUY_ONCE)) items_.Add(item);
    }
    if (items_.IsEmpty()) {
        app.ExecEvent(EVENT_ITEM_NONE);
        window.Pop();
    }
}

// Select does nothing in this list, with no sound or word, as the window's rule sets: it only shows what is held, and
// its one action is the restock key in the left corner.
bool ItemListWindow::Update(SubForm& window) {
    kList.Move(window, items_.Size());
    if (IsBackPressed()) {
        RefreshNewItem();
        window.Pop();
    } else {
        UpdateAutoStockKey(window, *items_[window.select_]);
    }
    return true;
}

void ItemListWindow::Draw(SubForm& window, Graphics& g) {
    DrawWindow(g, 220, 168, 0, LT("アイテム一覧"));
    DrawBox(g, 17, 74, 219, 184);
    DrawLabel(g, "名前", 30, 70);
    DrawLabel(g, "所持", 185, 70);
    kList.Draw(window, g, items_.Size(), [&](int index, int y) {
        const ItemData& item = *items_[index];
        item.Draw_icon(g, 30, y);
        if (item.IsAutoStockChangeAble()) DrawAutoStockTag(g, 30, y, item.isAutoStock_);
        DrawLabel(g, item.name_, 50, y + 2);
        Draw_count_objNum(g, 210, y + 3, item.haveNum_, RESCOM_SEB_NUMBER05, Graphics::ANCHOR_RIGHT);
        if (item.new_) DrawRowNewMark(window, g, y);
    });
    kList.DrawNewsBeyond(window, g, items_.Size(), [&](int index) { return items_[index]->new_; });
    items_[window.select_]->Draw_winBtmExplain2(g, 120, 200);
    AddTapToSelect();
}

}  // namespace brix::game
