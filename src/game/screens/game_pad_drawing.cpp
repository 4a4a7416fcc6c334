#include <algorithm>
#include <climits>
#include <functional>

#include "framework/app/application.h"
#include "framework/base/j_calendar.h"
#include "framework/base/j_system.h"
#include "framework/base/scope_exit.h"
#include "framework/forms/form_manager_base.h"
#include "framework/graphics/canvas.h"
#include "framework/media/draw_scopes.h"
#include "framework/services/service_hooks.h"
#include "game/app/draw/text_util.h"
#include "game/app/my_config.h"
#include "game/screens/game_form.h"
#include "game/screens/game_pad.h"
#include "game/screens/game_pad_textures.h"
#include "game/screens/game_view.h"
#include "game/screens/menu_windows.h"

namespace brix::game {
namespace {

constexpr Table WEB_NAMES = {"ｻｲﾄ", "site", "web"};

// The keys that the developer buttons press.
constexpr int kDebugKey = Canvas::KEY_0;
constexpr int kSkipKey = Canvas::KEY_4;
constexpr int kDialogKey = Canvas::KEY_6;
constexpr int kSlowKey = Canvas::KEY_ASTERISK;

// In the layouts below the view.
constexpr int kLeftKeyX = 5;
constexpr int kRightKeyX = 243;
constexpr int kKeyY = 7;
constexpr Point kNoticeAt(15, 48);
constexpr int kVersionX = 277;

// Over a menu on a wide screen, from the pad's bottom right corner: where the watch and the battery are drawn from.
constexpr Point kReadoutWatch(2, -58);
constexpr Point kReadoutBattery(-26, -59);

// The watch's pieces at `hour` and `minute`, drawn from (x, y): in the twelve-hour form the morning's mark, or the
// afternoon's a little lower, first; then the hour without a leading zero, the colon and the minutes' two figures.
void ForEachWatchPiece(int x, int y, int hour, int minute, bool twelveHours,
                       const std::function<void(int x, int y, int tex)>& piece) {
    if (twelveHours) {
        piece(x - 81, hour < 12 ? y : y + 5, hour < 12 ? pad::TEX_AM : pad::TEX_PM);
        hour %= 12;
    }
    if (hour >= 10) piece(x - 70, y, pad::TEX_0 + hour / 10);
    piece(x - 61, y, pad::TEX_0 + hour % 10);
    piece(x - 52, y, pad::TEX_COLON);
    piece(x - 47, y, pad::TEX_0 + minute / 10);
    piece(x - 38, y, pad::TEX_0 + minute % 10);
}

int BatteryTexture() {
    const int step = std::clamp(IApplication::GetBattery(), 0, 100) * (pad::TEX_BATTERY13 - pad::TEX_BATTERY0) / 100;
    return IApplication::IsBatteryCharging() ? pad::TEX_BATTERY_CHARGE : pad::TEX_BATTERY0 + step;
}

// The strip's right key and the version below it keep to the strip's right end. The strip is the pad's own width
// wherever the view stands on it as wide as its square; under a view shrunk to leave it room, on a screen near square,
// it spans a wider canvas.
int RightKeyX(int stripWidth) {
    return kRightKeyX + std::max(stripWidth - GamePad::WIDTH, 0);
}

bool IsWebLabel(const String& label) {
    return !label.IsNull() && std::ranges::any_of(WEB_NAMES, [&](const char* name) { return label.ToLower() == name; });
}

bool IsTakingScreenshot() {
    return FormManagerBase::GetInstance()->IsCapturing() || GameForm::GetInstance().Is_captureState();
}

bool FullPadFits(float padScale) {
    if (!Config::ADMOB_ENABLE) return true;
    const int square = ToInt(GameView::GetInstance().GetScaleRatio() * IApplication::DESIGN_SIZE / 100);
    const int room = Canvas::GetInstance().GetHeight() - ServiceHooks::GetInstance().GetAdHeight() - square;
    return room >= padScale * GamePad::SIZE_FULL() / 100;
}

}  // namespace

void GamePad::Draw(Graphics& g) {
    const FontScope font(g, font_);
    g.PushOrigin();
    const ScopeExit restore([&] {
        g.PopOrigin();
        g.Scale(100);
        g.ClearRenderRect();
    });
    const GameView& view = GameView::GetInstance();
    const int below = y_ + height_ - view.GetY() - view.GetHeight();
    g.SetRenderRect(x_, y_, width_, height_ + 2);
    g.Scale(100);
    DrawBackground(g, below);

    g.Scale(scaleRatio_);
    const auto inPadUnits = [&](int pixels) { return ToInt(pixels * 100 / scaleRatio_); };
    if (mode_ == MODE_OVERLAP) return DrawOverlap(g, inPadUnits(width_), inPadUnits(height_));
    g.SetOrigin(0, inPadUnits(height_) - inPadUnits(below));
    if (mode_ == MODE_FULL) {
        DrawFull(g, inPadUnits(below) - inPadUnits(2 * MyConfig::PAD_AD_OFF_H));
        DrawVersion(g, kRightKeyX);
    } else {
        DrawPlain(g, inPadUnits(width_), inPadUnits(below));
        DrawVersion(g, RightKeyX(inPadUnits(width_)));
    }
}

// In screen pixels, of which `below` lie under the view.
void GamePad::DrawBackground(Graphics& g, int below) const {
    if (const int gap = GameView::GetInstance().GetY() - y_; gap > 0) {
        const int height = std::max(gap, pad::GetTexture(pad::TEX_BG_HIDE2_TOP).h);
        DrawScaledImage(g, 0, gap - height, width_, height, pad::TEX_BG_HIDE2_TOP);
    }
    if (mode_ == MODE_OVERLAP) return;
    const int top = height_ - below;
    g.FillRect(0, top - 0.5f, width_, below + MyConfig::PAD_AD_OFF_H + 2, Graphics::BLACK);
    if (mode_ == MODE_FULL) {
        DrawScaledImage(g, 0, top - 0.5f, width_, below - 2 * MyConfig::PAD_AD_OFF_H, pad::TEX_BG_SHOW);
    } else if (below > 0) {
        DrawScaledImage(g, 0, top - 1, width_, std::max(below, SIZE_PLAIN) + 1, pad::TEX_BG_HIDE2_BOTTOM);
    }
}

void GamePad::DrawFull(Graphics& g, int stripHeight) {
    AddTouch(g, 104, 0, ID_UP, Canvas::KEY_UP);
    AddTouch(g, 106, 107, ID_DOWN, Canvas::KEY_DOWN);
    AddTouch(g, 79, 27, ID_LEFT, Canvas::KEY_LEFT);
    AddTouch(g, 186, 25, ID_RIGHT, Canvas::KEY_RIGHT);
    AddTouch(g, 121, 41, ID_SELECT, Canvas::KEY_SELECT);
    if (ShowsDebugButtons()) {
        AddTouch(g, kLeftKeyX, 80, ID_DEBUG, kDebugKey);
        AddTouch(g, kRightKeyX, 110, ID_SKIP, kSkipKey);
        if (!Config::PTW) {
            AddTouch(g, kRightKeyX, 90, ID_DIALOG, kDialogKey);
            AddTouch(g, kRightKeyX, 64, ID_HITTEST);
        }
    }
    DrawSoftKeys(g, kLeftKeyX, kRightKeyX, kKeyY, kNoticeAt);
    DrawWatch(g, WIDTH, stripHeight - 17);
    DrawBattery(g, WIDTH - 28, stripHeight - 18);
    if (FullPadFits(scaleRatio_)) AddTouch(g, kLeftKeyX, stripHeight - 28, ID_PAD_OFF);
}

void GamePad::DrawPlain(Graphics& g, int width, int stripHeight) {
    const int y = Config::DEBUG ? 4 : kKeyY;
    DrawSoftKeys(g, kLeftKeyX, RightKeyX(width), y, kNoticeAt);
    if (const String label = GetSoftLabel(Canvas::SOFT_KEY_4); !label.IsNull()) {
        AddTouch(g, width / 2 - 36, y, ID_SOFTM, Canvas::KEY_SOFT4, !label.IsEmpty());
    }
    if (hide_) {
        AddTouchComponent(ID_HIDE, 0, g.GetOriginY() + stripHeight - 30, width, 35);
    } else if (ShowsDebugButtons()) {
        DrawDeveloperRow(g, width, stripHeight - 21);
    }
}

void GamePad::DrawOverlap(Graphics& g, int width, int height) {
    if (const int inset = GetBezellessSafeArea().Bottom; inset > 0) {
        pad::Sheets().Draw(g, {1, 0, 0, 8, 0, 304, inset}, Rect(0, height - inset, width, inset));
    }
    const SheetTexture frame = pad::GetTexture(pad::TEX_SOFT2_FRAME);
    const int rightKeyX = width - 76;
    DrawImage(g, 0, height - frame.h, pad::TEX_SOFT1_FRAME);
    DrawImage(g, width - frame.w, height - frame.h, pad::TEX_SOFT2_FRAME);
    // The maker's notice stands where the layout sets it, over the view just above the left plate: one pad unit
    // clears the plate's top.
    DrawSoftKeys(g, 3, rightKeyX, height - frame.h + kCornerKeyBelowPlateTop, {13, height - 59});
    if (Config::DEBUG && !IsTakingScreenshot()) AddTouch(g, rightKeyX, height - 69, ID_SKIP, kSkipKey);
    // Over a menu the watch and the battery stand where the layout sets them, over the view just above the right
    // plate: the floor shows round them, in either language. They are the pad's, the device's local time of day and
    // charge beside the game's own clock in the top bar; a desktop reports itself on the mains, full, so the mark is
    // the charging one. The title's save menu is one of these menus and shows them too. The README says so.
    if (ShowsMenuReadout()) {
        DrawWatch(g, width + kReadoutWatch.X, height + kReadoutWatch.Y);
        DrawBattery(g, width + kReadoutBattery.X, height + kReadoutBattery.Y);
    }
}

bool GamePad::ShowsMenuReadout() const {
    return mode_ == MODE_OVERLAP && IsMenuWindow(FormManagerBase::FindTopForm());
}

// The box of the pieces as they are drawn, the watch at its widest (two figures of hour, after the afternoon's mark in
// the twelve-hour form), so that it stays put as the hours go by.
RectF GamePad::GetMenuReadoutBox() const {
    if (!ShowsMenuReadout()) return {};
    const auto inPadUnits = [&](int pixels) { return ToInt(pixels * 100 / scaleRatio_); };
    const int width = inPadUnits(width_);
    const int height = inPadUnits(height_);
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    const auto take = [&](int x, int y, int tex) {
        const SheetTexture texture = pad::GetTexture(tex);
        left = std::min(left, x + texture.x);
        top = std::min(top, y + texture.y);
        right = std::max(right, x + texture.x + texture.w);
        bottom = std::max(bottom, y + texture.y + texture.h);
    };
    constexpr int kWidestHour = 22;
    ForEachWatchPiece(width + kReadoutWatch.X, height + kReadoutWatch.Y, kWidestHour, 0, twelveHourWatch_, take);
    take(width + kReadoutBattery.X, height + kReadoutBattery.Y, BatteryTexture());
    const auto inPixels = [&](int units, int origin) { return static_cast<float>(origin) + units * scaleRatio_ / 100; };
    return {inPixels(left, x_), inPixels(top, y_), (right - left) * scaleRatio_ / 100,
            (bottom - top) * scaleRatio_ / 100};
}

void GamePad::DrawSoftKeys(Graphics& g, int leftX, int rightX, int y, Point notice) {
    const String left = GetSoftLabel(Canvas::SOFT_KEY_1);
    const bool web = IsWebLabel(left);
    AddTouch(g, leftX, y, web ? ID_WEB : ID_SOFT1, Canvas::KEY_SOFT1, !left.IsNullOrEmpty());
    // The rights notice goes with the web key, not with the title: any form whose left label names the site shows
    // it, the menu's System column as much as the title.
    if (web) DrawImage(g, notice.X, notice.Y, Jp() ? pad::TEX_COPYLIGHT : pad::TEX_COPYLIGHT_EN);
    const String right = GetSoftLabel(Canvas::SOFT_KEY_2);
    AddTouch(g, rightX, y, ID_SOFT2, Canvas::KEY_SOFT2, !right.IsNullOrEmpty());
    cornerLabelsDrawn_ = {web ? String() : left, right};
}

void GamePad::DrawDeveloperRow(Graphics& g, int width, int y) {
    constexpr int kSlots = 7;
    constexpr int kInset = 3;
    const int buttonWidth = pad::GetTexture(pad::TEX_SBUTTON).w;
    const auto add = [&](int slot, int id, int key = 0) {
        const auto [left, right, centre] = GetDivisionArea(kInset, width - kInset, 0, slot, kSlots);
        AddTouch(g, ToInt(slot == 0 ? left : slot == 3 ? right - buttonWidth : centre - buttonWidth / 2.f), y, id, key);
    };
    add(0, ID_OPTION);
    add(4, ID_SKIP, kSkipKey);
    if (optionPage_ == 0) {
        add(1, ID_HITTEST);
        add(2, ID_LAYOUT);
        add(3, ID_DEBUG, kDebugKey);
        add(5, ID_SLOW, kSlowKey);
        add(6, ID_HIDE);
    } else {
        add(1, ID_CAPTCHA);
        add(2, ID_PAUSE);
    }
}

bool GamePad::ShowsDebugButtons() const {
    return Config::DEBUG && !hideDebugButton_ && !IsTakingScreenshot();
}

GamePad::Division GamePad::GetDivisionArea(int left, int right, int spacing, int index, int max) {
    const float cell = static_cast<float>(right - left - (max - 1) * spacing) / max;
    const float offset = (cell + spacing) * std::min(index, max - 1) + 0.1f;
    const auto from = static_cast<float>(left + ToInt(offset));
    const auto to = static_cast<float>(left + ToInt(offset + cell));
    return {from, to, (from + to) / 2};
}

void GamePad::DrawWatch(Graphics& g, int x, int y) {
    constexpr int kMinuteMillis = 60'000;
    const std::int64_t now = JSystem::CurrentTimeMillis();
    if (const std::int64_t begin = now - now % kMinuteMillis; begin != watch_.begin) {
        const JCalendar calendar;
        watch_ = {begin, calendar.Get(JCalendar::HOUR_OF_DAY), calendar.Get(JCalendar::MINUTE)};
    }
    ForEachWatchPiece(x, y, watch_.hour, watch_.minute, twelveHourWatch_,
                      [&](int pieceX, int pieceY, int tex) { DrawImage(g, pieceX, pieceY, tex); });
}

void GamePad::DrawBattery(Graphics& g, int x, int y) {
    DrawImage(g, x, y, BatteryTexture());
}

// The version belongs to the pad, not to the title: the plain and full pads show it on every form, the floor too,
// in the strip below the right soft key, whose foot it clears by a few pixels. The overlapping pad of a wide screen
// draws none.
void GamePad::DrawVersion(Graphics& g, int rightKeyX) {
    if (!versionVisible_ || (Config::DEBUG && IsTakingScreenshot())) return;
    g.DrawString("ver " + Concat(Config::APPLI_VERSION).Insert(1, "."), kVersionX + rightKeyX - kRightKeyX, 45,
                 Graphics::ANCHOR_CENTER, Graphics::WHITE);
}

}  // namespace brix::game
