#include "game/windows/machines/item_pick_windows.h"

#include <utility>
#include <vector>

#include "framework/graphics/graphics.h"
#include "game/app/app_data.h"
#include "game/app/draw/icons.h"
#include "game/app/draw/text_util.h"
#include "game/app/draw/text_widgets.h"
#include "game/app/draw/value_drawing.h"
#include "game/app/soft_label.h"
#include "game/app/translate.h"
#include "game/data/game_data.h"
#include "game/data/guest_data.h"
#include "game/data/item_data.h"
#include "game/sim/game_machine.h"
#include "game/state/user_data.h"
#include "game/windows/machines/item_show_window.h"
#include "game/windows/store/item_list_window.h"
#include "game/windows/sub_form.h"
#include "game/windows/widgets/machine_figures.h"
#include "game/windows/widgets/paging.h"
#include "game/windows/widgets/tall_list.h"
#include "game/windows/widgets/window_input.h"
#include "ids/common.h"
#include "ids/events.h"
#include "ids/sound.h"

namespace brix::game {
namespace {

constexpr int kPages = 2;
constexpr int kHeadingY = 64;
constexpr int kFooterY = 207;
constexpr int kLeft = Graphics::ANCHOR_LEFT;
constexpr int kRight = Graphics::ANCHOR_RIGHT;
// A row's confirm uses the item, with no question, so a click marks even the chosen row first.
constexpr ListCursor kUseList = MakeTallList(TouchOption::FLAG_MARKER | TouchOption::FLAG_MARK_CHOSEN_FIRST);

bool IsSweetsCrane(const SubForm& window) {
    return window.gameMachine_->Get_gameData()->Check(GameData::FLAG_UFO_SWEET);
}

int& PrizeSettingCount() {
    return UserData::GetInstance().paramI_[PARAMI_SETPRIZENUM];
}

void DrawStock(Graphics& g, int x, int y, const ItemData& item) {
    Draw_count_objNum(g, x, y, item.haveNum_, item.haveNum_ < 1 ? RESCOM_SEB_NUMBER12 : RESCOM_SEB_NUMBER05, kRight);
}

void DrawPrizeHeadings(Graphics& g, int page) {
    DrawLabel(g, "名前", 30, kHeadingY);
    if (page == 0) {
        DrawLabel(g, "所持", 128, kHeadingY);
        DrawLabel(g, GameData::Get_paramName(GameData::PARAM_PRICE), 178, kHeadingY);
    } else {
        GameData::Draw_paramIcon(g, 113, kHeadingY - 2, GameData::PARAM_DIFFICULT);
        DrawFittedString(g, LT(GameData::Get_paramName(GameData::PARAM_DIFFICULT)), 131, kHeadingY, 50);
        DrawLabel(g, "価格", 184, kHeadingY);
    }
}

void DrawPrizeFigures(Graphics& g, int y, int page, const ItemData& item) {
    if (page == 0) {
        DrawStock(g, 148, y, item);
        Draw_plusMoney(g, 210, y, item.ufoParam_[ItemData::UFOPIDX_PRICE], RESCOM_SEB_NUMBER08, kRight);
        return;
    }
    Draw_plusValue(g, 155, y, item.ufoParam_[ItemData::UFOPIDX_DIFFICULT], RESCOM_SEB_NUMBER08, kRight);
    if (item.rankShop_ == DATA_NONE) {
        DrawFittedString(g, LT("非売品"), 210, y - 1, 52, SC_WINDOW_BLACK, kRight);
    } else {
        item.Draw_costValue(g, 210, y, item.GetPrice(), RESCOM_SEB_NUMBER08, kRight);
    }
}

}  // namespace

void ItemPickWindow::Init(SubForm& window) {
    items_.Clear();
    for (const Ref<ItemData>& item : AppData::GetInstance().itemData_) {
        if (!item->Check(ItemData::FLAG_BUY_ONCE) && IsListed(window, *item)) items_.Add(item);
    }
    if (items_.IsEmpty()) {
        ReportEmpty(window);
        window.Pop();
    }
}

bool ItemPickWindow::Update(SubForm& window) {
    kTallList.Move(window, items_.Size());
    TurnPage(window, kPages);
    if (IsSelectPressed()) {
        Choose(window, items_[window.select_]);
    } else if (IsBackPressed() || IsPushSoftLabel(SOFT_KETTEI)) {
        window.Pop();
    }
    return true;
}

bool UseItemWindow::IsListed(const SubForm& window, const ItemData& item) const {
    return item.haveNum_ > 0 && IsItemForMachines(item) && IsItemOfUse(item, *window.gameMachine_);
}

void UseItemWindow::ReportEmpty(const SubForm& /*window*/) const {
    AppData::GetInstance().ExecEvent(EVENT_ITEM_NONE);
}

// The list stays open while items are used, so it can still hold an item that the one used before has left with
// nothing more to change on this machine: the show says so, and the item is kept. An item whose last copy has been used
// stays in it too, its name grey beside its 0, and select on it does nothing at all, with no sound or word, as the
// list's rule sets.
// The list opens on its first item and one press uses the item chosen, with no question, as the list's rule sets. It
// comes up in answer to the press on the machine's window, so it takes the keys pressed after that one at once, as any
// window that the player asked for does: only a press within a frame of that one reaches it before it has been shown.
// A click takes the list's two steps of the marker, the first marking the row it lands on, the chosen one too, and
// the second on the marked row using it (`kUseList`).
void UseItemWindow::Choose(SubForm& window, const Ref<ItemData>& item) {
    if (item->haveNum_ < 1) return;
    const bool ofUse = IsItemOfUse(*item, *window.gameMachine_);
    if (ofUse) item->SubItem();
    const Ref<SubForm> show = window.Open(TYPE_TENANT_ITEM_ANIME);
    show->gameMachine_ = window.gameMachine_;
    show->gameData_ = window.gameData_;
    show->itemData_ = item;
    if (!ofUse) return;
    window.subForm_ = show;

    UserData& store = UserData::GetInstance();
    if (AppData::GetInstance().CheckAlreadyEvent(EVENT_INIT_LETSUSEITEM)) ++store.paramI_[PARAMI_TUTORIAL_USEITEMNUM];
    store.Count_testLogParam(TESTLOG_34_USEITEM_NUM, 1);
}

// One press uses an item, and its show takes a press or two to get past; a player who presses on at a reader's pace
// after it would use the item still chosen under it, with nothing that asks. So, as the merchant's lists do after a
// purchase, the list comes back from an item that was used with no row chosen, and Enter uses nothing until an arrow
// or the wheel has chosen one, the item just used; a click on a row chooses that one, and the next click on it uses
// it. Back still closes it. Once the last copy of every item listed has been used there is nothing left that a press
// could use: the list stands on the item used, as it opened, and its foot explains that item rather than ask for a row.
bool UseItemWindow::Update(SubForm& window) {
    if (std::exchange(window.subForm_, nullptr)) {
        usedRow_ = window.select_;
        bool anyHeld = false;
        for (const Ref<ItemData>& item : items_) anyHeld = anyHeld || item->haveNum_ > 0;
        if (anyHeld) afterUse_.Forget(window.select_);
    }
    if (afterUse_.Choose(window.select_, usedRow_)) {
        kTallList.Fit(window, items_.Size());
        return true;
    }
    if (!afterUse_.IsNoneChosen()) return ItemPickWindow::Update(window);
    if (IsBackPressed() || IsPushSoftLabel(SOFT_KETTEI)) window.Pop();
    return true;
}

void UseItemWindow::Draw(SubForm& window, Graphics& g) {
    DrawTallListFrame(g, LT("アイテムを使う"));
    DrawLabel(g, "名前", 30, kHeadingY);
    DrawLabel(g, "所持", 185, kHeadingY);
    kUseList.Draw(window, g, items_.Size(), [&](int index, int y) {
        const ItemData& item = *items_[index];
        item.Draw_icon(g, 30, y + 1);
        DrawLabel(g, item.name_, 50, y + 3,
                  item.haveNum_ < 1 ? GreyedColor(kUseList.Highlights(window, index)) : SC_WINDOW_BLACK);
        DrawStock(g, 210, y + 4, item);
    });
    if (afterUse_.IsNoneChosen()) {
        DrawFittedString(g, LT(RowAfterPurchase::kHowToChooseARow), 120, kFooterY - 1, 200, SC_WINDOW_BLUE,
                         Graphics::ANCHOR_CENTER, kWindowFontSize);
    } else {
        items_[window.select_]->Draw_winBtmExplain(g, 120, kFooterY, Graphics::ANCHOR_CENTER);
    }
}

void CranePrizeWindow::Init(SubForm& window) {
    ItemPickWindow::Init(window);
    window.select_ = items_.IndexOf(AppData::GetInstance().itemData_[window.gameMachine_->GetUfoItem()]);
    kTallList.Fit(window, items_.Size());
}

bool CranePrizeWindow::IsListed(const SubForm& window, const ItemData& item) const {
    return item.ufoItemType_ == (IsSweetsCrane(window) ? ItemData::UFOITEMTYPE_SWEET : ItemData::UFOITEMTYPE_UFO) &&
           (item.IsAutoStockChangeAble() || item.haveNum_ > 0);
}

void CranePrizeWindow::ReportEmpty(const SubForm& window) const {
    AppData::GetInstance().ExecEvent(IsSweetsCrane(window) ? EVENT_ITEM_NONE_FOOD : EVENT_ITEM_NONE);
}

bool CranePrizeWindow::Update(SubForm& window) {
    PrizeSettingCount() = Max(PrizeSettingCount(), 1);
    ItemData& item = *items_[window.select_];
    const bool wasRestocked = item.isAutoStock_;
    UpdateAutoStockKey(window, item);
    if (item.isAutoStock_ != wasRestocked) ++PrizeSettingCount();
    return ItemPickWindow::Update(window);
}

// A prize with none held is offered when it can be restocked, and choosing it sets it like any other, with no word
// but the usual one: the game sets it so, the row's red count is the warning, and the crane tells of its empty tray
// itself.
void CranePrizeWindow::Choose(SubForm& window, const Ref<ItemData>& item) {
    AppData& app = AppData::GetInstance();
    GameMachine& crane = *window.gameMachine_;
    if (crane.GetUfoItem() != item->id_) crane.yearPrize_ = 0;
    crane.SetUfoItem(item->id_);
    crane.UpdateParam();
    app.ExecEvent(EVENT_UFOITEM_CHANGE,
                  Concat(crane.Get_gameData()->name_, "\t<pic=pic_tresureIcon", item->icon_, '>', item->name_));
    ++PrizeSettingCount();
    UserData::GetInstance().Count_testLogParam(TESTLOG_38_UFOPRIZE_CHANGE_NUM, 1);
    app.PlaySe(RESSOUND_SND_06DECIDE);
    window.Pop();
}

void CranePrizeWindow::Draw(SubForm& window, Graphics& g) {
    DrawTallListFrame(g, LT("景品の選択 <0>/2", Concat(window.page_ + 1)));
    Draw_titleBarArrow(window, g, kTallListWidth, kTallListHeight);
    DrawPrizeHeadings(g, window.page_);
    // Every prize's name at one size, the one at which the longest fits before the stock: a short name a size above a
    // long one read as a row apart.
    constexpr int kNameRoom = 70;
    std::vector<TextInRoom> names;
    for (const Ref<ItemData>& item : items_) names.push_back({LT(item->name_), kNameRoom});
    const int nameSize = FitColumnFontSize(g, names, En() ? 10 : kWindowFontSize);
    kMarkedTallList.Draw(window, g, items_.Size(), [&](int index, int y) {
        const ItemData& item = *items_[index];
        DrawItemWithTag(g, 30, y + 1, item);
        DrawFittedString(g, LT(item.name_), 50, y + 3, kNameRoom, SC_WINDOW_BLACK, kLeft, nameSize);
        DrawPrizeFigures(g, y + 4, window.page_, item);
    });
    GameData::Draw_ufoItemExplain(g, kFooterY, items_[window.select_]);
}

// Every prize of either crane in the table's order, won or not, so that the rows the guest lacks show what is left to
// win; the count at the foot counts only those won, and one win may lie far down the list among rows of "????".
bool PrizesWonWindow::IsListed(const SubForm& /*window*/, const ItemData& item) const {
    return item.ufoItemType_ != ItemData::UFOITEMTYPE_NONE;
}

void PrizesWonWindow::Choose(SubForm& window, const Ref<ItemData>& /*item*/) {
    window.Pop();
}

void PrizesWonWindow::Draw(SubForm& window, Graphics& g) {
    const GuestData& guest = *window.guestData_;
    DrawTallListFrame(g, LT("ｸﾚｰﾝ景品獲得ﾘｽﾄ"));
    DrawLabel(g, "名前", 30, kHeadingY);
    DrawLabel(g, "獲得", 191, kHeadingY, SC_WINDOW_BLACK, Graphics::ANCHOR_CENTER);
    kTallList.Draw(window, g, items_.Size(), [&](int index, int y) {
        const ItemData& item = *items_[index];
        if (guest.ufoGetItem_[item.id_]) {
            item.Draw_icon(g, 30, y + 1);
            DrawLabel(g, item.name_, 50, y + 3);
            Draw_icon(g, 179, y + 1, ICON_CHECK, 0);
        } else {
            DrawLabel(g, kUnknownName, 30, y + 3, GreyedColor(kTallList.Highlights(window, index)));
        }
    });
    const auto [kinds, money] = guest.GetUfoGetParam().elements;
    // What the prizes won add to the guest's purse, as a plus amount under the purse's word, not the purse itself.
    const int width = Draw_plusMoney(g, 208, kFooterY + 1, money, RESCOM_SEB_NUMBER08, kRight, kCommaColumn);
    DrawLabel(g, "所持金", 204 - width, kFooterY, SC_WINDOW_BLACK, kRight);
    // The count of kinds at its size where it fits before the purse's word, else smaller: with every prize won and
    // their bonus of four figures, "Earned 30 in total" ran into "Cash".
    constexpr int kGap = 4;
    const int labelLeft = 204 - width - Get_strLen(g, LT("所持金"), kWindowFontSize);
    DrawFittedString(g, Concat(LT("獲得"), ' ', LT("<co=0065FF><0></co>種", Concat(kinds))), 30, kFooterY,
                     labelLeft - kGap - 30);
}

}  // namespace brix::game
