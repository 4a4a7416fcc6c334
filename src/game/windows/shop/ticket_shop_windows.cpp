#include "game/windows/shop/ticket_shop_windows.h"

#include "framework/app/main_thread.h"
#include "framework/base/graph.h"
#include "framework/base/j_system.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/offscreen.h"
#include "framework/media/image.h"
#include "framework/media/resource_manager.h"
#include "game/app/app_data.h"
#include "game/app/clamp.h"
#include "game/app/draw/marks.h"
#include "game/app/draw/number_drawing.h"
#include "game/app/draw/text_util.h"
#include "game/app/draw/text_widgets.h"
#include "game/app/draw/value_drawing.h"
#include "game/app/draw/window_drawing.h"
#include "game/app/lib.h"
#include "game/app/translate.h"
#include "game/windows/rewards/reward_window.h"
#include "game/windows/shop/shop_counter.h"
#include "game/windows/sub_form.h"
#include "game/windows/tables/store_tables.h"
#include "game/windows/widgets/window_input.h"
#include "ids/event.h"

namespace brix::game {
namespace {

constexpr int kPacks = TICKET_SHOP_NUMS.Length();
// With more than this in hand, no pack is sold.
constexpr int kMostTicketsHeld = 500;
// The rows stand four units inside the window on either side: wider, the outline round a marked row, three units past
// it, lay over the window's right border and read as run out onto the floor. The price plate still ends inside.
constexpr int kRowWidth = 220;
constexpr int kRowHeight = 27;
constexpr int kRowGap = 3;
// A row takes clicks on its frame and a unit above and below it, not down to the next row's top: the outline round a
// marked row, three units past what it takes, then stands four units round the frame on every side. Reaching to the
// next row's top, the outline round the last pack lay over the window's bottom border, and no place of the list kept
// both it and the first pack's outline, over the headers, clear.
constexpr int kRowTouchHeight = 24;

// Centred in its square, as the layout sets, the window's top edge met the foot of the top bar's row of tickets and
// hearts on the upright screen, which shows the square's top under the bar; it stands three units lower, with all
// that it holds, which leaves its foot clear of the square's.
constexpr int kWidth = 228, kHeight = 218, kDrop = 3, kOffsetY = -12;

constexpr int kBannerWidth = 220;
constexpr int kBannerHeight = 75;
constexpr int kWipeFrames = 10;
// Keeps the banner's box and border sharp in a large window; the words are laid over the picture as it is shown, at
// the screen's own size. A power of two, so that the picture's pixels, a power of two across and down, come to a whole
// number of its units: at three, 1024 pixels made 341 units, the picture showed 0.997 of its size, and its words,
// sized by that, a size smaller than the windows'.
constexpr int kBannerDensity = 4;

constexpr int kCentre = Graphics::ANCHOR_CENTER;
constexpr int kRight = Graphics::ANCHOR_RIGHT;

int Get_ticketBuyPrice(int pack) {
    return TICKET_SHOP_PRICES_MONEY[pack];
}

// A save failure comes up over the banner at the press that bought the pack, where the player's next presses, to get
// past the banner, would close it unread and leave only the banner's word that all went well. So it takes no click
// while the clicks keep coming, as a window that comes up by itself, and no confirm key for a reader's pace.
Ref<SubForm> HeldUntilSeen(Ref<SubForm> failure) {
    const std::int64_t now = JSystem::CurrentTimeMillis();
    failure->HoldTouchWhilePressed(now);
    failure->HoldConfirmKeys(now);
    return failure;
}

// The shop sells while 500 or fewer are held, and a pack always costs its full price: with exactly 500 held the pack of
// 500 leaves 999, the stock's cap, and its last ticket is lost. That is the shop's own rule, kept as it stands.
void BuyPack(SubForm& window, int pack) {
    UserData& store = UserData::GetInstance();
    if (store.Get_researchPoint(RESEARCHPOINT_TICKET) > kMostTicketsHeld) {
        window.Push(SubForm::MakeDialog(LT("チケットを消費してから\n購入してください。")));
        return;
    }
    if (!PayMoney(Get_ticketBuyPrice(pack))) return;
    store.Add_researchPoint(RESEARCHPOINT_TICKET, TICKET_SHOP_NUMS[pack]);
    AppData& app = AppData::GetInstance();
    // A pack bought is saved at once, so that the money paid and the tickets got stand together even if the game is
    // killed. The save goes into the record that the game came from or was last saved to: a manual save here would
    // write over the player's own save of another point of the game, or of another store, without a word.
    const String failure = app.SaveForAction([&] { app.SaveGameInPlace(); });
    const Ref<SubForm> banner = CreateGetInstallBonus(TICKET_SHOP_NUMS[pack]);
    window.subForm_ = banner;
    window.Push(banner);
    if (!failure.IsNull()) banner->Push(HeldUntilSeen(SubForm::MakeDialog(failure)));
}

// The chosen pack's frame is filled with the highlight of the chosen row, as in every other list: it is the pack that a
// click or Enter buys at once, and with the hand alone beside an unmarked frame the first click on a fresh shop bought
// a pack that did not look chosen. The others keep the shop's own pale fill.
void TicketShopListElementRender(Graphics& g, int index, int x, int y, bool chosen) {
    const int price = Get_ticketBuyPrice(index);
    g.FillRect(x, y + 1, 136, 22, chosen ? Color(SC_WINDOW_SELECT) : Color(247, 253, 247));
    g.DrawRect2(x, y + 1, 136, 22, Color(99, 98, 98));
    Draw_icon(g, x + 5, y + 5, kTicketIcon.sheet, kTicketIcon.index);
    DrawNumImage(g, RESCOM_SEB_NUMBER_LARGE, TICKET_SHOP_NUMS[index], x + 108, y + 7, 0, kRight);
    // English needs no counter word, and translates this one as medals.
    if (!En()) {
        DrawStringBold_colorAndFontSize(g, LT("枚"), x + 111, y + 6, SC_WINDOW_WHITE, Color(74, 89, 109), 14,
                                        Graphics::ANCHOR_LEFT);
    }
    g.DrawImage(AppData::GetInstance().resEvent_->GetImage(RESEVENT_IMG_PRICE_PLATE), x + 129, y - 2);
    // The commas stand in a column of their own: squeezed into the gap between two digits, "2,500,000" read as one
    // run of figures on the plate. The plate's figures are drawn large, and in the shared column a comma touched the
    // foot of the 2 before it: here the column is one wider, a pixel clear of that figure. The longest price still
    // ends clear of the plate's point.
    constexpr int kPlateCommaColumn = kCommaColumn + 1;
    DrawNumImageComma_mark(g, GetPriceDigits(COSTTYPE_MONEY, price), price, x + 210, y + 9, 0, kPlateCommaColumn,
                           kRight);
}

// The shop's own popup, as its rule draws it: a flat box of the shop's teal with a white border and the count in
// white, no window frame and no title. It stands alone over the floor and closes at the next press.
void RenderBanner(Graphics& g, int tickets) {
    Lib::FillBox2(g, 0, 0, kBannerWidth, kBannerHeight, SC_WINDOW_WHITE, Color(82, 156, 169));
    DrawString_colorAndFontSize(g, LT("ﾁｹｯﾄ<0>枚を手に入れた!", Concat(tickets)), kBannerWidth / 2, kBannerHeight / 2,
                                SC_WINDOW_WHITE, kWindowFontSize, kCentre | Graphics::ANCHOR_MIDDLE);
}

}  // namespace

Ref<SubForm> CreateTicketShop() {
    return MakeRef<SubForm>(TYPE_TICKET_SHOP);
}

Ref<SubForm> CreateGetInstallBonus(int ticketNum) {
    return MakeRef<SubForm>(TYPE_GET_INSTALL_BONUS, ticketNum);
}

TicketShopWindow::TicketShopWindow()
    : scrollList_(1, kPacks, kPacks, kPacks, kRowHeight, kRowGap, VALUE_SELECT, 0, false) {
    // The shop buys a pack at the select key, with no question, and its rows carry the marker: a first tap marks a
    // pack and a second on it buys it. A click keeps those two steps even on the pack the hand points at, which the
    // shop opens on: one click there to look at it would buy it.
    scrollList_.SetElementSize(kRowWidth, kRowHeight)
        .SetTouchOptionFlag(TouchOption::FLAG_THROUGH | TouchOption::FLAG_MARKER | TouchOption::FLAG_MARK_CHOSEN_FIRST);
}

bool TicketShopWindow::Update(SubForm& window) {
    // A pack is bought at a single press, and its popup takes no press until it has opened; a player who presses on to
    // get past it, or clicks again at the spot, would buy the same pack again. So the shop comes back with no row
    // chosen, where Enter buys nothing until an arrow has chosen one, the pack just bought; a click on a pack chooses
    // that one, and the next click on it buys it.
    if (std::exchange(window.subForm_, nullptr)) {
        boughtPack_ = window.select_;
        afterPurchase_.Forget(window.select_);
    }
    if (afterPurchase_.Choose(window.select_, boughtPack_)) return true;
    if (window.select_ != kNoRow) CycleUpDown(window.select_, kPacks);
    if (IsSelectPressed()) {
        if (window.select_ != kNoRow) BuyPack(window, window.select_);
    } else if (IsBackPressed()) {
        window.Pop();
    }
    return true;
}

std::optional<Rect> TicketShopWindow::GetFrameAskingAPrice() const {
    return GetWindowFrame(kWidth, kHeight, kDrop, kOffsetY);
}

void TicketShopWindow::Draw(SubForm& window, Graphics& g) {
    DrawWindow(g, kWidth, kHeight, kDrop, LT("チケットショップ"), kOffsetY);
    // While no pack is chosen the line of headers says how to choose one: the window has no other line free, and each
    // row shows its pack's count and price without them.
    if (afterPurchase_.IsNoneChosen()) {
        DrawFittedString(g, LT(RowAfterPurchase::kHowToChooseARow), 120, 33 + kDrop, 208, SC_WINDOW_BLUE, kCentre,
                         kWindowFontSize);
    } else {
        DrawLabel(g, "購入数", 74, 33 + kDrop, SC_WINDOW_BLUE, kCentre);
        DrawLabel(g, "価格", 187, 33 + kDrop, SC_WINDOW_BLUE, kCentre);
    }
    DrawScrollList(window, g, 10, 50 + kDrop);
}

void TicketShopWindow::DrawScrollList(const SubForm& window, Graphics& g, int x, int y) {
    const auto rowTop = [&](int index) { return y + scrollList_.GetScroll() + index * scrollList_.GetElementHeight(); };
    scrollList_.DrawScrollBar(g, x, y);
    scrollList_.AddAreaTouch(g, x, y, kRowWidth);
    scrollList_.ClipRect(g, x, y, kRowWidth);
    for (int index = 0; index < kPacks; ++index) {
        TicketShopListElementRender(g, index, x, rowTop(index), index == window.select_);
        if (std::exchange(scrollList_.addTouchEnabled_, true)) {
            scrollList_.AddElementTouch(g, x, rowTop(index), kRowWidth, kRowTouchHeight, y, index);
        }
    }
    ScrollList2::PopClip(g);
    if (window.select_ != kNoRow) DrawHandRight(g, x + 52, rowTop(window.select_) + 13);
}

void TicketBannerWindow::Init(SubForm& window) {
    const auto render = [tickets = window.value1_](Graphics& g, Offscreen& target) {
        if (!target.IsEmpty()) return false;
        RenderBanner(g, tickets);
        return true;
    };
    const auto layout = [] { return Offscreen::Layout{.width = kBannerWidth, .height = kBannerHeight}; };
    MainThread::RunOnUiThread(
        [&] { window.offscreen_ = Offscreen::CreateOffscreen(render, nullptr, layout, 0, kBannerDensity); });
}

// The popup closes on confirm or back, yet shows no soft key to press: the keys that go back elsewhere are its back.
bool TicketBannerWindow::Update(SubForm& window) {
    wipeRatio_ = Graph::Easing(0, 100, kWipeFrames, wipeFrame_, -100);
    wipeFrame_ = Min(wipeFrame_ + 1, kWipeFrames);
    if (wipeFrame_ == kWipeFrames && IsMoveOnPressed()) window.Pop();
    return true;
}

// Centred on the screen, where the shop's rule sets it. As any window over another, it hides the shop while it stands,
// so in the evening it stands over the month's report, whose board takes the middle of a wide view too. Kept.
void TicketBannerWindow::Draw(SubForm& window, Graphics& g) {
    constexpr int kMiddle = SubForm::BOX_SIZE / 2;
    if (window.offscreen_ && !window.offscreen_->IsEmpty()) {
        const Ref<Image>& banner = window.offscreen_->GetImage();
        const int height = wipeRatio_ * kBannerHeight / 100;
        g.DrawScaledImage(banner, kMiddle - kBannerWidth / 2, kMiddle - height / 2, kBannerWidth, height, 0, 0,
                          kBannerWidth, kBannerHeight);
    }
    AddTapToSelect();
}

}  // namespace brix::game
