#include "game/windows/store/play_points_window.h"

#include "framework/base/scope_exit.h"
#include "framework/graphics/graphics.h"
#include "framework/media/text_layout.h"
#include "game/app/app_data.h"
#include "game/app/draw/characters.h"
#include "game/app/draw/effect_ids.h"
#include "game/app/draw/marks.h"
#include "game/app/draw/number_drawing.h"
#include "game/app/draw/popup_messages.h"
#include "game/app/draw/text_widgets.h"
#include "game/app/draw/window_colors.h"
#include "game/app/draw/window_drawing.h"
#include "game/app/popup_ids.h"
#include "game/app/translate.h"
#include "game/data/game_data.h"
#include "game/screens/game_view.h"
#include "game/state/user_data.h"
#include "game/windows/sub_form.h"
#include "game/windows/tables/store_tables.h"
#include "game/windows/widgets/announcement.h"
#include "game/windows/widgets/window_input.h"
#include "ids/event.h"
#include "ids/events.h"
#include "ids/sound.h"

namespace brix::game {
namespace {

constexpr int kRight = Graphics::ANCHOR_RIGHT;
constexpr int kStepsPerRow = 50;
constexpr int kTotalTicks = 12;
constexpr Table kMessages = {"これよりﾌﾟﾚｲﾎﾟｲﾝﾄの<br>計算をはじめます", "計算中…",
                             "ﾌﾟﾚｲﾎﾟｲﾝﾄの計算は<br>以上となります"};

constexpr int kTableLeft = 16;
constexpr int kTableWidth = 208;
constexpr Color kBorder(47, 131, 217);
constexpr Color kRule(203, 209, 208);

// The window is all but as tall as the square that windows stand in, and a landscape view is no taller than that
// square: at its full height the title bar met the screen's top and the foot went under the bottom. Where the view
// leaves less than a rim about the window, the window is shorter by what the rim lacks at each end: its message box
// gives up those rows, and everything above the box moves down with the title bar. An upright view has room for it
// whole.
int FrameInset() {
    constexpr int kRim = 4;
    constexpr int kOutline = 1;  // the frame's row beyond the square at each end
    const int above = (GameView::GetInstance().GetGameHeight() - SubForm::BOX_SIZE) / 2;
    return Max(kRim + kOutline - above, 0);
}

String Points(std::int64_t points) {
    return LT("<0>点", CommaSeparate(points));
}

void DrawGrid(Graphics& g) {
    constexpr int kTop = 81;
    constexpr int kHeight = 66;
    g.FillRect(kTableLeft, kTop, kTableWidth, kHeight, Color(247, 253, 247));
    g.FillRect(kTableLeft + 2, kTop, 75, kHeight, Color(206, 248, 255));
    for (const int x : {93, 161}) g.FillRect(x, kTop, 1, kHeight, kRule);
    for (int row = 1; row < CP_MAX; ++row) g.FillRect(kTableLeft, kTop + 1 + 16 * row, kTableWidth, 1, kRule);
    g.DrawRect(kTableLeft + 1, kTop + 1, kTableWidth - 2, kHeight - 2, kRule);
    g.DrawRect(kTableLeft, kTop, kTableWidth, kHeight, kBorder);
    g.FillRect(kTableLeft, 148, kTableWidth, 19, Color(216, 230, 250));
}

}  // namespace

void PlayPointsWindow::Init(SubForm& /*window*/) {
    AppData::GetInstance().PlayBgm(RESSOUND_SND_BGM_TITLE);
    oldHighScore_ = AppData::GetInstance().GetHighScore();
    UserData::GetInstance().SetClearPoint();
}

bool PlayPointsWindow::Update(SubForm& window) {
    const bool hurried = stage_ == kCounting && IsSelectHeld();
    Tick(window);
    if (hurried) Tick(window);
    return true;
}

// The result shows no Back; the keys that go back elsewhere move it on as a confirm does, and its end saves as ever.
void PlayPointsWindow::Tick(SubForm& window) {
    ++stageTicks_;
    if (stage_ == kCounting) {
        row_ < CP_MAX ? CountRow() : CountTotal(window);
    } else if (AwaitsPlayer() && IsMoveOnPressed()) {
        stage_ == kIntroduction ? Enter(kCounting) : Conclude(window);
    }
}

void PlayPointsWindow::CountRow() {
    const std::int64_t points = UserData::GetInstance().clear_point[row_].points;
    shown_[row_] = Min(shown_[row_] + Max(points / kStepsPerRow, 1), points);
    if (shown_[row_] == points) ++row_;
}

void PlayPointsWindow::CountTotal(SubForm& window) {
    if (++totalTicks_ == 1) {
        window.effect_.AddEffectAnime(EFID_KIRAN, 191, 157 + FrameInset(), 0, 0);
        AppData::GetInstance().PlaySe(RESSOUND_SND_SE_KIRAN1);
        for (const std::int64_t points : shown_) total_ += points;
    }
    if (totalTicks_ >= kTotalTicks) Enter(kConclusion);
}

void PlayPointsWindow::Enter(Stage stage) {
    stage_ = stage;
    stageTicks_ = 0;
}

bool PlayPointsWindow::AwaitsPlayer() const {
    return stage_ != kCounting && stageTicks_ >= CLEARPOINT_ANIME[stage_];
}

void PlayPointsWindow::Conclude(SubForm& window) const {
    AppData& app = AppData::GetInstance();
    app.PlayBgmMain();
    const bool isRecord = total_ > oldHighScore_;
    // Only a record has its digits grouped.
    app.ExecEvent(isRecord ? EVENT_HIGHSCORE_1 : EVENT_HIGHSCORE_2, isRecord ? CommaSeparate(total_) : Concat(total_));
    if (isRecord) {
        app.SetHighScore(total_);
        app.sysSave_->strs[SYSSAVES_HIGHSCORE_NAME] = app.GetStoreName();
    }
    AddPopupMessage(PUPID_HIGHSCORE, Points(total_));
    app.ExecEventOnce(EVENT_INIT_CREATE_CONTINUEDATA);
    UserData::GetInstance().SetContinueGameData();
    AddPopupMessage(PUPID_CREATE_CONTINUEDATA, "");
    app.SaveSystem();
    window.Pop();
}

void PlayPointsWindow::Draw(SubForm& window, Graphics& g) {
    const int inset = FrameInset();
    DrawWindow(g, 223, 239 - 2 * inset, 0, LT("ﾌﾟﾚｲﾎﾟｲﾝﾄ発表"));
    {
        g.PushOrigin(0, inset);
        const ScopeExit restore([&] { g.PopOrigin(); });
        DrawHead(window, g);
        DrawTable(g);
    }
    DrawBox(g, 16, 161 + inset, 225, 224 - inset);
    TextLayout::Draw(g, LT(kMessages[stage_]), 16, 175 + inset, 201, 58 - 2 * inset, SC_WINDOW_BLACK, 6,
                     Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE);
    if (AwaitsPlayer()) Draw_btmCursor(g, 213, 227 - inset, window.frame_);
    stage_ == kCounting ? AddTouchToHoldSelect() : AddTapToSelect();
}

void PlayPointsWindow::DrawHead(const SubForm& window, Graphics& g) const {
    DrawEventImage(g, 22, 38, RESEVENT_IMG_CLEARPOINT_HEAD);
    DrawLabel(g, "ﾊｲｽｺｱ", 35, 24, SC_WINDOW_BLUE);
    g.DrawString2(Points(Max(oldHighScore_, total_)), 205, 24, kRight, SC_WINDOW_RED);
    const int motion = stage_ == kConclusion ? EVENTCHARA_SEB_CHEER : EVENTCHARA_SEB_MOVE;
    const int frame = stage_ == kConclusion ? window.frame2_ : 0;
    Draw_eventChara(g, 51, 72, EVENTCHARA_ID_PRESIDENT, motion, FACING_RIGHT, frame);
    Draw_eventChara(g, 189, 72, EVENTCHARA_ID_HISHO, motion, FACING_LEFT, frame);
}

void PlayPointsWindow::DrawTable(Graphics& g) const {
    DrawGrid(g);
    // The table's layout fits each row's name into 73 units from size 12 down: its own "年間売上ﾗﾝｷﾝｸﾞ1位" and
    // "ﾊｲｽｺｱﾁｬﾚﾝｼﾞ1位" come out smaller than the other two, kept so; the English names fit at 12.
    for (int row = 0; row < CP_MAX; ++row) {
        const int y = 85 + 16 * row;
        const std::int64_t value = UserData::GetInstance().clear_point[row].value;
        DrawFittedString(g, LT(CPOINT_STR[row].title), 55, y, 73, SC_WINDOW_GRAY, Graphics::ANCHOR_CENTER);
        DrawFittedString(g, MyFormBase::UNI(CPOINT_STR[row].unit, value), 160, y, 65, SC_WINDOW_GRAY, kRight);
        DrawFittedString(g, Points(shown_[row]), 222, y, 59, SC_WINDOW_BLACK, kRight);
    }
    DrawLabel(g, "合計", 20, 152, SC_WINDOW_BLUE);
    g.DrawString2(Points(total_), 222, 152, kRight, SC_WINDOW_RED);
}

}  // namespace brix::game
