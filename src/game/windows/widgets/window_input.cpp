#include "game/windows/widgets/window_input.h"

#include "framework/app/config.h"
#include "framework/app/keypad.h"
#include "framework/forms/touch_option.h"
#include "framework/graphics/canvas.h"
#include "framework/media/resource_manager.h"
#include "game/app/app_data.h"
#include "game/app/draw/marks.h"
#include "game/app/soft_label.h"
#include "game/app/touch_ids.h"
#include "game/screens/game_view.h"
#include "ids/common.h"

namespace brix::game {
namespace {

// The keys go round from the last entry to the first, and a held key steps at the keypad's repeat: once, then on
// every frame after half a second, so that a second's hold passes a short list several times. Both are the windows'
// own rules, and the README warns of them. A wheel notch stands for a finger sliding the list or its scroll bar, which
// stops at the ends: going round there, a few notches over a short list or three pages could bring it back where it
// was, and the window would look deaf to the wheel.
bool Cycle(int& value, int count, int backKey, int forwardKey, bool (*pressed)(int) = IsKeyRepeat) {
    if (count <= 0) return false;
    const int before = value;
    const bool back = pressed(backKey);
    const bool forward = pressed(forwardKey);
    const bool byWheel = Keypad::InvalidKeyRepeat;
    if (back && !(byWheel && value == 0)) value = (value + count - 1) % count;
    if (forward && !(byWheel && value == count - 1)) value = (value + 1) % count;
    return value != before;
}

}  // namespace

bool IsKeyPulse(int key) {
    return Canvas::GetInstance().CheckKeyPulse(key);
}

bool IsKeyRepeat(int key) {
    return Canvas::GetInstance().CheckKeyRepeat(key);
}

bool IsSelectPressed() {
    return IsKeyPulse(Canvas::KEY_SELECT) || (Config::DEBUG_CMD && Canvas::GetInstance().CheckKeyState(Canvas::KEY_6));
}

bool IsSelectHeld() {
    return Canvas::GetInstance().CheckKeyState(Canvas::KEY_SELECT);
}

bool IsBackPressed() {
    return IsPushSoftLabel(SOFT_MODORU);
}

// The right soft key counts only while its corner shows a label: its key on a blank corner is as dead as a click there.
bool IsBackKeyPressed() {
    Canvas& canvas = Canvas::GetInstance();
    const bool shown = !canvas.GetSoftLabelR().IsNullOrEmpty();
    return canvas.CheckKeyPulse(Canvas::KEY_BACK) || (shown && canvas.CheckKeyPulse(Canvas::KEY_SOFT2));
}

bool IsMoveOnPressed() {
    return IsSelectPressed() || IsBackKeyPressed();
}

bool CycleUpDown(int& value, int count) {
    return Cycle(value, count, Canvas::KEY_UP, Canvas::KEY_DOWN);
}

bool CycleLeftRight(int& value, int count) {
    return Cycle(value, count, Canvas::KEY_LEFT, Canvas::KEY_RIGHT);
}

bool CycleUpDownByPresses(int& value, int count) {
    return Cycle(value, count, Canvas::KEY_UP, Canvas::KEY_DOWN, IsKeyPulse);
}

void RowAfterPurchase::Forget(int& select) {
    select = kNoRow;
    noneChosen_ = true;
}

bool RowAfterPurchase::Choose(int& select, int row) {
    if (!noneChosen_) return false;
    // A touch has chosen the row it landed on, which it marks and does not confirm: the next click on it confirms.
    if (select != kNoRow) {
        ChooseNow(select, select);
        return true;
    }
    if (!IsKeyRepeat(Canvas::KEY_UP) && !IsKeyRepeat(Canvas::KEY_DOWN)) return false;
    ChooseNow(select, row);
    return true;
}

void RowAfterPurchase::ChooseNow(int& select, int row) {
    select = row;
    noneChosen_ = false;
}

void AddTapToSelect() {
    GameView::GetInstance().AddTouch(ID_DLGCMD, TouchOption::Create(TouchOption::FLAG_MIN_PRIORITY));
}

void AddTouchToIgnore(Graphics& g, int x, int y, int width, int height) {
    GameView::GetInstance().AddTouch(g, ID_KEYCLICK, x, y, width, height, 0,
                                     TouchOption::Create(TouchOption::FLAG_CANCEL_TOUCH));
}

void AddTouchToHoldSelect() {
    GameView::GetInstance().AddTouch(ID_KEYPRESS, VALUE_KEY | KEYID_SELECT);
}

void DrawGoOnMark(Graphics& g, int x, int y, int frame) {
    // A pointer aimed at the small mark may fall a little beside it.
    constexpr int kReach = 6;
    Draw_btmCursor(g, x, y, frame);
    const Ref<Seb> mark = AppData::GetInstance().resCom_->GetSeb(RESCOM_SEB_ARROW01);
    GameView::GetInstance().AddTouch(g, ID_KEYCLICK, x, y, mark, 0, KEYID_SELECT,
                                     TouchOption::Create()->Margin(kReach, kReach, kReach, kReach));
}

void AddTapToGoBack() {
    GameView::GetInstance().AddTouch(ID_KEYCLICK, KEYID_SOFT2, TouchOption::Create(TouchOption::FLAG_MIN_PRIORITY));
}

}  // namespace brix::game
