#include "game/windows/menus/settings_window.h"

#include <algorithm>

#include "framework/app/application.h"
#include "framework/forms/touch_option.h"
#include "framework/graphics/graphics.h"
#include "game/app/app_data.h"
#include "game/app/draw/text_util.h"
#include "game/app/draw/text_widgets.h"
#include "game/app/translate.h"
#include "game/screens/game_view.h"
#include "game/state/user_data.h"
#include "game/windows/sub_form.h"
#include "game/windows/widgets/paging.h"
#include "game/windows/widgets/window_input.h"

namespace brix::game {
namespace {

using enum SettingsWindow::Row;

constexpr int kVolumeSteps = 6;
constexpr int kFreeRotation = -1;
constexpr int kRowHeight = 24;
constexpr Color kHighlight(159, 189, 255);

struct Setting {
    const char* name;
    // The touch value through which the form reads and writes it.
    int type;
    // A volume has none.
    Table<const char*, 2> options;
    // The first option stands for the stored 1.
    bool reverse;
    int valueMax;
    Table<const char*, 2> help;
    int japaneseNameWidth;

    bool IsVolume() const { return options[0] == nullptr; }
};

constexpr Table<const char*, 2> kVolumeHelp = {"ゲーム中のボリュームを", "設定します"};
constexpr Table<Setting, SettingsWindow::ROW_COUNT> kSettings = {{
    {"画面",
     VALUE_QUALITY,
     {"描画優先", "速度優先"},
     true,
     2,
     {"速度優先にすると一部の演出や", "表示が削除されます"},
     38},
    {"ｽﾋﾟｰﾄﾞ", VALUE_GAMESPEED, {"高速", "普通"}, false, 2, {"ゲームの動作速度を変更します", ""}, 38},
    {"BGM", VALUE_BGM_VOLUME, {}, false, kVolumeSteps, kVolumeHelp, 56},
    {"効果音", VALUE_SE_VOLUME, {}, false, kVolumeSteps, kVolumeHelp, 56},
    {"画面回転",
     VALUE_ORIENTATION,
     {"自動", "固定"},
     false,
     2,
     {"本体の向きに合わせて", "画面を回転するか設定します"},
     50},
}};

int GetOption(SubForm& window, int row) {
    const int stored = window.GetTouchValue(kSettings[row].type, 0);
    if (row == CONFIG_ORIENTATION) return stored == kFreeRotation ? 0 : 1;
    return kSettings[row].reverse ? (stored + 1) % 2 : stored;
}

int ToStoredValue(int row, int option) {
    if (row == CONFIG_ORIENTATION) return option == 0 ? kFreeRotation : IApplication::GetOrientation();
    return kSettings[row].reverse ? (option + 1) % 2 : option;
}

bool IsLocked(int row) {
    return row == CONFIG_SPEED && UserData::GetInstance().speedUp_.Get_speedUpModeNum() == 0;
}

// One row of the box, between its left and right edges.
struct RowView {
    SubForm& window;
    Graphics& g;
    int row;
    // The window's edges, then the box's.
    int frameLeft;
    int frameRight;
    int left;
    int right;
    int y;

    // Every area of a row also selects it.
    void AddTouch(int kind, int x, int width, int value, const Ref<TouchOption>& option = TouchOption::Create()) const {
        GameView::GetInstance().AddTouch(g, kind, x, y - 6, width, kRowHeight, value,
                                         option->ExtendValues(VALUE_SELECT | row));
    }

    // The row's left part, up to 40 units into the box, chooses the row. It starts at the window's frame, not far left
    // of it: a click on the floor beside the window is no row.
    void DrawName() const {
        constexpr int kFarLeft = -120;
        const Setting& setting = kSettings[row];
        if (row == window.select_) g.FillRect(left + 9, y - 1, Jp() ? setting.japaneseNameWidth : 56, 14, kHighlight);
        DrawLabel(g, setting.name, left + 10, y, SC_WINDOW_CHARCOAL);
        const int from = std::max(kFarLeft, frameLeft);
        AddTouch(ID_KEYDOWN, from, left + 40 - from, VALUE_SELECT | row);
    }

    // The minus and the plus are buttons 55 wide, as the layout sets, round plates drawn at their inner ends: the minus
    // takes the step's number to its left and the gap to the track, the plus the room to its right up to the frame.
    void DrawVolume() const {
        constexpr int kButtonWidth = 55;
        g.DrawString(Concat(GetOption(window, row)), left + 63, y, Graphics::ANCHOR_RIGHT, SC_WINDOW_CHARCOAL);
        AddTouch(ID_MINUS, left + 40, kButtonWidth, VALUE_KEY | KEYID_LEFT);
        AddTouch(ID_PLUS, right - 35, kButtonWidth, VALUE_KEY | KEYID_RIGHT);
        const int barX = left + 100;
        const int barWidth = right - 40 - barX;
        // The pointer that the cells are read under is on the screen, not in the window's own coordinates: a cell
        // measured from the window's corner put the knob at the top step wherever a centred window was dragged.
        AddTouch(ID_TRACKBAR, barX, barWidth, kSettings[row].type,
                 TouchOption::Drag(barX + g.GetOriginX(), y - 6 + g.GetOriginY(), barWidth, kRowHeight,
                                   kSettings[row].valueMax, 1));
    }

    void DrawOptions() const {
        constexpr int kHighlightWidth = 54;
        const int first = left + 75;
        const int half = (right - 15 - first) / 2;
        for (int option = 0; option < 2; ++option) {
            const int centre = first + half * option + half / 2;
            const bool disabled = option == 0 && IsLocked(row);
            if (option == GetOption(window, row))
                g.FillRect(centre - kHighlightWidth / 2, y - 1, kHighlightWidth, 14, kHighlight);
            DrawLabel(g, kSettings[row].options[option], centre, y,
                      disabled ? int{Color(128, 128, 128)} : SC_WINDOW_CHARCOAL, Graphics::ANCHOR_CENTER);

            const int value = SubForm::Tv(kSettings[row].type, ToStoredValue(row, option));
            if (option == 1) {
                // The second option is a box wide and so runs far past the window's right side: it stops at the
                // frame, for the floor beside the window is no option.
                const int from = first + half - 2;
                AddTouch(ID_KEYDOWN, from, std::min(SubForm::BOX_SIZE, frameRight - from), value);
            } else if (!disabled) {
                // A locked Fast takes no touch at all, not even as the row's choice: its reason is the red line under
                // the box, shown once the Speed row is chosen by its name, by Normal or by the keys.
                AddTouch(ID_KEYDOWN, left + 40, first + half + 2 - (left + 40), value);
            }
        }
    }
};

void DrawHelp(Graphics& g, int row, int x, int y) {
    constexpr int kLineStep = 18;
    DrawLabel(g, kSettings[row].help[0], x, y, SC_WINDOW_CHARCOAL);
    if (IsLocked(row)) {
        DrawLabel(g, "ｼｮｯﾌﾟで購入すると変更できます", x, y + kLineStep, Color(200, 0, 0));
    } else {
        DrawLabel(g, kSettings[row].help[1], x, y + kLineStep, SC_WINDOW_CHARCOAL);
    }
}

}  // namespace

bool SettingsWindow::Update(SubForm& window) {
    HurryPageArrows(window);
    CycleUpDown(window.select_, ROW_COUNT);
    const int row = window.select_;
    int option = GetOption(window, row);
    if (!IsLocked(row) && CycleLeftRight(option, kSettings[row].valueMax)) {
        window.SetTouchValue(kSettings[row].type, ToStoredValue(row, option));
    }
    // Closing keeps the volumes and the rotation, which the system save holds. Display lives in the game save and
    // Speed in the store's state, so they are kept by the game's next save and not here: a quit before it loses them.
    if (IsBackPressed()) {
        AppData::GetInstance().SaveSystem();
        window.Pop();
    }
    return true;
}

void SettingsWindow::Draw(SubForm& window, Graphics& g) {
    const auto frame = window.DrawWindow(g, 210, 186, LT("設定"), 6, 5, 41, SubForm::WNDFLAG_BOX);
    const int left = frame[SubForm::WNDRET_BOX_LEFT];
    for (int row = 0; row < ROW_COUNT; ++row) {
        const RowView view{window,
                           g,
                           row,
                           frame[SubForm::WNDRET_LEFT],
                           frame[SubForm::WNDRET_RIGHT],
                           left,
                           frame[SubForm::WNDRET_BOX_RIGHT],
                           frame[SubForm::WNDRET_BOX_TOP] + 10 + kRowHeight * row};
        view.DrawName();
        if (kSettings[row].IsVolume()) {
            view.DrawVolume();
        } else {
            view.DrawOptions();
        }
    }
    DrawHelp(g, window.select_, left + (En() ? 5 : 15), SubForm::GetBoxFooterY(frame[SubForm::WNDRET_BOX_BOTTOM]));
}

}  // namespace brix::game
