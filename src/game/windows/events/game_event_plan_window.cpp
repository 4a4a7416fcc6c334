#include "game/windows/events/game_event_plan_window.h"

#include <utility>

#include "framework/forms/touch_option.h"
#include "framework/graphics/graphics.h"
#include "framework/media/draw_scopes.h"
#include "framework/media/media_diagnostics.h"
#include "framework/media/resource_manager.h"
#include "framework/media/seb.h"
#include "game/app/app_data.h"
#include "game/app/calendar.h"
#include "game/app/draw/icons.h"
#include "game/app/draw/marks.h"
#include "game/app/draw/number_drawing.h"
#include "game/app/draw/popup_messages.h"
#include "game/app/draw/sprite_drawing.h"
#include "game/app/draw/text_util.h"
#include "game/app/draw/text_widgets.h"
#include "game/app/draw/value_drawing.h"
#include "game/app/draw/wide_outline.h"
#include "game/app/draw/window_drawing.h"
#include "game/app/game_util.h"
#include "game/app/popup_ids.h"
#include "game/app/touch_ids.h"
#include "game/app/translate.h"
#include "game/data/game_data.h"
#include "game/data/guest_data.h"
#include "game/data/high_score_ranking_data.h"
#include "game/data/mapchip_data.h"
#include "game/pictures/portraits.h"
#include "game/screens/game_view.h"
#include "game/sim/game_machine.h"
#include "game/sim/human.h"
#include "game/state/activity_panel.h"
#include "game/state/popularity_gauge.h"
#include "game/state/user_data.h"
#include "game/windows/events/event_widgets.h"
#include "game/windows/machines/game_list_windows.h"
#include "game/windows/sub_form.h"
#include "game/windows/widgets/window_input.h"
#include "ids/common.h"
#include "ids/events.h"
#include "ids/plazmora.h"

namespace brix::game {

namespace {

using enum GameEventPlanWindow::Choice;

constexpr int kWidth = 220;
constexpr int kHeight = 196;
constexpr int kRowX = 24;
constexpr int kRowWidth = 191;
constexpr int kRowHeight = 38;
constexpr Table kRowY = {64, 104};
// The upper half of each row's picture, where the game's name stands.
constexpr int kPlainRowColour = Color(248, 246, 244);
constexpr int kSelectedRowColour = Color(254, 234, 146);

// Null while none is chosen.
Ref<GameData> FindPlannedGame() {
    const UserData& user = UserData::GetInstance();
    return user.grData_[GRDATA_GAMEDATAID] == DATA_NONE ? nullptr : user.GetGameRoomGameData();
}

int GetCost() {
    const Ref<GameData> game = FindPlannedGame();
    int cost = game ? game->Get_gameRoomCost() : 0;
    for (const Ref<GuestData>& host : UserData::GetInstance().activityCapList_) cost += host->Get_gameRoomCost();
    return cost;
}

bool IsAffordable() {
    return UserData::GetInstance().Ch_payResearchPoint(RESEARCHPOINT_HEART, GetCost());
}

void MentionContest() {
    const Ref<HighScoreRankingData> contest = HighScoreRankingData::Get_challenge_highScoreRankingData();
    if (!contest) return;
    AppData::GetInstance().ExecEventOnce(
        EVENT_INIT_GAMEEVENT_HISCORECHALLENGE,
        SeasonIcon(contest->Get_season()) + "\t" + contest->Get_gameData()->Get_iconAndName());
}

// False when somebody objects, whose words then start in the same frame.
bool AskToHold(SubForm& window) {
    AppData& app = AppData::GetInstance();
    const Ref<GameData> game = FindPlannedGame();
    if (UserData::GetInstance().activityCapList_.IsEmpty()) return !app.ExecEvent(EVENT_GR_MEMBER0);
    if (!game) return !app.ExecEvent(EVENT_GAMEROOM_NOTSET_GAME);
    if (!IsAffordable()) return !app.ExecEvent(EVENT_NONE_HEART);
    // Yes spends the hearts, so Enter alone spends nothing: the question starts on No. While it asks, the plan is not
    // drawn, as the windows' rules set for every window but the menus under another (`SubForm::IsVisible`): the
    // floor shows behind the question, and the plan comes back on No.
    AskToConfirm(window, LT("<0><br>を開催します", game->Get_gameEventName()), DIALOG_NO);
    return true;
}

void Hold(SubForm& window) {
    UserData& user = UserData::GetInstance();
    const Ref<GameData> game = user.GetGameRoomGameData();
    user.Sub_researchPoint(RESEARCHPOINT_HEART, GetCost());
    window.result_ = 0;
    AppData::GetInstance().ExecEvent(EVENT_START_GAMEEVENT_PRIPARE,
                                     game->Get_gameEventName() + "\t" + TimeBar::Get_gameEvent_baseHoldTimeStr(),
                                     nullptr, SPEAKER_GUEST, user.activityCapList_[0]->id_);
    AddPopupMessage(PUPID_PRIPARE_GAMEEVENT, GenreIcon(*game));
    user.timeBar_.Proc_pripareGameEvent_timeBar();
    user.Count_testLogParam(TESTLOG_31_GAMEEVENT_NUM, 1);
    window.Pop();
}

// The plan opens on its game row, where every window's cursor starts, as its rules set. Where the hand stands once the
// game chooser closes they leave open: on the game's row, Enter pressed on would open the chooser again, and again,
// for ever. So a game chosen moves the hand on to the hosts, the plan's next step; Back from the chooser leaves it.
bool Confirm(SubForm& window) {
    switch (window.select_) {
        case GAME:
            AppData::GetInstance().ExecEventOnce(EVENT_INIT_WIN_GAMEROOM_GAMESELE);
            window.subForm_ = window.Open(TYPE_GAMEROOM2_SELE_GAME);
            break;
        case HOSTS: window.Open(TYPE_GAMEROOM2_SELE_GUEST); break;
        case HOLD: return AskToHold(window);
        default: window.result_ = 1; window.Pop();
    }
    return true;
}

// Each row takes a finger's reach round its panel, twenty units beside it and ten over and under, as the layout sets:
// in the two units between the rows a click opens the nearer row's list, and one on the blank just under or beside
// the hosts' panel opens the hosts. That is kept; a click on either panel opens its own row, never the other's.
Ref<TouchOption> RowReach() {
    return TouchOption::Create()->Margin(20, 20, 10, 10);
}

void DrawRowPanel(const SubForm& window, Graphics& g, int row) {
    const bool chosen = window.select_ == row;
    const int panel = chosen ? RESPLAZMORA_IMG_PLAN_ROW_SELECTED : RESPLAZMORA_IMG_PLAN_ROW_PLAIN;
    g.DrawImage(AppData::GetInstance().resPlazMora_->GetImage(panel), kRowX, kRowY[row]);
    GameView::GetInstance().AddTouch(g, ID_RECT, kRowX, kRowY[row], kRowWidth, kRowHeight, VALUE_SELECT | row,
                                     RowReach());
    if (chosen) DrawHandRight(g, kRowX - 2, kRowY[row] + kRowHeight / 2);
}

void DrawGameRow(const SubForm& window, Graphics& g, const Ref<GameData>& game) {
    constexpr int kTop = kRowY[GAME];
    constexpr int kSecondLine = kTop + 22;
    {
        // Inside the row's border, a clear unit off it: a machine taller than the row, such as a big crane, is moved
        // down and shrunk into it rather than drawn over the row's and the box's top edges, and a table machine whose
        // top stood on the rim read as poking out of the row.
        constexpr int kBorder = 2;
        const Rect inside(kRowX + kBorder, kTop + kBorder, kRowWidth - 2 * kBorder, kRowHeight - 2 * kBorder);
        const int frame = window.select_ == GAME ? window.frame_ : 0;
        MapchipData::DrawMapchipWithin(g, inside, 164, 69, game->GetMapchipData()->id_, 0,
                                       GameMachine::GetGameDisplayModeUpdate(game, frame));
    }
    {
        // The layout sets the name's place and width, so the longest names, fitted to it, reach over the machine's
        // tile. Drawn over it, the name is edged in the row's own colour, which shows nowhere on the row and keeps the
        // strokes that stand on the picture clear of its outlines: the last of "第1回レンガくずし大会" had read as part
        // of the table's edge.
        const WideOutlineScope wide;
        const int rowColour = window.select_ == GAME ? kSelectedRowColour : kPlainRowColour;
        DrawFittedStringEdged(g, game->Get_gameEventName(), 35, kTop + 5, 150, SC_WINDOW_BLACK, rowColour);
    }
    DrawFittedString(g, LT("評判"), 30, kSecondLine, 25);
    Draw_icon(g, 56, kSecondLine - 2, ICON_NICO, GameData::Get_reputeIconIndex(game->Get_repute()));
    DrawFittedString(g, LT("店内") + " " + LT("<0>台", game->Get_inStore_buildNum()), 75, kSecondLine, 57);
    {
        // The widest machines, of four tiles, reach back from their place over the cost's last digit.
        const MediaDiagnostics::FixedPlaceScope fixed;
        Draw_heartNum(g, 135, kSecondLine + 1, game->Get_gameRoomCost(), RESCOM_SEB_NUMBER05, Graphics::ANCHOR_LEFT);
    }
    if (game->Is_highScoreChallengeData()) Draw_icon(g, 198, kTop + 21, ICON_TROPHY, 0);
}

void DrawHostRow(const SubForm& window, Graphics& g) {
    constexpr int kTop = kRowY[HOSTS];
    constexpr int kFeetY = kTop + 31;
    const Vector<Ref<GuestData>>& hosts = UserData::GetInstance().activityCapList_;
    DrawString_colorAndFontSize(g, LT("店員"), 30, kTop + 13, SC_WINDOW_BLACK, EnglishFontSize(g, 10),
                                Graphics::ANCHOR_LEFT);
    DrawNumImage(g, RESCOM_SEB_NUMBER05, hosts.Size(), 67, kTop + 14, 0, Graphics::ANCHOR_RIGHT);
    DrawCommonFrame(g, 68, kTop + 14, RESCOM_SEB_NUMBER05, DIGIT_PEOPLE);

    const int pitch = hosts.Size() == GameData::GAMEROOM_JOINMAX ? 17 : 18;
    // The new mark of a host new to events stands over their head inside the row, a row clear of its top border: at
    // the row's top it lay across the border as if cut there.
    constexpr int kMarkGap = 2;
    const Rect ink = AppData::GetInstance().resPlazMora_->GetSeb(RESPLAZMORA_SEB_WND_NEW)->GetPixelRect();
    const int markY = kTop + kMarkGap - ink.Y;
    for (int i = 0; i < hosts.Size(); ++i) {
        const int x = 98 + pitch * i;
        DrawPerson(g, x, kFeetY, hosts[i], FACING_LEFT, Pose::Walk, window.select_ == HOSTS ? window.frame_ : 0);
        if (!hosts[i]->isJoinGameRoom_) Draw_newMark(g, x - 8, markY, window.frame2_);
        // Each host's cost stands at their feet, on the figure, where the row's layout has room for it.
        const MediaDiagnostics::FixedPlaceScope fixed;
        Draw_heartNumMini(g, x, kFeetY - 1, hosts[i]->Get_gameRoomCost(), Graphics::ANCHOR_CENTER);
    }
}

void DrawDate(Graphics& g, int y) {
    const int month = TimeBar::Get_gameEvent_holdMonth();
    DrawLabel(g, "開催日", 28, y);
    Draw_icon(g, 84, y - 2, ICON_SEASON, Get_season(month));
    DrawNumImage(g, RESCOM_SEB_NUMBER05, month + 1, En() ? 160 : 120, y + 1, 0, Graphics::ANCHOR_RIGHT);
    DrawFittedString(g, LT("月"), En() ? 104 : 122, y, 38);
    DrawNumImage(g, RESCOM_SEB_NUMBER05, GAMEEVENT_BASE_HOLDTIME, 188, y + 1, 0, Graphics::ANCHOR_RIGHT);
    DrawLabel(g, ":", 191, y - 1, SC_WINDOW_BLACK, Graphics::ANCHOR_CENTER);
    DrawNumImage(g, RESCOM_SEB_NUMBER05, "0", 0, "", 194, y + 1);
}

// The row's layout ends the figure at x + 55 and starts the meter 6 pixels after it; a figure too long for that room
// pushes the meter right by as much, into the room before the cost.
void Draw_storePopular(Graphics& g, int x, int y, int value, int meterRate) {
    Draw_storePopularStr(g, x, y, Graphics::ANCHOR_LEFT);
    const int right = DrawPopularityFigure(g, x, x + 55, y + 3, value);
    Draw_activityBar(g, right + 6, y + 3, meterRate);
}

void DrawCost(Graphics& g, int y) {
    const int cost = GetCost();
    const int shift = GetFig(cost) >= 3 ? kFixedDigitWidth : 0;
    DrawLabel(g, "費用", 176 - shift, y, SC_WINDOW_BLACK, Graphics::ANCHOR_RIGHT);
    Draw_heartNum(g, 213, y + 1, cost, IsAffordable() ? RESCOM_SEB_NUMBER_COST : RESCOM_SEB_NUMBER12,
                  Graphics::ANCHOR_RIGHT);
}

}  // namespace

void GameEventPlanWindow::Init(SubForm& window) {
    UserData& user = UserData::GetInstance();
    if (user.timeBar_.Is_pripareGameEvent()) {
        AppData::GetInstance().ExecEvent(EVENT_PRIPARE_GAMEEVENT, user.GetGameRoomGameData()->Get_gameEventName());
        window.Pop();
    } else if (user.activityCapList_.IsEmpty()) {
        user.activityCapList_ = GetRegisteredPeople(GuestData::CHARATYPE_CLERK);
        GameUtil::Shuffle(user.activityCapList_);
        user.activityCapList_.SetSize(Min(user.activityCapList_.Size(), GameData::GAMEROOM_JOINMAX));
    }
}

bool GameEventPlanWindow::Update(SubForm& window) {
    if (const Ref<SubForm> chooser = std::exchange(window.subForm_, nullptr)) {
        if (chooser->result_ == GamePickWindow::kPicked) window.select_ = HOSTS;
    }
    if (window.frame_ == 1) MentionContest();
    if (window.TakeAnswer() == DIALOG_YES) {
        Hold(window);
        return true;
    }

    CycleUpDown(window.select_, CHOICE_COUNT);
    if (window.select_ != oldSelect_) window.frame_ = Human::HUMAN_ANIME[Human::SEB_H_SIT_CHEER][0];
    if (int button = window.select_ - HOLD; button >= 0 && CycleLeftRight(button, 2)) window.select_ = HOLD + button;
    oldSelect_ = window.select_;

    if (IsSelectPressed()) return Confirm(window);
    if (IsBackPressed()) window.Pop();
    return true;
}

void GameEventPlanWindow::Draw(SubForm& window, Graphics& g) {
    constexpr int kButtonY = 207;
    DrawWindow(g, kWidth, kHeight, 0, LT("<0>計画書", LT(GameData::GAMEROOM_STR)));
    DrawBox(g, 17, 47, 223, 190);
    DrawRowPanel(window, g, GAME);
    DrawRowPanel(window, g, HOSTS);
    if (const Ref<GameData> game = FindPlannedGame()) DrawGameRow(window, g, game);
    DrawHostRow(window, g);

    DrawDate(g, 153);
    const int popularity = UserData::GetInstance().Get_storePopular();
    Draw_storePopular(g, 28, 180, popularity, popularity % 100);
    DrawCost(g, 182);
    DrawChoice(window, g, "開催する", 70, kButtonY, HOLD, PairSide::LEFT);
    DrawChoice(window, g, "考え直す", 170, kButtonY, RECONSIDER, PairSide::RIGHT);
}

}  // namespace brix::game
