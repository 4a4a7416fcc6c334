// Buying and selling items.

#include <vector>

#include "framework/graphics/canvas.h"
#include "framework/graphics/graphics.h"
#include "framework/media/resource_manager.h"
#include "game/app/app_data.h"
#include "game/app/clamp.h"
#include "game/app/draw/icons.h"
#include "game/app/draw/marks.h"
#include "game/app/draw/sprite_drawing.h"
#include "game/app/draw/text_util.h"
#include "game/app/draw/text_widgets.h"
#include "game/app/draw/value_drawing.h"
#include "game/app/draw/window_drawing.h"
#include "game/app/translate.h"
#include "game/data/guest_data.h"
#include "game/data/icon_ref.h"
#include "game/data/item_data.h"
#include "game/screens/game_form.h"
#include "game/screens/game_view.h"
#include "game/state/new_marks.h"
#include "game/state/shop_help_line.h"
#include "game/windows/narration/talk_speaker.h"
#include "game/windows/shop/shop_counter.h"
#include "game/windows/shop/shop_windows.h"
#include "game/windows/store/item_list_window.h"
#include "game/windows/sub_form.h"
#include "game/windows/widgets/list_cursor.h"
#include "game/windows/widgets/machine_figures.h"
#include "game/windows/widgets/paging.h"
#include "game/windows/widgets/window_input.h"
#include "ids/events.h"
#include "ids/sound.h"

namespace brix::game {
namespace {

constexpr int kListWidth = 220;
constexpr int kListHeight = 168;
constexpr int kQuantityWidth = 200, kQuantityHeight = 123;
constexpr int kLeft = Graphics::ANCHOR_LEFT;
constexpr int kRight = Graphics::ANCHOR_RIGHT;
// A buy-once item is bought at its row's confirm, with no question, so a click marks even the chosen row first.
constexpr ListCursor kList{.touchFlags = TouchOption::FLAG_MARKER | TouchOption::FLAG_MARK_CHOSEN_FIRST};
// The face beside the question of how many, when the game screen's speed-up button sells them: this fighter's, as the
// window's rule sets, though the merchant offers them in the talk before it. From the shop it is the merchant's.
constexpr int kSpeedUpSeller = 4;

enum ListPage { PAGE_PRICE, PAGE_PRIZE_BONUS, LIST_PAGES };
enum QuantityFocus { FOCUS_BUTTON, FOCUS_QUANTITY };

struct PrizeBonus {
    IconRef icon;
    const char* name;
    int width;
};

constexpr PrizeBonus GuestParamBonus(int param) {
    return {{ICON_GUESTPARAM, param}, GuestData::PARAM_NAME[param], 26};
}

// By ItemData's UFOITEMGETTYPE_.
constexpr Table<PrizeBonus, 5> kPrizeBonuses = {{
    GuestParamBonus(GuestData::PARAM_FIRE),
    {kHeartIcon, "満足", 35},
    GuestParamBonus(GuestData::PARAM_GAME),
    GuestParamBonus(GuestData::PARAM_BRAIN),
    GuestParamBonus(GuestData::PARAM_LUCK),
}};

bool IsSelling(const SubForm& window) {
    return window.value1_ == ItemData::PRICEMODE_SELL;
}

bool IsOnlyCopyHeld(const ItemData& item) {
    return item.Check(ItemData::FLAG_BUY_ONCE) && item.haveNum_ > 0;
}

Vector<Ref<ItemData>> ListItemsToSell() {
    Vector<Ref<ItemData>> items;
    for (const Ref<ItemData>& item : AppData::GetInstance().itemData_) {
        if (item->haveNum_ > 0 && !item->Check(ItemData::FLAG_BUY_ONCE | ItemData::FLAG_GAMESPEEDUP)) items.Add(item);
    }
    return items;
}

void AskQuantity(SubForm& window, const Ref<ItemData>& item) {
    window.Open(TYPE_SHOPPING_ITEMSELECT2, window.value1_)->itemData_ = item;
}

void OfferToSell(SubForm& window, const Ref<ItemData>& item) {
    if (item->haveNum_ < 1) {
        AppData::GetInstance().ExecEvent(EVENT_ITEM_NONE);
    } else {
        AskQuantity(window, item);
    }
}

// One copy of a one-off item (a uniform, a fighter, a special corner's plan) is all there is to buy, so it is bought
// on the first confirm, with no quantity to choose, and shows what it gives at once; anything else asks how many.
void OfferToBuy(SubForm& window, const Ref<ItemData>& item) {
    if (!RequireFunds(item->costType_, item->GetPrice())) return;
    if (IsOnlyCopyHeld(*item) || item->haveNum_ >= ItemData::HAVENUM_MAX) {
        AppData::GetInstance().ExecEvent(EVENT_SHOP_HAVENUM_MAX);
    } else if (item->Check(ItemData::FLAG_BUY_ONCE)) {
        UserData::GetInstance().BuyItem2(item, 1);
    } else {
        AskQuantity(window, item);
    }
}

void DrawPrice(const SubForm& window, Graphics& g, int x, int y, const ItemData& item, int quantity, int digits) {
    const int price = quantity * item.GetPrice(window.value1_);
    item.Draw_costValue(g, x, y, price, IsSelling(window) ? digits : GetPriceDigits(item.costType_, price, digits),
                        kRight);
}

void DrawPrizeBonus(Graphics& g, int y, const ItemData& item) {
    if (item.ufoItemType_ == ItemData::UFOITEMTYPE_NONE) return;
    const PrizeBonus& bonus = kPrizeBonuses[item.ufoItemGetParam_[ItemData::UFOITEMGETPARAMIDX_TYPE]];
    Draw_icon(g, 138, y, bonus.icon.sheet, bonus.icon.index);
    DrawFittedString(g, LT(bonus.name), 156, y + 2, bonus.width, SC_WINDOW_BLACK, kLeft, 10);
    Draw_plusValue(g, 210, y + 3, item.ufoItemGetParam_[ItemData::UFOITEMGETPARAMIDX_VALUE], RESCOM_SEB_NUMBER08,
                   kRight);
}

// The name's column, the room before the stock's figures, and the stock's right end.
constexpr int kNameX = 50, kNameRoom = 76, kStockRight = 154;

// A one-off item shows no stock, so its name has the stock's column too, up to the price, on the page of prize bonuses
// as well, where it has none.
int NameRoom(const ItemData& item) {
    const bool noStock = item.Check(ItemData::FLAG_BUY_ONCE) && item.ufoItemType_ == ItemData::UFOITEMTYPE_NONE;
    return noStock ? kStockRight - kNameX : kNameRoom;
}

// Every name of the list stands at one size, the one at which its longest fits its room: some names written whole in
// full-width letters are too long for the list's size, and a short name a size above a long one read as a row apart.
int NameSize(Graphics& g, const Vector<Ref<ItemData>>& items) {
    std::vector<TextInRoom> names;
    for (const Ref<ItemData>& item : items) names.push_back({LT(item->name_), NameRoom(*item)});
    return FitColumnFontSize(g, names, En() ? 10 : kWindowFontSize);
}

void DrawItemRow(const SubForm& window, Graphics& g, int y, const ItemData& item, bool chosen, int nameSize) {
    const bool unavailable = IsOnlyCopyHeld(item) || (IsSelling(window) && item.haveNum_ < 1);
    if (item.new_) DrawRowNewMark(window, g, y);
    DrawItemWithTag(g, 30, y, item);
    DrawFittedString(g, LT(item.name_), kNameX, y + 2, NameRoom(item),
                     unavailable ? GreyedColor(chosen) : SC_WINDOW_BLACK, kLeft, nameSize);
    if (window.page_ == PAGE_PRIZE_BONUS) {
        DrawPrizeBonus(g, y, item);
        return;
    }
    if (!item.Check(ItemData::FLAG_BUY_ONCE)) {
        Draw_count_objNum(g, kStockRight, y + 3, item.haveNum_, RESCOM_SEB_NUMBER05, kRight);
    }
    DrawPrice(window, g, 210, y + 3, item, 1, RESCOM_SEB_NUMBER08);
}

void DrawThanks(const SubForm& window, Graphics& g) {
    const ShopHelpLine& deal = shopHelpLine;
    const ItemData& item = *AppData::GetInstance().itemData_[deal.shopMode_helpMsg_itemId];
    const int total = deal.shopMode_helpMsg_num * deal.shopMode_helpMsg_price;
    // A total of six figures and more, with its commas' columns, reaches the count of ten and more before it: the
    // count, the item and the thanks give up the room, so that the count ends two pixels clear of the total.
    constexpr int kTotalRight = 219, kCountX = 131, kGap = 2;
    const int digit = GetDigitWidth(RESCOM_SEB_NUMBER05);
    const int countRight = kCountX + digit + 2 + GetFig(deal.shopMode_helpMsg_num) * digit;
    const bool inMoney = IsSelling(window) || item.costType_ != COSTTYPE_RP_TICKET;
    const int totalLeft = kTotalRight - kFixedDigitWidth - MoneyWidth(total, kCommaColumn);
    const int shift = inMoney ? Max(0, countRight + kGap - totalLeft) : 0;
    DrawMerchantFace(g, 18, 197);
    DrawFittedString(g, LT(deal.shopMode_helpMsg), 42, 201, 70 - shift);
    item.Draw_icon(g, 113 - shift, 199);
    Draw_multiValue(g, kCountX - shift, 202, deal.shopMode_helpMsg_num, RESCOM_SEB_NUMBER05, kLeft, 2, DIGIT_TIMES);
    if (IsSelling(window)) {
        Draw_plusMoney(g, kTotalRight, 202, total, RESCOM_SEB_NUMBER08, kRight, kCommaColumn);
    } else {
        item.Draw_costValue(g, kTotalRight, 202, total, RESCOM_SEB_NUMBER12, kRight, true);
    }
}

}  // namespace

void ShopItemsWindow::Init(SubForm& window) {
    items_ = IsSelling(window) ? ListItemsToSell() : ItemData::GetShopItemList();
    if (items_.IsEmpty()) {
        AppData::GetInstance().ExecEvent(IsSelling(window) ? EVENT_ITEM_NONE : EVENT_SHOP_NONE);
        window.Pop();
    } else {
        shopHelpLine.SetHelpMsgInit(window.value1_);
    }
}

bool ShopItemsWindow::Update(SubForm& window) {
    shopHelpLine.UpdateHelpMsg(window.value1_);
    kList.Move(window, items_.Size());
    TurnPage(window, LIST_PAGES);
    const Ref<ItemData>& chosen = items_[window.select_];
    // Restock in the left corner belongs to the chosen row, as the list's rule sets: it stands only while that row's
    // restock may be switched, a prize that the shop sells at the store's rank and that is not bought once only. So a
    // sale leaves it as it was, and a prize of a higher rank, held from a gift, shows none; the row's tag beside its
    // icon tells the same.
    UpdateAutoStockKey(window, *chosen);
    if (IsSelectPressed()) {
        if (!shopHelpLine.Dismiss(window.value1_)) (IsSelling(window) ? OfferToSell : OfferToBuy)(window, chosen);
    } else if (IsBackPressed()) {
        for (const Ref<ItemData>& item : items_) {
            item->isShopSee_ = true;
            item->new_ = false;
        }
        RefreshNew_item();
        window.Pop();
    }
    return true;
}

// Buying and selling share one title, the merchant's name and the page, and one header, as the shop's layout sets;
// what tells a sale is the door that opened it, its lower prices and the sale's total in the thanks line.
std::optional<Rect> ShopItemsWindow::GetFrameAskingAPrice() const {
    return GetWindowFrame(kListWidth, kListHeight);
}

void ShopItemsWindow::Draw(SubForm& window, Graphics& g) {
    DrawWindow(g, kListWidth, kListHeight, 0, PageTitle(MERCHANT_NAME, window.page_, LIST_PAGES));
    Draw_titleBarArrow(window, g, kListWidth, kListHeight);
    DrawBox(g, 17, 74, 219, 184);
    DrawLabel(g, "名前", 30, 70);
    if (window.page_ == PAGE_PRICE) {
        DrawLabel(g, "所持", 134, 70);
        DrawLabel(g, "価格", 185, 70);
    } else {
        // The heading keeps GET in Latin capitals in Japanese, as the game's rules write it.
        DrawLabel(g, "景品GETﾎﾞｰﾅｽ", 139, 70);
    }
    const int nameSize = NameSize(g, items_);
    kList.Draw(window, g, items_.Size(), [&](int index, int y) {
        DrawItemRow(window, g, y, *items_[index], kList.Highlights(window, index), nameSize);
    });
    kList.DrawNewsBeyond(window, g, items_.Size(), [&](int index) { return items_[index]->new_; });
    if (shopHelpLine.IsThanking()) {
        DrawThanks(window, g);
    } else {
        items_[window.select_]->Draw_winBtmExplain2(g, 120, 201);
    }
}

void ShopQuantityWindow::Init(SubForm& /*window*/) {
    quantity_ = 1;
}

bool ShopQuantityWindow::Update(SubForm& window) {
    const int stock = window.itemData_->haveNum_;
    const int most = Max(IsSelling(window) ? stock : ItemData::HAVENUM_MAX - stock, 1);
    const bool left = IsKeyRepeat(Canvas::KEY_LEFT);
    const bool right = IsKeyRepeat(Canvas::KEY_RIGHT);
    if (left) quantity_ = Max(quantity_ - 1, 1);
    if (right) quantity_ = Min(quantity_ + 1, most);
    // It clicks at either end too.
    if (left || right) AppData::GetInstance().PlaySe(RESSOUND_SND_06DECIDE);

    // Enter deals whatever is highlighted, the count or the button, as the shop's rule sets: this window is the deal
    // itself, asked for at the list, and has no "no" to start on; Back leaves it without one.
    if (IsKeyPulse(Canvas::KEY_SELECT)) {
        Deal(window);
    } else if (IsBackPressed()) {
        window.Pop();
    }
    return true;
}

void ShopQuantityWindow::Deal(SubForm& window) const {
    const Ref<ItemData>& item = window.itemData_;
    if (IsSelling(window)) {
        UserData::GetInstance().SellItem2(item, quantity_);
        // The list under it tells a closed deal from Back by this, for a sale as for a purchase.
        window.result_ = DIALOG_YES;
        window.Pop();
    } else if (RequireFunds(item->costType_, quantity_ * item->GetPrice())) {
        UserData::GetInstance().BuyItem2(item, quantity_);
        window.result_ = DIALOG_YES;
        window.Pop();
    }
}

std::optional<Rect> ShopQuantityWindow::GetFrameAskingAPrice() const {
    return GetWindowFrame(kQuantityWidth, kQuantityHeight);
}

void ShopQuantityWindow::Draw(SubForm& window, Graphics& g) {
    constexpr int kIconWidth = 18;
    const ItemData& item = *window.itemData_;
    const bool selling = IsSelling(window);
    DrawWindow(g, kQuantityWidth, kQuantityHeight, 0, nullptr);
    DrawBox(g, 27, 96, 209, 161);
    const int left = 120 - (g.StringWidth(LT(item.name_)) + kIconWidth) / 2;
    // The icon stands at y 71, as set: one below the top of the 19-high title bar, so that the icon, the grade discs
    // at its corners among them, fills the bar from its top border to its foot line. The restock tag at its corner
    // stands four higher, as set too, so its rim lies on the window's outline, never beyond it.
    DrawItemWithTag(g, left, 71, item);
    DrawLabel(g, item.name_, left + kIconWidth, 73, SC_WINDOW_WHITE);

    DrawCommonImage(g, 66, 89, RESCOM_IMG_SHOP_SPEECH);
    DrawLabel(g, selling ? "売却数を決めてね" : "購入数を決めてね", 77, 92);
    if (window.dialogId_ == GameForm::DLGID_TEST_SPEEDUP) {
        Draw_icon(g, 43, 106, ICON_TM_PLAYER_1P_FRAME, kSpeedUpSeller);
    } else {
        DrawMerchantFace(g, 43, 90);
    }

    DrawQuantity(window, g);
    DrawLabel(g, "合計金額", 40, 147);
    DrawPrice(window, g, 193, 148, item, quantity_, RESCOM_SEB_NUMBER05);
    const bool onButton = window.select_ == FOCUS_BUTTON;
    // A lone button at the window's foot: a click on the foot row well beside its plate buys or sells, as a finger's
    // would, and the window's frame stops it. Upward it keeps to its plate: a click on the box of the count and the
    // total is on neither, and must spend nothing.
    Draw_btmMsg_touch(g, LT(selling ? "売却する" : "購入する"), 120, 176, onButton, onButton, FOCUS_BUTTON,
                      SC_WINDOW_BLACK, FootButtonTouch(TouchOption::FLAG_TOUCH_F_RECT | TouchOption::FLAG_MARKER));
}

void ShopQuantityWindow::DrawQuantity(const SubForm& window, Graphics& g) const {
    constexpr int kFocus = VALUE_SELECT | FOCUS_QUANTITY;
    const Ref<Seb>& arrows = AppData::GetInstance().resCom_->GetSeb(RESCOM_SEB_ARROW00);
    GameView& view = GameView::GetInstance();
    DrawLabel(g, IsSelling(window) ? "売却数" : "購入数", 40, 122);
    // The arrows take a press well round them, as the window's layout sets for a finger: 20 above and below, 40
    // outwards and 10 towards the count. So a click on the total's row under an arrow steps the count too, and a
    // double click there steps it twice. Kept: it changes only the count, shown between the arrows, and spends
    // nothing; Buy alone buys.
    view.AddTouch(g, ID_ARROWPRESS2, 145, 129, arrows, 0, KEYID_LEFT,
                  TouchOption::Create()->ExtendValues(kFocus)->Margin(40, 10, 20, 20));
    view.AddTouch(g, ID_ARROWPRESS2, 196, 129, arrows, 1, KEYID_RIGHT,
                  TouchOption::Create()->ExtendValues(kFocus)->Margin(10, 40, 20, 20));
    if (window.select_ == FOCUS_QUANTITY) g.FillRect(155, 121, 31, 14, SC_WINDOW_SELECT);
    DrawNumImage(g, RESCOM_SEB_NUMBER08, quantity_, 171, 123, 0, Graphics::ANCHOR_CENTER);
}

}  // namespace brix::game
