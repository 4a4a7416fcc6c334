#include <array>
#include <cmath>
#include <numbers>

#include "framework/base/arithmetic.h"
#include "framework/base/color.h"
#include "framework/forms/touch_option.h"
#include "framework/graphics/graphics.h"
#include "framework/media/image.h"
#include "framework/media/resource_manager.h"
#include "game/app/draw/icons.h"
#include "game/app/draw/marks.h"
#include "game/app/draw/number_drawing.h"
#include "game/app/draw/sprite_drawing.h"
#include "game/app/draw/stretched_images.h"
#include "game/app/draw/value_drawing.h"
#include "game/app/game_util.h"
#include "game/screens/game_form.h"
#include "game/screens/game_form_support.h"
#include "game/screens/game_view.h"
#include "game/windows/menus/menu_id.h"
#include "ids/common.h"
#include "ids/plazmora.h"

namespace brix::game {

using namespace screen;

namespace {

constexpr int kBarWidth = 120;
constexpr int kBarHeight = 46;
// On a screen with cut-outs the row of the clock and the date keeps this far from the corner.
constexpr int kCutOutShift = 10;
constexpr int kDateRowHeight = 15;
// The bar's last rows, under the tickets and the hearts, are its plain fill and its rim: nothing it reads stands there.
constexpr int kBarRim = 2;
constexpr int kColonFrame = 10;

constexpr int kFirstMonth = 3;
constexpr int kSignSlideSteps = 6;
// The closed sign's place, left of the bar's right end; the meters of what the store has under way stand left of it,
// as set, so that their 85-pixel strips end on the bar's right end: on an upright screen that is its very edge, and
// the strip's cap is its last column.
constexpr int kStatusLeft = 53;
constexpr int kMetersLeft = kStatusLeft + 32;

constexpr Table kMiniMenuEntries = {MENU_GAMEMACHINE, MENU_ACTION, MENU_RIVAL, MENU_INFO, MENU_SYSTEM};
constexpr int kMiniMenuButton = 34;
// The button's plate in its picture: the picture's last row is the plate's faint shadow, which with the one unit
// between two buttons leaves a gap of two. A button takes its plate, and a unit above the first and below the last;
// the gaps take nothing.
constexpr int kMiniMenuPlateTop = 0, kMiniMenuPlateHeight = 33;
constexpr int kMiniMenuEndReach = 1;
// The plate with its outline and shadow ends four columns short of the picture's right end; past it is the floor. The
// layout gave each button the whole picture and five units more to the right, which took a click on a machine standing
// up to sixteen units right of the plate, and opened the menu instead. A button takes its plate to its drawn edge and a
// unit past it, as over and under the bar's ends; the layout's reach to the left, over the screen's edge, is kept.
constexpr int kMiniMenuPlateWidth = 30;
constexpr int kMiniMenuSideReach = 1;
constexpr int kMiniMenuHiddenX = -37;
constexpr int kMiniMenuShownX = -3;
// The tab stands a pixel past the screen's left edge.
constexpr int kMiniMenuTabX = -1;
constexpr int kMiniMenuTab = 20;

// The picture is three bands, the date's, the money's and the points', that run on past the screen's right edge: the
// layout stands it 120 from the view's right end and ends the money 1 pixel and the hearts 3 pixels short of that end,
// right-aligned, so no frame can close the bands on their right without standing over "円" or the hearts' last digit;
// the bands are drawn without one, as cut by the edge. On the wide window the view is 426 units across the 1280
// pixels at three times, so the two pixels of the screen past its last whole unit show the picture's last column,
// and "円" ends two pixels short of the edge there, as it does upright at twice. Kept as the layout sets it.
// Row by row, the same pixels as the picture drawn whole: it steps in to the right as it goes down, and what looks at
// the layout sees how far left each row reaches rather than one box round them all. The row of the clock and the date
// stands `shift` further left, its last column stretched to fill the gap.
void DrawBar(Graphics& g, int x, int shift) {
    const Ref<Image> bar = App().resCom_->GetImage(RESCOM_IMG_TOP_BAR);
    const int w = bar->GetWidth();
    for (int row = 0; row < bar->GetHeight(); ++row)
        g.DrawImage(bar, row < kDateRowHeight ? x - shift : x, row, 0, row, w, 1);
    if (shift > 0) g.DrawScaledImage(bar, x - shift + w, 0, shift, kDateRowHeight, w - 1, 0, 1, kDateRowHeight);
}

void DrawHand(Graphics& g, int x, int y, int length, int clockwiseDegrees) {
    const double angle = (450 - clockwiseDegrees) % 360 * std::numbers::pi / 180;
    g.DrawLine(x, y, ToInt(x + std::cos(angle) * length), ToInt(y - std::sin(angle) * length), 1, Color(183, 180, 178));
}

// To the five minutes.
void DrawDigitalTime(Graphics& g, int x, int y, int hour, int minute) {
    const auto digit = [&](int value, int dx) { DrawNumImage(g, RESCOM_SEB_NUMBER24, value, x + dx, y); };
    if (hour >= 10) digit(hour / 10, 0);
    digit(hour % 10, 5);
    DrawCommonSeb(g, x + 10, y, RESCOM_SEB_NUMBER24, RESCOM_IMG_NUMBER23, kColonFrame);
    digit(minute / 10, 12);
    digit(minute % 10 < 5 ? 0 : 5, 17);
}

// The time the game is at. Under a window or the menu the game stands still, and so does this clock. Outside the
// store's busy hours a step adds up to five times the time of one in them, so once a window closes before opening,
// an hour can pass within the next few seconds. The layout sets the month's figure 9 pixels from the bar's right end,
// so that on an upright screen "7月" ends a pixel or two short of the screen's edge: kept as it sets it.
void DrawClockAndDate(Graphics& g, int right) {
    const int minutes = CalendarMinute();
    DrawHand(g, right - 109, 8, 4, minutes * 10 / kMinutesPerHour * 3);
    DrawHand(g, right - 109, 8, 5, minutes % kMinutesPerHour * 6);
    DrawNumImage(g, RESCOM_SEB_NUMBER09, App().GetYear() + 1, right - 40, 2, -1, Graphics::ANCHOR_RIGHT);
    DrawNumImage(g, RESCOM_SEB_NUMBER09, App().GetMonth() + 1, right - 9, 2, -1, Graphics::ANCHOR_RIGHT);
    DrawDigitalTime(g, right - 100, 6, minutes / kMinutesPerHour, minutes % kMinutesPerHour);
}

// The money ends where its rule sets it, and each of its commas stands in a column of its own after the figure before
// it: laid in the gap between two figures, it showed at the bar's size as a thin tick under their outlines, and
// "1,238,240G" read as "1238240G". A nine-figure sum still ends clear of the bar's coin.
// That rule ends it 1 pixel from the bar's right end, so that on an upright screen "円" ends a pixel or two short of
// the screen's edge: kept as it sets it. The figures are the windows' gold money digits, as the rule sets, their
// short orange comma reading on the bar's dark row as on the windows' paper.
void DrawFunds(Graphics& g, int right) {
    const std::int64_t money = App().GetMoney();
    if (money >= 0) {
        Draw_money(g, right - 1, 17, money, RESCOM_SEB_NUMBER08, Graphics::ANCHOR_RIGHT, 0, kCommaColumn);
    } else {
        Draw_minusMoney(g, right - 1, 17, -money, RESCOM_SEB_NUMBER12, Graphics::ANCHOR_RIGHT, kCommaColumn);
    }
    const auto points = [&](int kind, int x) {
        DrawNumImage(g, RESCOM_SEB_NUMBER08, Store().Get_researchPoint(kind), x, 34, 0, Graphics::ANCHOR_RIGHT);
    };
    points(RESEARCHPOINT_TICKET, right - 61);
    points(RESEARCHPOINT_HEART, right - 3);
}

// A new game is not greeted by a closed sign.
bool ShowsClosedSign() {
    const bool firstMorning = App().GetYear() == 0 && App().GetMonth() == kFirstMonth && App().GetWeek() <= 1;
    return Store().Is_storeOpenState(STORE_OPENSTATE_CLOSE) && !firstMorning;
}

int GetClosedSignX(int right) {
    const int x = right - kStatusLeft;
    return GameUtil::RateConvert(Store().paramI_[PARAMI_STORE_OPENSTATECNT], 0, kSignSlideSteps, x + 60, x);
}

// Where the meters' column starts: under the bar, and under the closed sign while it shows.
Point GetMetersOrigin(int right) {
    return {right - kMetersLeft, kBarHeight + 15 + (ShowsClosedSign() ? 17 : 0)};
}

void DrawStoreStatus(Graphics& g, int right, bool metersShown) {
    if (ShowsClosedSign()) {
        g.DrawImage(App().resPlazMora_->GetImage(RESPLAZMORA_IMG_GAME_CLOSE), GetClosedSignX(right), kBarHeight);
    }
    if (!metersShown) return;
    const Point meters = GetMetersOrigin(right);
    Store().timeBar_.Draw_businessActionMeter(g, meters.X, meters.Y);
}

void DrawMiniMenuButton(Graphics& g, int x, int y, int entry, int frame) {
    const Ref<Image> button = App().resPlazMora_->GetImage(RESPLAZMORA_IMG_MINIMENU01);
    g.DrawImage(button, x, y);
    if (x > 0) {
        constexpr Slice kEdge = {0, 0, 3, kMiniMenuButton};
        Draw_extendImg_yoko(g, button, 0, y, x, kMiniMenuButton, kEdge, kEdge, kEdge);
    }
    Draw_icon(g, x + 5, y + 7, ICON_MENU, entry);
    // One pixel in from the button, the badge's outline would hang two pixels past the screen's edge on the shown
    // panel, which stands three pixels out; it starts at the edge there instead and slides with the button.
    if (Is_menuNewMark(entry)) Draw_newMark(g, x - kMiniMenuShownX, y + 18, frame);
}

}  // namespace

// On a screen with a cut-out the layout moves the bar's top rows, its clock and its date 10 left and leaves the money,
// tickets and hearts at the right edge: on the editor's notched size, the only such screen here, the notch on the right
// lies over the bar's right end, as the layout has it.
void GameForm::DrawTopBarFigures(Graphics& g) {
    const int shift = view_->IsBezelless() ? kCutOutShift : 0;
    DrawBar(g, VIEW_W - kBarWidth, shift);
    DrawClockAndDate(g, VIEW_W - shift);
    DrawFunds(g, VIEW_W);
}

// The meters under the bar are no part of its rows, but a window's frame through them would cut their strips and words
// as it would the bar's figures: near a square the view is narrower than wide, and a window centred in it reaches the
// meters under the bar's left end, its title over the sign-ups' words. They wait whole under such a window.
void GameForm::Draw_topBar(Graphics& g) {
    DrawTopBarFigures(g);
    DrawStoreStatus(g, VIEW_W - view_->GetBezellessSafeArea().Right, !IsCovered(g, {GetMetersRect()}));
    if (IsTopFormMain() && state_ == STATE_MAIN) DrawMiniMenu(g);
}

std::vector<Rect> GameForm::GetTopBarOutline() const {
    return WithTheClosedSign(GetTopBarFiguresOutline());
}

// The floor's marks keep clear of every pixel of the bar's picture: the outline round each of its rows, which lies a
// column left of the figures' rows and a row under them, and the rim under the tickets and hearts. Kept clear of the
// figures' rows alone, takings flush under them had the tops of their digits hidden under the rim.
std::vector<Rect> GameForm::GetTopBarFloorOutline() const {
    return WithTheClosedSign(TopBarRows({{0, 0, kDateRowHeight + 1}, {12, 9, 31}, {18, 25, kBarHeight}}));
}

std::vector<Rect> GameForm::WithTheClosedSign(std::vector<Rect> outline) const {
    if (ShowsClosedSign()) {
        const Ref<Image> sign = App().resPlazMora_->GetImage(RESPLAZMORA_IMG_GAME_CLOSE);
        outline.emplace_back(GetClosedSignX(VIEW_W - view_->GetBezellessSafeArea().Right), kBarHeight, sign->GetWidth(),
                             sign->GetHeight());
    }
    return outline;
}

Rect GameForm::GetMetersRect() const {
    const Point meters = GetMetersOrigin(VIEW_W - view_->GetBezellessSafeArea().Right);
    return Store().timeBar_.GetBusinessActionMeterRect(meters.X, meters.Y);
}

std::vector<Rect> GameForm::GetTopBarFiguresOutline() const {
    // As the bar's picture steps them: from its left, the clock and the date, then the money, then tickets and hearts.
    // A window whose edge lies only over the rim cuts none of them, as upright the Ticket Shop's top edge does: the bar
    // stays, for its money and tickets are what that window spends from and adds to.
    return TopBarRows({{1, 0, kDateRowHeight}, {13, 10, 30}, {19, 26, kBarHeight - kBarRim}});
}

std::vector<Rect> GameForm::TopBarRows(const std::vector<TopBarRow>& rows) const {
    std::vector<Rect> outline;
    for (const TopBarRow& row : rows) {
        // On a screen with cut-outs the top row alone stands further left.
        const int shift = row.top == 0 && view_->IsBezelless() ? kCutOutShift : 0;
        const int left = VIEW_W - kBarWidth + row.left - shift;
        outline.emplace_back(left, row.top, VIEW_W - left, row.bottom - row.top);
    }
    return outline;
}

int GameForm::GetMiniMenuX(int count) const {
    const bool shown = Store().miniMenu_[MINIMENU_STATE] == MINIMENUSTATE_DISP;
    const int shownX = view_->GetBezellessSafeArea().Left + kMiniMenuShownX;
    return shown ? GameUtil::RateConvert(count, 0, kMiniMenuSlide, kMiniMenuHiddenX, shownX)
                 : GameUtil::RateConvert(count, -kMiniMenuSlide, 0, shownX, kMiniMenuHiddenX);
}

int GameForm::GetMiniMenuRight() const {
    if (!IsTopFormMain() || state_ != STATE_MAIN) return 0;
    // The menu is drawn after the floor, one step further on.
    return Max(0, GetMiniMenuX(Store().miniMenu_[MINIMENU_STATECNT] + 1) + kMiniMenuButton);
}

namespace {

// The top of the menu's button in `slot`, from the first at the top. The layout stacks the five 34-pixel buttons 35
// apart from 84 above the view's middle, so the last ends 90 below it; on the wide window's 240-unit view that is row
// 210, while the left corner key's plate, which the pad draws over the view, starts 46 of the pad's units (three
// quarters of the view's) above the screen's foot, at row 205.5: the last button, the settings' gear, stands its
// bottom five rows under the plate, its picture whole. Kept as the layout sets it: there is no room to lift the
// column, whose first button already starts under the tab at row 19 and the speed-up button above that, and upright
// and near a square it ends clear of the keys.
int GetMiniMenuButtonY(int slot) {
    return GameForm::VIEW_H / 2 - 84 + (kMiniMenuButton + 1) * slot;
}

}  // namespace

Rect GameForm::GetMiniMenuRect() const {
    const int right = GetMiniMenuRight();
    if (right == 0) return {};
    const int top = GetMiniMenuButtonY(0);
    return {0, top, right, GetMiniMenuButtonY(kMiniMenuEntries.Length() - 1) + kMiniMenuButton - top};
}

int GameForm::GetMiniMenuTabY() {
    const int middle = VIEW_H / 2;
    return Min(Max(middle - 107, 20), middle - 101);
}

Rect GameForm::GetMiniMenuTabRect() const {
    if (!IsTopFormMain() || state_ != STATE_MAIN) return {};
    return GetSideMenuPlaces().front();
}

std::vector<Rect> GameForm::GetSideMenuPlaces() const {
    const bool shown = Store().miniMenu_[MINIMENU_STATE] == MINIMENUSTATE_DISP;
    const Rect tab = App().resPlazMora_->GetSeb(RESPLAZMORA_SEB_MINIMENU00)->GetPixelRect(shown ? 1 : 0);
    const int top = GetMiniMenuButtonY(0);
    const int bottom = GetMiniMenuButtonY(kMiniMenuEntries.Length() - 1) + kMiniMenuButton;
    return {{kMiniMenuTabX + tab.X, GetMiniMenuTabY() + tab.Y, tab.Width, tab.Height},
            {0, top, Max(0, GetMiniMenuX(Store().miniMenu_[MINIMENU_STATECNT]) + kMiniMenuButton), bottom - top}};
}

// The bar and its tab are the floor's, drawn only while the floor is on top, as the game has it: under a window or a
// conversation neither shows, and the tab that brings a hidden bar back stands at the edge again once it closes. The
// README's controls say so, for the tab is the only way back on the desktop too.
void GameForm::DrawMiniMenu(Graphics& g) {
    const int count = ++Store().miniMenu_[MINIMENU_STATECNT];
    const bool shown = Store().miniMenu_[MINIMENU_STATE] == MINIMENUSTATE_DISP;
    const int x = GetMiniMenuX(count);

    const int tabY = GetMiniMenuTabY();
    DrawSeb(g, kMiniMenuTabX, tabY, App().resPlazMora_, RESPLAZMORA_SEB_MINIMENU00, RESPLAZMORA_IMG_MINIMENU00, shown);
    // The tab's picture keeps a blank unit over, under and right of its plate, and the layout's area is that picture.
    // Its reach of fifteen units to the right and up to ten over and five under ran over the floor, so that a click on
    // a machine beside the tab hid or showed the bar: the tab takes its picture and no more.
    view_->AddTouch(g, ID_KEYCLICK, kMiniMenuTabX, tabY, kMiniMenuTab, kMiniMenuTab,
                    Tv(VALUE_MINIMENU_STATE, shown ? MINIMENUSTATE_HIDE : MINIMENUSTATE_DISP),
                    TouchOption::Create(TouchOption::FLAG_TOP_PRIORITY));

    // The layout gave each button its whole picture and a unit over and under it, so that a click in the thin gap
    // between two opened the one above. The gaps take a click and do nothing with it, as the floor under them is
    // hidden by the bar.
    const int last = kMiniMenuEntries.Length() - 1;
    if (shown) {
        const int top = GetMiniMenuButtonY(0) + kMiniMenuPlateTop;
        view_->AddTouch(g, ID_KEYCLICK, x, top, kMiniMenuPlateWidth, GetMiniMenuButtonY(last) + kMiniMenuButton - top,
                        0, TouchOption::Create(TouchOption::FLAG_TOP_PRIORITY | TouchOption::FLAG_CANCEL_TOUCH));
    }
    for (int slot = 0; slot <= last; ++slot) {
        const int y = GetMiniMenuButtonY(slot);
        DrawMiniMenuButton(g, x, y, kMiniMenuEntries[slot], frame_);
        if (!shown) continue;
        const int reachUp = slot == 0 ? kMiniMenuEndReach : 0;
        const int reachDown = slot == last ? kMiniMenuEndReach : 0;
        view_->AddTouch(
            g, ID_KEYCLICK, x, y + kMiniMenuPlateTop, kMiniMenuPlateWidth, kMiniMenuPlateHeight,
            Tv(VALUE_MINIMENU_INDEX, slot),
            TouchOption::Create(TouchOption::FLAG_TOP_PRIORITY)->Margin(0, kMiniMenuSideReach, reachUp, reachDown));
    }
}

}  // namespace brix::game
