#include <algorithm>
#include <vector>

#include "framework/graphics/graphics.h"
#include "game/app/app_data.h"
#include "game/app/draw/icons.h"
#include "game/app/draw/marks.h"
#include "game/app/draw/number_drawing.h"
#include "game/app/draw/text_util.h"
#include "game/app/draw/text_widgets.h"
#include "game/app/draw/value_drawing.h"
#include "game/app/draw/window_colors.h"
#include "game/app/draw/window_drawing.h"
#include "game/app/translate.h"
#include "game/data/activity_data.h"
#include "game/data/game_data.h"
#include "game/data/rank_up_term.h"
#include "game/screens/game_view.h"
#include "game/state/user_data.h"
#include "game/windows/store/rank_up_windows.h"
#include "game/windows/store/service_list.h"
#include "game/windows/sub_form.h"
#include "game/windows/widgets/window_input.h"
#include "ids/common.h"
#include "ids/events.h"

namespace brix::game {
namespace {

// The `select_` of the button; the terms follow.
constexpr int kButton = 0;
constexpr int kFromMenu = 1;
constexpr int kRight = Graphics::ANCHOR_RIGHT;

const RankUpTerm& GetTerms() {
    return *AppData::GetInstance().rankUpTerm_[UserData::GetInstance().nowRank_];
}

int CountMetTerms() {
    return static_cast<int>(std::ranges::count(RankUpTerm::rankUpTerm_ch, true));
}

int GetExplanationEvent(int type) {
    constexpr int kSecondRun = RankUpTerm::TERMTYPE_SPCORNER_NUM;
    return type < kSecondRun ? EVENT_RANKUP_EXPLAIN00 + type : EVENT_RANKUP_EXPLAIN09 + type - kSecondRun;
}

void UnlockServices(int rank) {
    for (const Ref<ActivityData>& service : AppData::GetInstance().activityData_) {
        const bool due = service->appearRank_ >= 0 && service->appearRank_ <= rank;
        if (due && service->state_ == ActivityData::STATE_UNFINDED) GrantService(*service);
    }
}

void RankUp(const SubForm& window) {
    AppData& app = AppData::GetInstance();
    UserData& store = UserData::GetInstance();
    if (window.value1_ == kFromMenu) app.ExecEvent(EVENT_RANKUP_ACHIEVE_ONESELF);
    RankUpTerm::UpRank();
    const int rank = store.nowRank_;
    UnlockServices(rank);
    app.Push(CreateAsRankupTownAnim(rank));
    app.ExecEvent(EVENT_RANKUP_AFTER_ACHIEVE_MSG);
    app.ExecEvent(EVENT_RANKUP_AFTER_ACHIEVE_AWARD1 + rank - 1, Concat(app.GetStoreName(), '\t', rank));
    store.OffEventFlg(EVENTFLG_RANKUP_OK);
    if (rank == RankUpTerm::RANK_MAX) store.Proc_review_chAndAct();
}

void PressButton(SubForm& window) {
    const bool oneToGo = CountMetTerms() == RankUpTerm::TERM_NUM - 1;
    const bool allMet = RankUpTerm::ChRankUpTerm(UserData::GetInstance().nowRank_);
    if (window.type_ == TYPE_AS_RANKUP_TOWN_AUTO) {
        window.Pop();
    } else if (allMet) {
        RankUp(window);
        window.Pop();
    } else {
        AppData::GetInstance().ExecEvent(oneToGo ? EVENT_RANKUP_YET_REST1 : EVENT_RANKUP_YET);
    }
}

// The month's sums give each comma a column of its own, as the other sums of money do: in the gap between two
// figures it read as nothing in the upright view, "128931G".
void DrawTermValue(Graphics& g, int x, int y, int type, int value, int digits) {
    if (type == RankUpTerm::TERMTYPE_MONTHSELL) {
        Draw_money(g, x, y, value, digits, kRight, 0, kCommaColumn);
    } else if (type == RankUpTerm::TERMTYPE_TOWNPOPULAR) {
        // The popularity as a plain number, as the POP box writes it, with no thousands' comma: the goals' rule sets
        // it so, and the Play Points' table, which is text, groups it.
        DrawNumImage(g, digits, value, x, y, 0, kRight);
    } else {
        DrawNumImageComma(g, digits, value, x, y, 0, 0, kRight);
    }
}

// How far a term's value reaches to the left of its right edge, as its drawing lays it out.
int GetTermValueWidth(int type, int value, int digits) {
    if (type == RankUpTerm::TERMTYPE_MONTHSELL) return MoneyWidth(value, kCommaColumn);
    return GetFig(value) * GetDigitWidth(digits);
}

constexpr int kSlashX = 140, kTargetRight = 200;

// The slash of every row stands in one column: where the game sets it while every goal fits after it. A goal of six
// figures would start where the slash ends ("128,063G /200,000G"): then the column steps left for every row, so that
// the slashes and the figures before them still read as one column.
int GetSlashX(Graphics& g) {
    constexpr int kSlashGap = 3;
    int slashX = kSlashX;
    for (int index = 0; index < RankUpTerm::TERM_NUM; ++index) {
        const int type = GetTerms().terms_[index];
        if (type == RankUpTerm::TERMTYPE_TENANT) continue;
        const int goalWidth = GetTermValueWidth(type, GetTerms().termValues_[index], RESCOM_SEB_NUMBER08);
        slashX = std::min(slashX, kTargetRight - goalWidth - kSlashGap - g.StringWidth("/"));
    }
    return slashX;
}

String GetTermLabel(int index) {
    const int type = GetTerms().terms_[index];
    const bool isMachine = type == RankUpTerm::TERMTYPE_TENANT;
    const int target = GetTerms().termValues_[index];
    return LT(RankUpTerm::TERM_NAME[type].label, isMachine ? AppData::GetInstance().gameData_[target]->name_ : "");
}

constexpr int kLabelX = 22, kValueRight = 136;

// The figures' digits: gold once the term is met.
int GetValueDigits(int index) {
    return RankUpTerm::rankUpTerm_ch[index] ? RESCOM_SEB_NUMBER08 : RESCOM_SEB_NUMBER12;
}

// Where the term's value ends.
int GetValueRight(Graphics& g) {
    return std::min(kValueRight, GetSlashX(g) - (kSlashX - kValueRight));
}

// The room the label has before its value.
int GetLabelRoom(Graphics& g, int index) {
    const int type = GetTerms().terms_[index];
    if (type == RankUpTerm::TERMTYPE_TENANT) return 180;
    // Room between the label and the figure.
    constexpr int kLabelGap = 4;
    const int value = RankUpTerm::rankUpTerm_value[index];
    const int room = type == RankUpTerm::TERMTYPE_MONTHSELL ? 56 : 98;
    // A figure longer than the goal's (a best month of seven figures) keeps its place, and the label gives way.
    return std::min(room,
                    GetValueRight(g) - GetTermValueWidth(type, value, GetValueDigits(index)) - kLabelGap - kLabelX);
}

// The window's rules size an English label by its length, not by its room: one of 14 letters or more is written a
// size below the shorter labels above it though it would fit at theirs. Kept so; the English labels are kept under 14
// letters. The labels are one column at one size, the size the label with the least room needs: each fitted to its own
// room, the best month's, with the least, stood a size below the labels above and below it.
int GetLabelSize(Graphics& g) {
    int size = kWindowFontSize;
    std::vector<TextInRoom> labels;
    for (int index = 0; index < RankUpTerm::TERM_NUM; ++index) {
        const String label = GetTermLabel(index);
        if (En()) size = std::min(size, label.Length() > 19 ? 7 : label.Length() >= 14 ? 9 : 10);
        labels.push_back({label, GetLabelRoom(g, index)});
    }
    return FitColumnFontSize(g, labels, size);
}

void DrawTerm(Graphics& g, int y, int index, int labelSize) {
    const int type = GetTerms().terms_[index];
    const int target = GetTerms().termValues_[index];
    const bool met = RankUpTerm::rankUpTerm_ch[index];
    DrawFittedString(g, GetTermLabel(index), kLabelX, y + 2, GetLabelRoom(g, index), SC_WINDOW_BLUE,
                     Graphics::ANCHOR_LEFT, labelSize);
    if (type != RankUpTerm::TERMTYPE_TENANT) {
        DrawTermValue(g, GetValueRight(g), y + 3, type, RankUpTerm::rankUpTerm_value[index], GetValueDigits(index));
        g.DrawString("/", GetSlashX(g), y + 2, Graphics::ANCHOR_LEFT, SC_WINDOW_BLACK);
        DrawTermValue(g, kTargetRight, y + 3, type, target, RESCOM_SEB_NUMBER08);
    }
    Draw_icon(g, 204, y + 2, ICON_OKNG, met ? 0 : 1);
}

// The terms and the button are buttons, as the window's rule has it: a click on a term explains it at once,
// highlighted or not, unlike the lists that mark a row first. The README says so.
//
// Each takes its plate, where the rule sets it, and a unit round it. The rule's margins of 20, 20, 10, 10 ran each term
// over the three units between it and the next, so that a click in the gap explained the term above, and Apply over
// the strip between the goals' frame and its plate.
void DrawChoice(const SubForm& window, Graphics& g, int choice, int left, int y, int width) {
    constexpr int kHeight = 16;
    GameView::GetInstance().AddTouch(g, ID_LIST, left, y, width, kHeight, VALUE_SELECT | choice, GameView::UnitRound());
    if (window.select_ != choice) return;
    g.FillRect(left, y, width, kHeight, SC_WINDOW_SELECT);
    DrawHandRight(g, left - 2, y + 10);
}

const char* GetButtonLabel(const SubForm& window) {
    if (window.type_ == TYPE_AS_RANKUP_TOWN_AUTO) return "了解";
    return CountMetTerms() == RankUpTerm::TERM_NUM ? "ランクアップする!" : "申請する";
}

}  // namespace

void RankTermsWindow::Init(SubForm& window) {
    const int rank = UserData::GetInstance().nowRank_;
    if (rank < RankUpTerm::RANK_MAX) {
        RankUpTerm::ChRankUpTerm(rank);
    } else {
        window.Open(TYPE_AS_RANKUP_TOWN_RANKMAX);
        window.Pop();
    }
}

bool RankTermsWindow::Update(SubForm& window) {
    CycleUpDown(window.select_, 1 + RankUpTerm::TERM_NUM);
    if (IsSelectPressed()) {
        // An explanation starts within this frame.
        if (window.select_ != kButton) {
            AppData::GetInstance().ExecEvent(GetExplanationEvent(GetTerms().terms_[window.select_ - 1]));
            return false;
        }
        PressButton(window);
    } else if (IsBackPressed()) {
        window.Pop();
    }
    return true;
}

void RankTermsWindow::Draw(SubForm& window, Graphics& g) {
    const int rank = UserData::GetInstance().nowRank_;
    if (rank >= RankUpTerm::RANK_MAX) return;
    DrawWindow(g, 228, 168, 0, LT("お店のﾗﾝｸｱｯﾌﾟ"));
    DrawBox(g, 13, 74, 223, 184);
    DrawFittedString(g, AppData::GetInstance().GetStoreName(), 26, 70, 120);
    Draw_star(g, 211, 70, rank, RankUpTerm::RANK_MAX, kRight);
    DrawRankLine(g, 120, 97, rank + 1, RESCOM_SEB_NUMBER_LARGE, "のランクアップ条件");
    const int labelSize = GetLabelSize(g);
    for (int i = 0; i < RankUpTerm::TERM_NUM; ++i) {
        const int y = 114 + 19 * i;
        DrawChoice(window, g, i + 1, 18, y, 200);
        DrawTerm(g, y, i, labelSize);
    }
    const char* button = GetButtonLabel(window);
    const int width = Get_strLen(g, LT(button), kWindowFontSize) + 16;
    DrawChoice(window, g, kButton, 120 - width / 2, 199, width);
    DrawLabel(g, button, 120, 201, SC_WINDOW_BLUE, Graphics::ANCHOR_CENTER);
}

}  // namespace brix::game
