#include "game/windows/narration/dialog_window.h"

#include "framework/base/exceptions.h"
#include "framework/base/string_util.h"
#include "framework/graphics/graphics.h"
#include "framework/media/text_layout.h"
#include "game/app/clamp.h"
#include "game/app/draw/marks.h"
#include "game/app/draw/window_colors.h"
#include "game/app/draw/window_drawing.h"
#include "game/app/translate.h"
#include "game/screens/game_view.h"
#include "game/windows/sub_form.h"
#include "game/windows/widgets/window_input.h"

namespace brix::game {
namespace {

// How far the drawing has got, for the error log.
enum { kAtMessage = 205, kAfterMessage = 206, kMeasuringButtons = 2061, kAtButtons = 2062, kDrawn = 207 };

}  // namespace

Ref<SubForm> SubForm::MakeDialog(const String& text, const String& buttons, int defaultSelect) {
    auto window = MakeRef<SubForm>(TYPE_DIALOG);
    window->GetBehaviour<DialogWindow>().InitDialog(text, buttons);
    window->select_ = defaultSelect;
    return window;
}

Ref<SubForm> SubForm::MakeYesNoDialog(const String& question) {
    return MakeDialog(LT(question), LT(BUTTONSTR_HAI_IIE), DIALOG_NO);
}

void DialogWindow::InitDialog(const String& text, const String& buttons) {
    text_ = text;
    selectButtons_ = StringUtil::Split(buttons.IsNullOrEmpty() ? LT("了解") : buttons, "\t");
}

bool DialogWindow::Update(SubForm& window) {
    if (CycleLeftRight(window.select_, selectButtons_.Length())) return true;
    if (IsSelectPressed()) {
        window.Pop(window.select_);
    } else if (IsBackPressed()) {
        window.Pop();
    }
    return true;
}

void DialogWindow::Draw(SubForm& window, Graphics& g) {
    window.err_line = kAtMessage;
    try {
        DrawMessage(g);
    } catch (const std::exception& error) {
        ReportIgnored(error);
    }
    window.err_line = kAfterMessage;
    if (ShowsButtons()) DrawButtons(window, g);
    window.err_line = kDrawn;
}

// The message is fitted to the window's area of 187 by 52 with its lines six rows apart, as the game sets it: the
// spacing does not shrink with the letters, so four lines keep only 34 of the 52 rows for themselves, are set at 8
// pixels, and reach over the box's frame, which leaves the area 47 rows. Kept so. The area is as wide as the box with
// its frame, so that a line which fills it, a long word broken where the room ends such as a folder's path, ran onto
// the frame's sides: a message that the box inside its frame holds at the same size is laid there. The title's notices
// are written in three lines short enough not to wrap (a line that wraps shrinks them all), which need the whole area
// to be read at 10 pixels, and keep it.
void DialogWindow::DrawMessage(Graphics& g) const {
    constexpr int kLineSpace = 6;
    constexpr int kAnchor = Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE;
    constexpr int kFrameSide = 6;
    DrawWindow(g, 210, 110, 0, LT("メッセージ"));
    DrawBox(g, 26, 90, 213, 148);
    if (text_.IsNull()) return;
    const auto fittedSize = [&](int inset) {
        return TextLayout::FittedSize(g, text_, 187 - 2 * inset, 52, SC_WINDOW_BLACK, kLineSpace, kAnchor);
    };
    const int inset = fittedSize(kFrameSide) == fittedSize(0) ? kFrameSide : 0;
    TextLayout::Draw(g, text_, 26 + inset, 106, 187 - 2 * inset, 52, SC_WINDOW_BLACK, kLineSpace, kAnchor);
}

// A lone button's touch area is so large that any tap near the row answers it at once, as the game sets it: a finger on
// a small phone seldom lands on a label. It reaches past the window's frame, well below it and down to the bottom bar,
// so a click there is an answer too. The game gives two or more answers the same reach round each, which overlap in
// the gap between them and over the message above, so that a click there, or on the message, answered whichever came
// first and the quit question quit at a click between Yes and No: an answer that ends the game or throws a turn away
// is given only on purpose. So each of a row takes its plate and a unit beside it, and a click in a gap takes none.
// Beyond the row's ends, along its band, the first and the last keep the reach that the game gives every answer, 100
// past the plate, up to the window's frame. The game's reach runs on past the frame over the floor beside it, where a
// click on the row's line gave the answer at that end: Yes on the left, even to a question that starts on No, sat a
// rival's cup out or quit the game at a click meant for the floor. So it stops at the frame, as every other control in
// a window does. The question that Escape asks on the floor is the system's own, and only its buttons answer it.
void DialogWindow::DrawButtons(SubForm& window, Graphics& g) const {
    constexpr int kPitch = 72;
    constexpr int kTop = 164;
    constexpr int kHeight = 17;
    constexpr int kReach = 100;
    window.err_line = kMeasuringButtons;
    int widest = 0;
    for (const String& label : selectButtons_) widest = Max(widest, g.GetFont().StringWidth(label));

    window.err_line = kAtButtons;
    const int count = selectButtons_.Length();
    const int width = widest + 12;
    const auto leftOf = [&](int i) {
        const int centre = SubForm::BOX_SIZE / 2 + kPitch * i - kPitch / 2 * (count - 1);
        return centre - width / 2;
    };
    if (count > 1) AddTouchToIgnore(g, leftOf(0), kTop, leftOf(count - 1) + width - leftOf(0), kHeight);
    for (int i = 0; i < count; ++i) {
        const int left = leftOf(i);
        const bool lit = i == window.select_;
        if (lit) g.FillRect(left, kTop, width, kHeight, SC_WINDOW_SELECT);
        g.DrawString(selectButtons_[i], left + width / 2, kTop + 3, Graphics::ANCHOR_CENTER, SC_WINDOW_BLACK);
        // A lone answer reaches far past the box's frame, as a finger's tap.
        if (count == 1) {
            GameView::GetInstance().AddTouch(g, ID_DLGSEL, left - kReach, kTop - kReach, width + 2 * kReach,
                                             kHeight + 2 * kReach, VALUE_SELECT | i,
                                             TouchOption::Create(TouchOption::FLAG_REACHES_PAST_FRAME));
            continue;
        }
        // An answer that is not lit shows its word alone, without the plate as wide as the widest word's: it takes
        // the plate that its own word would have.
        const int shown = lit ? width : g.GetFont().StringWidth(selectButtons_[i]) + 12;
        GameView::GetInstance().AddTouch(g, ID_DLGSEL, left + (width - shown) / 2, kTop, shown, kHeight,
                                         VALUE_SELECT | i, PairedButtonTouch(SideInRow(i, count), kReach));
    }
}

}  // namespace brix::game
