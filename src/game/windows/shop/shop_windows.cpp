#include "game/windows/shop/shop_windows.h"

#include "framework/graphics/canvas.h"
#include "framework/graphics/graphics.h"
#include "framework/media/draw_scopes.h"
#include "framework/media/resource_manager.h"
#include "framework/media/text_layout.h"
#include "game/app/app_data.h"
#include "game/app/draw/icons.h"
#include "game/app/draw/marks.h"
#include "game/app/draw/sprite_drawing.h"
#include "game/app/draw/text_widgets.h"
#include "game/app/draw/value_drawing.h"
#include "game/app/draw/window_drawing.h"
#include "game/app/game_surface.h"
#include "game/app/reward_kind.h"
#include "game/app/sound_lists.h"
#include "game/app/translate.h"
#include "game/data/game_data.h"
#include "game/data/item_data.h"
#include "game/data/mapchip_data.h"
#include "game/data/shop_list.h"
#include "game/screens/game_view.h"
#include "game/state/new_marks.h"
#include "game/state/shop_help_line.h"
#include "game/windows/narration/talk_speaker.h"
#include "game/windows/shop/shop_counter.h"
#include "game/windows/shop/ticket_shop_windows.h"
#include "game/windows/sub_form.h"
#include "game/windows/widgets/list_cursor.h"
#include "game/windows/widgets/window_input.h"
#include "ids/event.h"
#include "ids/events.h"
#include "ids/plazmora.h"

namespace brix::game {
namespace {

constexpr int kCentre = Graphics::ANCHOR_CENTER;
constexpr int kGamesWidth = 220, kGamesHeight = 168;

enum Door { DOOR_BUY, DOOR_SELL, DOOR_GAMES, DOOR_TICKETS, DOOR_COUNT };

struct DoorTexts {
    const char* label;
    const char* description;
};
constexpr Table<DoorTexts, DOOR_COUNT> kDoors = {{
    {"ｱｲﾃﾑ<br>購入", "アイテムを購入します"},
    {"ｱｲﾃﾑ<br>売却", "アイテムを売却します"},
    {"ｹﾞｰﾑ機<br>購入", "ゲーム機を購入します"},
    {"ﾁｹｯﾄ<br>ｼｮｯﾌﾟ", "チケットを購入します"},
}};

constexpr int kPictureX = 22;
constexpr int kPictureWidth = 89;
// The list always has its scroll bar for three rows, as the window's layout sets: a shorter list shows it with the
// thumb over the whole track, drawn as one that does not move.
constexpr ListCursor kGameList{.visibleRows = 3,
                               .left = kPictureX + kPictureWidth,
                               .top = 91,
                               .width = 101,
                               .height = 33,
                               .pitch = 33,
                               .handY = 17,
                               // Both in the header between the two labels, where they meet no frame and no row's
                               // own mark: in the last price cell's empty lower left, the one below read as that
                               // row's badge.
                               .newsBeyondX = kPictureX + kPictureWidth - 21,
                               .newsAboveY = -16,
                               .newsArrowAlone = false,
                               .newsBelowOnTopLine = true,
                               .newsBelowX = kPictureX + kPictureWidth + 17,
                               // The layout gives the touch to the name-and-price cell, but a row is one offer: a
                               // click on its picture, which a player tries first, takes it too.
                               .touchLeft = kPictureX,
                               // A click marks even the chosen row first: the row's confirm buys it.
                               .touchFlags = TouchOption::FLAG_MARKER | TouchOption::FLAG_MARK_CHOSEN_FIRST};

// The layout puts the price's right end at 210, 2 pixels inside its cell; but a cell as tall as these is marked, once
// a touch has chosen it, by a frame whose sides lie from 6 pixels inside the cell's edges, the right one over the
// price's last figure and the lower one over the foot of its figures. Every row's price ends 2 pixels inside that
// frame, and stands high enough for its figures to end above the frame's lower side, yet below the descenders of the
// name above it, so that the chosen one shows whole.
constexpr int kPriceRight = kGameList.left + kGameList.width - 7;
constexpr int kPriceTop = 17;

// The doors' labels share one size, at which the widest line keeps clear of the hand at a plate's left edge; their two
// lines end above the new mark at the plate's foot.
int FitDoorLabels(Graphics& g) {
    constexpr int kLineRoom = 41 - 2 * 5;  // the hand reaches 4 pixels into the plate
    int size = EnglishFontSize(g, 10);
    // The default font reports its preset, not its height.
    if (size == Font::SIZE_SMALL) size = kWindowFontSize;
    for (const DoorTexts& door : kDoors) {
        for (const String& line : LT(door.label).Split("<br>"))
            size = Get_strFitLen_fontSize(g, line, size, kLineRoom, kMinFitFontSize);
    }
    return size;
}

void DrawDoor(const SubForm& window, Graphics& g, int door) {
    constexpr int kTop = 125;
    constexpr int kWidth = 41;
    constexpr int kHeight = 52;
    constexpr int kIconTop = 120;
    constexpr int kPitch = 43;
    // Beside the outer doors as between two: the unit round the plate, no more.
    constexpr int kRowEndReach = 1;
    const int x = 35 + kPitch * door;
    DrawSeb(g, x, kTop, AppData::GetInstance().resPlazMora_, RESPLAZMORA_SEB_SHOPSELECTBACK,
            RESPLAZMORA_IMG_SHOPSELECTBACK, door == window.select_ ? 0 : 1);
    DrawCommonSeb(g, x + 12, kIconTop, RESCOM_SEB_ICON_SHOP00, RESCOM_IMG_ICON_SHOP00, door);
    // A door opens at one touch: its area carries select with the door and no highlight-first marker, as the front's
    // layout sets. The layout's reach of 10 beside and 20 over and under each overlapped its neighbour's across the
    // narrow gap between two doors, where a click opened the one on the left, and beside the outer two it ran across
    // the window's frame. Each takes the door as drawn, its plate and the icon over it, alone towards the next.
    // The icon rises over the plate's top at its middle only: the blank beside it there, under the stall, is not the
    // door's. To the view the doors are a list's rows: a slide opens none, and let go off them it leaves the door
    // chosen before the press, as on any row.
    GameView& view = GameView::GetInstance();
    view.AddTouch(g, ID_LIST, x, kTop, kWidth, kHeight, VALUE_SELECT | door,
                  PairedButtonTouch(SideInRow(door, DOOR_COUNT), kRowEndReach, 0, kPitch - kWidth));
    const Rect icon = AppData::GetInstance().resCom_->GetSeb(RESCOM_SEB_ICON_SHOP00)->GetInkRect(door);
    const int iconTop = kIconTop + icon.Y;
    if (iconTop < kTop) {
        view.AddTouch(g, ID_LIST, x + 12 + icon.X, iconTop, icon.Width, kTop - iconTop, VALUE_SELECT | door,
                      TouchOption::Create()->Margin(0, 0, 1, 0));
    }
    {
        const FontScope font(g, FitDoorLabels(g));
        TextLayout::Draw(g, LT(kDoors[door].label), x, 139, kWidth, 25, SC_WINDOW_BLACK, 1,
                         kCentre | Graphics::ANCHOR_MIDDLE);
    }
    if ((door == DOOR_BUY && IsExistNew_item()) || (door == DOOR_GAMES && GameData::IsExistShopGameNew())) {
        Draw_newMark(g, x + 9, 167, window.frame2_);
    }
    if (door == window.select_) DrawHandRight(g, x, 151);
}

// What the merchant sells is the right to build a game, not a machine: the announcement makes the row
// available for the build list and adds none to stock, and each machine placed from that list then pays
// its own build price, as every other row does.
void Buy(SubForm& window, const Ref<GameData>& game) {
    if (!PayMoney(game->buyCost_)) return;
    AppData& app = AppData::GetInstance();
    app.PlaySe(SHOP_SE[app.shopSeIndex]);
    window.subForm_ = window.Open(TYPE_GET_OBJ);
    window.subForm_->getObjType_ = ITEMGETTYPE_GAMEMACHINE;
    window.subForm_->getObjValue_ = game->id_;
    window.subForm_->gameData_ = game;
    UserData::GetInstance().Count_testLogParam(TESTLOG_35_SHOPBUY_GAME_NUM, 1);
}

bool IsUnseen(const GameData& game) {
    return (game.paramI_[GameData::PARAMI_GAMEFLAG] & GameData::GAMEFLAG_SHOPSEE) == 0;
}

void DrawGameOffer(const SubForm& window, Graphics& g, int y, const GameData& game) {
    constexpr int kTileTop = 26;  // where the machine's floor tile begins, from the cell's top
    constexpr int kFloorLift = 13;
    constexpr Color kOutline(0, 255, 128);
    {
        // The offer shows a slice of the machine, centred and cut to its short cell, as the list is laid out: a
        // thumbnail, where the build list shows the machine whole. The tile stands low in the cell, so a cabinet's top
        // and screen, by which the machines are told apart, show whole and its foot is cut off. The README says so. A
        // floor piece is flat and is lifted to show more of itself. A cabinet taller than the tile's place leaves room
        // for is lowered until its top stands a clear row below the cell's top line, which it met and seemed to reach
        // over.
        const ClipScope clip(g, kPictureX, y, kPictureWidth, kGameList.height);
        const int lift = game.buildType_ == GameData::BUILDTYPE_ROAD ? kFloorLift : 0;
        const int top = AppData::GetInstance().mapchipData_[game.mapchipDataId_]->GetPictureRect(0).Y;
        const int tileY = Max(y + kTileTop - lift, y + 2 - top);
        MapchipData::DrawMapchip2(g, kPictureX + kPictureWidth / 2, tileY, game.mapchipDataId_, 0);
    }
    g.DrawRect(kPictureX, y, kPictureWidth, kGameList.height, kOutline);
    g.DrawRect(kGameList.left, y, kGameList.width, kGameList.height, kOutline);
    if (IsUnseen(game)) DrawNewMarkOverGlow(window, g, kPictureX + 2, y + 3);
    Draw_icon(g, 114, y + 2, ICON_GENRE, game.icon_);
    // The name ends where the price does, inside the frame that marks a row chosen by a touch: fitted to the cell's
    // own edge, a long one ran under that frame's side and against the cell's border.
    constexpr int kNameLeft = 132;
    DrawFittedString(g, LT(game.name_), kNameLeft, y + 4, kPriceRight - kNameLeft);
    Draw_money(g, kPriceRight, y + kPriceTop, game.buyCost_, GetPriceDigits(COSTTYPE_MONEY, game.buyCost_),
               Graphics::ANCHOR_RIGHT, 0, kCommaColumn);
}

}  // namespace

// The greeting of each store rank names the catalogue's prize machine, whether or not one stands on the
// floor: the merchant also sells its prizes before the crane is built.
void ShopFrontWindow::Init(SubForm& window) {
    if (window.value1_ != 0) return;
    AppData::GetInstance().ExecEventOnce(EVENT_INIT_SHOPTOP_RANK0 + UserData::GetInstance().nowRank_,
                                         GameData::data_ufoData->name_);
}

bool ShopFrontWindow::Update(SubForm& window) {
    // The game's own keys switch between the first two doors and leave the machines and the tickets to the finger.
    // On the desktop the keys stand for the finger, so they go round all four doors; the wheel stops at the first and
    // the last. The doors stand side by side, so Left and Right walk along them as well as Up and Down.
    CycleUpDown(window.select_, DOOR_COUNT);
    CycleLeftRight(window.select_, DOOR_COUNT);
    if (IsSelectPressed()) {
        switch (window.select_) {
            case DOOR_BUY: window.Open(TYPE_SHOPPING_ITEMSELECT, ItemData::PRICEMODE_BUY); break;
            case DOOR_SELL: window.Open(TYPE_SHOPPING_ITEMSELECT, ItemData::PRICEMODE_SELL); break;
            case DOOR_GAMES: window.Open(TYPE_SHOPPING_GAME); break;
            default: window.Push(CreateTicketShop());
        }
    } else if (IsBackPressed()) {
        window.Pop();
    }
    return true;
}

// The front keeps the size that its layout sets. Where the windows' square fills the view's height, as on a wide view,
// the hint lies along the view's foot and the frame's foot would come down to its top edge, their borders run together:
// there the frame stands one row higher, clear of it.
void ShopFrontWindow::Draw(SubForm& window, Graphics& g) {
    const bool footOnTheHint = GetGameSurface().GetGameHeight() <= SubForm::BOX_SIZE;
    DrawWindow(g, 220, 172, 0, LT(MERCHANT_NAME), footOnTheHint ? -1 : 0);
    DrawBox(g, 25, 105, 214, 174);
    g.DrawImage(AppData::GetInstance().resEvent_->GetImage(RESEVENT_IMG_SHOP_BACK2), 21, 77);
    Draw_eventCharaFrame(g, 56, 110, EVENTCHARA_ID_MERCHANT, EVENTCHARA_SEB_MOVE, FACING_RIGHT, 0);
    DrawCommonImage(g, 68, 86, RESCOM_IMG_SHOP_SPEECH);
    DrawLabel(g, "いらっしゃいませ", 83, 89);
    for (int door = 0; door < DOOR_COUNT; ++door) DrawDoor(window, g, door);
    DrawLabel(g, kDoors[window.select_].description, 121, 196, SC_WINDOW_BLACK, kCentre);
}

void ShopGamesWindow::Init(SubForm& window) {
    games_.Clear();
    Set_shop_gameSellList(games_);
    ListCursor::Reset(window);
    if (games_.IsEmpty()) {
        AppData::GetInstance().ExecEvent(EVENT_SHOP_NONE);
        window.Pop();
    } else {
        shopHelpLine.SetHelpMsgInit(ItemData::PRICEMODE_BUY);
    }
}

bool ShopGamesWindow::Update(SubForm& window) {
    if (std::exchange(window.subForm_, nullptr)) {
        Init(window);
        // The last machine has been sold, and the window has closed.
        if (games_.IsEmpty()) return true;
        // A machine is bought at a single press, with no question, as the list's rule sets, and the announcement of
        // the one just bought takes one or two; a player who presses on to get past it would buy the machine that has
        // moved up under the cursor. So the list comes back at its top with no row chosen, where Enter buys nothing
        // until an arrow has chosen one; a click on a row chooses that one, and the next click on it buys it.
        afterPurchase_.Forget(window.select_);
    }
    shopHelpLine.UpdateHelpMsg(ItemData::PRICEMODE_BUY);
    if (afterPurchase_.Choose(window.select_, 0)) {
        kGameList.Fit(window, games_.Size());
        return true;
    }
    if (window.select_ != kNoRow) kGameList.Move(window, games_.Size());
    if (IsSelectPressed()) {
        if (!shopHelpLine.Dismiss(ItemData::PRICEMODE_BUY) && window.select_ != kNoRow) {
            Buy(window, games_[window.select_]);
        }
    } else if (IsBackPressed()) {
        for (const Ref<GameData>& game : games_) {
            game->paramI_[GameData::PARAMI_GAMEFLAG] |= GameData::GAMEFLAG_SHOPSEE;
            game->new_ = false;
        }
        window.Pop();
    }
    return true;
}

std::optional<Rect> ShopGamesWindow::GetFrameAskingAPrice() const {
    return GetWindowFrame(kGamesWidth, kGamesHeight);
}

void ShopGamesWindow::Draw(SubForm& window, Graphics& g) {
    DrawWindow(g, kGamesWidth, kGamesHeight, 0, LT(MERCHANT_NAME));
    DrawBox(g, 17, 74, 219, 184);
    DrawLabel(g, "ゲーム", 67, 70, SC_WINDOW_BLACK, kCentre);
    DrawLabel(g, "価格", 191, 70, SC_WINDOW_BLACK, kCentre);
    kGameList.Draw(window, g, games_.Size(), [&](int index, int y) { DrawGameOffer(window, g, y, *games_[index]); });
    kGameList.DrawNewsBeyond(window, g, games_.Size(), [&](int index) { return IsUnseen(*games_[index]); });
    DrawMerchantFace(g, 20, 197);
    // While no row is chosen the merchant says how to choose one.
    const char* line =
        afterPurchase_.IsNoneChosen() ? RowAfterPurchase::kHowToChooseARow : "人気ゲームをたくさん揃えました!";
    DrawFittedString(g, LT(line), 42, 202, 184, SC_WINDOW_BLACK, Graphics::ANCHOR_LEFT, 11);
}

}  // namespace brix::game
