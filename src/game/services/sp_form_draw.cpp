// The support screen's window.
#include "framework/base/arithmetic.h"
#include "framework/graphics/graphics.h"
#include "framework/media/draw_scopes.h"
#include "game/app/app_data.h"
#include "game/app/colors.h"
#include "game/app/draw/text_util.h"
#include "game/screens/game_view.h"
#include "game/services/service_drawing.h"
#include "game/services/sp_form.h"

namespace brix::game {
namespace {

constexpr int WIDTH = 220;
constexpr int SIDE_SPACE = 6;
constexpr int TOP_SPACE = 6;
constexpr int BOTTOM_SPACE = 21;
constexpr int CENTRE_X = CentredScreen::SIZE / 2;
constexpr int LINE_HEIGHT = 16;
constexpr int RULE_HEIGHT = 3;

constexpr int INK = Color(30, 30, 30);
constexpr int FAINT_INK = Color(128, 128, 128);
constexpr int HIGHLIGHT = Color(200, 200, 255);
constexpr int RULE = Color(206, 187, 153);

// For when the game's pictures have not been loaded.
MyFormBase::WindowRect DrawBareWindow(Graphics& g, int height) {
    const int left = CENTRE_X - WIDTH / 2;
    const int top = 135 - height / 2;
    g.FillRect(left, top, WIDTH, height, COLOR_WHITE);
    MyFormBase::WindowRect window{};
    window[MyFormBase::WNDRET_BOX_LEFT] = left + SIDE_SPACE;
    window[MyFormBase::WNDRET_BOX_RIGHT] = left + WIDTH - SIDE_SPACE;
    window[MyFormBase::WNDRET_BOX_TOP] = top + TOP_SPACE;
    // With a height of 200, top is 135 - 100 = 35 and the box runs from 41 to 35 + 200 - 15 - 21 =
    // 199.
    window[MyFormBase::WNDRET_BOX_BOTTOM] = top + height - 15 - BOTTOM_SPACE;
    return window;
}

}  // namespace

void SpForm::Draw(Graphics& g) {
    if (!apdat_->IsTopForm(this)) return;
    const CentredScreen screen(g);
    // A slot adds 2 * 16 + 3 = 35 and any other row 19, so four slots and two other rows make 48 +
    // 140 + 38 = 226. DrawMenu sets all rows 19 apart; the slots' second line is spare room.
    int height = 48;
    for (const Command& command : commands_) height += LINE_HEIGHT * (command.IsSlot() ? 2 : 1) + RULE_HEIGHT;
    const WindowRect window = apdat_->resCom_ ? DrawWindow2(g, WIDTH, height, LT("セーブデータの送信"), SIDE_SPACE,
                                                            TOP_SPACE, BOTTOM_SPACE, WNDFLAG_BOX, 0)
                                              : DrawBareWindow(g, height);
    state_ == STATE_MAIN ? DrawMenu(g, window) : DrawProgress(g, window);
}

void SpForm::DrawMenu(Graphics& g, const WindowRect& window) {
    const int left = window[WNDRET_BOX_LEFT];
    const int right = window[WNDRET_BOX_RIGHT];
    for (int i = 0; i < commands_.Size(); ++i) {
        const int y = window[WNDRET_BOX_TOP] + 6 + i * (LINE_HEIGHT + RULE_HEIGHT);
        // The bar covers y - 2 to y + 14, which leaves y + 15 free for the rule between two rows.
        if (i == select_) g.FillRect(left + 4, y - 2, right - left - 8, LINE_HEIGHT, HIGHLIGHT);
        // The touch area matches the bar, and its value carries the row number that SetTouchValue
        // stores in select_.
        view_->AddTouch(g, ID_DLGSEL, left + 4, y - 2, right - left - 8, LINE_HEIGHT, Tv(VALUE_SELECT, i),
                        TouchOption::Create()->Margin(0, 0, 10, 10));
        DrawRow(g, commands_[i], left, right, y);
        if (i + 1 < commands_.Size()) g.DrawLine(left + 2, y + 15, right - 3, y + 15, 1, RULE);
    }
    g.DrawString(LT("送る内容を選んでください"), CENTRE_X, GetBoxFooterY(window[WNDRET_BOX_BOTTOM]),
                 Graphics::ANCHOR_CENTER, COLOR_BLACK);
}

void SpForm::DrawRow(Graphics& g, const Command& command, int left, int right, int y) {
    constexpr int FULL_SIZE = 12;
    g.SetColor(command.enabled ? INK : FAINT_INK);
    {
        const FontScope size(g, En() ? 9 : FULL_SIZE);
        g.DrawString(command.label, left + (En() ? 13 : 30), En() ? y + 1 : y);
    }
    if (command.size != NO_SIZE) {
        const FontScope size(g, Jp() ? FULL_SIZE : 10);
        // Rounds up to whole kilobytes: 2049 bytes give 3072 / 1024 = 3, and a single byte still
        // shows as 1.
        g.DrawString(LT("<0>k", (command.size + 1023) / 1024), right - 10, y, Graphics::ANCHOR_RIGHT);
    }
    if (!command.name.IsNull()) {
        const int points = Jp() ? GetLimitFontSize(g, command.name, 88, FULL_SIZE, 7) : 10;
        const FontScope size(g, points);
        // The name is centred between the label and the size. A smaller Japanese font is moved
        // down by half the difference, so 8 points start 2 lower and stay level with the label.
        g.DrawString(command.name, (left + (En() ? 92 : 90) + right - 34) / 2, Jp() ? y + (FULL_SIZE - points) / 2 : y,
                     Graphics::ANCHOR_CENTER);
    }
}

void SpForm::DrawProgress(Graphics& g, const WindowRect& window) const {
    const String text = LT(state_ == STATE_SEND ? "データの送信中" : "データの受信中");
    // Measured without the dots, so that the text does not shift as they come and go.
    const int halfWidth = g.StringWidth(text) / 2;
    const int y = (window[WNDRET_BOX_TOP] + window[WNDRET_BOX_BOTTOM] - 28) / 2;
    g.SetColor(INK);
    // Over 16 frames the argument goes from 0 to 3: remainders 0 to 4 give 0, 5 to 8 give 1, 9 to
    // 12 give 2, and 13 to 15 give 3. Remainder 0 works because -1 / 4 truncates to 0.
    g.DrawString(text + WaitingDots((frame_ % 16 - 1) / 4), 105 - halfWidth, y);
    // taskMax_ is 0 until the worker has cut the pieces or learned the file's length, so a plain
    // division would not do here.
    g.DrawString(LT("<0>%", Div(tasksDone_ * 100, taskMax_.load())), 124 + halfWidth, y);
    g.DrawString(LT("電源キーを押さないでください。"), CENTRE_X, y + LINE_HEIGHT, Graphics::ANCHOR_CENTER);
}

}  // namespace brix::game
