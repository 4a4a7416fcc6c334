#include "game/windows/events/contest_windows.h"

#include <vector>

#include "framework/forms/touch_option.h"
#include "framework/graphics/graphics.h"
#include "game/app/app_data.h"
#include "game/app/calendar.h"
#include "game/app/draw/frames.h"
#include "game/app/draw/icons.h"
#include "game/app/draw/marks.h"
#include "game/app/draw/meters.h"
#include "game/app/draw/popup_messages.h"
#include "game/app/draw/text_widgets.h"
#include "game/app/draw/value_drawing.h"
#include "game/app/draw/window_drawing.h"
#include "game/app/game_util.h"
#include "game/app/popup_ids.h"
#include "game/app/translate.h"
#include "game/data/game_data.h"
#include "game/data/guest_data.h"
#include "game/data/high_score_ranking_data.h"
#include "game/data/hsc_data.h"
#include "game/data/rival_data.h"
#include "game/pictures/portraits.h"
#include "game/state/user_data.h"
#include "game/windows/events/event_widgets.h"
#include "game/windows/events/standings.h"
#include "game/windows/sub_form.h"
#include "game/windows/widgets/list_cursor.h"
#include "game/windows/widgets/paging.h"
#include "game/windows/widgets/window_input.h"
#include "ids/common.h"
#include "ids/events.h"

namespace brix::game {

namespace {

using Contest = HighScoreRankingData;

enum ListPage { kScorePage, kRecordPage, kPageCount };
enum Choice { kChallenge, kReconsider, kChoiceCount };

constexpr int kCentre = Graphics::ANCHOR_CENTER;
constexpr int kRight = Graphics::ANCHOR_RIGHT;
constexpr int kScoreX = 211;
constexpr int kPopularityWait = 96;
constexpr ListCursor kList{
    .top = 89, .height = 19, .pitch = 22, .touchFlags = TouchOption::FLAG_MARKER, .barTop = 79, .barHeight = 123};

// What a contest on a class of machine is about.
struct Discipline {
    const char* aim;
    const char* scoreCaption;
    // Explains it the first time, if it needs explaining.
    int introduction;
};

Discipline GetDiscipline(const GameData& game) {
    switch (game.playHow_) {
        case GameData::PLAYHOW_MEDAL:
            return {"<pic=pic_icon_gameRoot4>ﾒﾀﾞﾙ獲得数を競います", "前回のﾊｲｽｺｱ", EVENT_INIT_HIGHSCORECHALLENGE_MEDAL};
        case GameData::PLAYHOW_UFO:
            return {"<pic=pic_icon_gameRoot0>景品獲得数を競います", "前回のﾊｲｽｺｱ", EVENT_INIT_HIGHSCORECHALLENGE_UFO};
        default: return {"<pic=pic_icon_gameRoot1>ﾊｲｽｺｱを競います", "ﾊｲｽｺｱ", EVENT_INIT_HIGHSCORECHALLENGE};
    }
}

bool IsViewOnly(const SubForm& window) {
    return window.value2_ == 1;
}

bool CanEnter(const SubForm& window) {
    return !IsViewOnly(window) && window.highScoreRankingData_->Get_season() == window.value1_;
}

void OpenDetail(SubForm& window, const Ref<Contest>& contest) {
    if (contest->Get_season() != window.value1_) {
        const int next = (window.value1_ + 1) % SEASON_NAME.Length();
        AppData::GetInstance().ExecEventOnce(EVENT_HIGHSCORECHALLENGE_DIFFERENT_SEASON,
                                             SeasonIcon(next) + LT(SEASON_NAME[next]));
    }
    const Ref<SubForm> detail = window.Open(TYPE_HIGHSCORE_CHALLENGE_P2, window.value1_);
    detail->value2_ = IsViewOnly(window) ? 1 : 0;
    detail->highScoreRankingData_ = contest;
}

void Proc_highScoreChallenge_decide(SubForm& window) {
    AppData& app = AppData::GetInstance();
    const Ref<Contest> contest = window.highScoreRankingData_;
    const Ref<GameData> game = contest->Get_gameData();
    contest->Set_challenge_highScoreRankingData();
    game->Reset_highScore();
    UserData::GetInstance().timeBar_.Proc_highScoreChallenge_timeBar(contest);

    const String name = game->Get_iconAndName();
    if (!app.ExecEventOnce(EVENT_INIT_HIGHSCORECHALLENGE, name) &&
        !app.ExecEventOnce(GetDiscipline(*game).introduction, name))
        app.ExecEvent(EVENT_HIGHSCORECHALLENGE, name);
    AddPopupMessage(PUPID_HIGHSCORECHALLENGE_START, SeasonIcon(contest->Get_season()));
    window.Open(TYPE_CHANGE_MAINFORM);
}

// The name is fitted from size 10 down to 7, as the layout sets: a longer name is written smaller rather than pushing
// " <未設置>" and the repute mark towards the score's column. Every name of the list takes the size at which its
// longest fits, so that a short name does not stand a size above a long one. The layout gives the name 61 pixels, but
// the nine-letter Japanese names (キャッスルクエスト) are 63 at size 7 and fitted at none of its sizes, so the whole
// list fell to 6, below the layout's smallest. 64 is the least room that holds them at 7, for a name must be narrower
// than its room. After such a name the repute mark still ends clear of a seven-figure medal sum and its word; at size
// 8 they would need 73 and run into it.
constexpr int kNameRoom = 64, kNameSize = 10;

int NameSize(Graphics& g, const Vector<Ref<Contest>>& contests) {
    std::vector<TextInRoom> names;
    for (const Ref<Contest>& contest : contests) names.push_back({LT(contest->Get_gameData()->name_), kNameRoom});
    return FitColumnFontSize(g, names, kNameSize);
}

void DrawScoreColumns(Graphics& g, int x, int y, const GameData& game, bool chosen, int nameSize) {
    const bool installed = game.Get_inStore_buildNum() > 0;
    x += DrawFittedString(g, LT(game.name_), x, y + 4, kNameRoom, installed ? SC_WINDOW_BLACK : GreyedColor(chosen),
                          Graphics::ANCHOR_LEFT, nameSize);
    if (!installed)
        return DrawString_colorAndFontSize(g, LT(" <未設置>"), x, y + 5, GreyedColor(chosen), 10,
                                           Graphics::ANCHOR_LEFT);
    if (game.Is_playInfo_gameMachine())
        Draw_icon(g, x + 2, y + 2, ICON_NICO, GameData::Get_reputeIconIndex(game.Get_repute()));
    game.Draw_scoreValue(g, kScoreX, y + 5, game.Get_highScore_ufoMedalPriData(), RESCOM_SEB_NUMBER05, kRight);
}

void DrawRecordColumns(Graphics& g, int x, int y, const GameData& game) {
    Draw_lvAndMeter(g, x + 2, y + 6, game.Get_lv(), game.Get_expMeterRate(), DRAWPLACEID_LVANDMETER::GAMEROOM_SELECT);
    DrawLabel(g, LT("<0>台", game.Get_inStore_buildNum()), 168, y + 4, SC_WINDOW_BLACK, kRight);
    if (const int place = game.paramI_[GameData::PARAMI_HIGHSCORE_PRI_ORDER]; place > 0) {
        Draw_orderValue(g, kScoreX, y + 5, place, RESCOM_SEB_NUMBER05, kRight, 0);
    } else {
        Draw_minus(g, kScoreX, y + 5, 2, RESCOM_SEB_NUMBER05, kRight);
    }
}

void DrawTerms(Graphics& g, const Contest& contest) {
    constexpr int kLabelX = 28;
    DrawLabel(g, "ランク", kLabelX, 87);
    Draw_star(g, kScoreX, 87, contest.Get_dispRank(), HscData::RANKMAX, kRight);
    DrawLabel(g, "1位の賞品", kLabelX, 106);
    contest.Draw_topPrize(g, kScoreX, 107, kRight);
    DrawLabel(g, "参加ﾗｲﾊﾞﾙ", kLabelX, 131);
    for (int i = 0; i < contest.rivalDataList_.Size(); ++i) {
        const Ref<RivalData> rival =
            AppData::GetInstance().rivalData_[contest.rivalDataList_[i][Contest::RIVALDATAIDX_DATAID]];
        DrawPerson(g, 202 - 20 * i, 151, rival->Get_topGuestData(), FACING_LEFT);
    }
}

void DrawOwnScore(Graphics& g, int y, const GameData& game) {
    const int score = game.Get_highScore_ufoMedalPriData();
    g.FillRect(23, y, 191, 20, Color(255, 65, 65));
    DrawLabel(g, GetDiscipline(game).scoreCaption, 28, y + 4, SC_WINDOW_WHITE);
    if (game.playHow_ == GameData::PLAYHOW_GAMEPLAY && score > 0)
        Draw_icon(g, 112, y + 2, ICON_CHARA, game.paramI_[GameData::PARAMI_HIGHSCORE_GUESTDATAID]);
    game.Draw_scoreValue(g, kScoreX, y + 5, score, RESCOM_SEB_NUMBER08, kRight);
}

void RewardWinner(const Contest& contest) {
    AppData& app = AppData::GetInstance();
    UserData& user = UserData::GetInstance();
    const String season = SeasonIcon(contest.Get_season());
    app.ExecEvent(EVENT_HIGHSCORECHALLENGE_RESULT_NO1, season);
    app.ExecuteScript(contest.execsScript_);
    AddPopupMessage(PUPID_HIGHSCORECHALLENGE_RESULT,
                    season + "\t" +
                        LT("<0>位でした!\t<pic=pic_icon_popular0>+<1>",
                           String("") + 1 + "\t" + HIGHSCORE_CHALLENGE_PRIZE_1_POPULAR));
    user.Add_storePopularCommon(HIGHSCORE_CHALLENGE_PRIZE_1_POPULAR, kPopularityWait);
    ++user.paramI_[PARAMI_HIGHSCORECHALLENGE_NO1_NUM];
}

void ConsoleLoser(const Contest& contest, int place) {
    AppData::GetInstance().ExecEvent(EVENT_HIGHSCORECHALLENGE_RESULT_NO2, LT("<0>位", place));
    AddPopupMessage(PUPID_HIGHSCORECHALLENGE_RESULT,
                    SeasonIcon(contest.Get_season()) + "\t" +
                        LT("<0>位でした\t<pic=pic_icon_status0>+<1>",
                           String("") + place + "\t" + HIGHSCORE_CHALLENGE_PRIZE_2_HEART));
    UserData::GetInstance().Add_researchPoint(RESEARCHPOINT_HEART, HIGHSCORE_CHALLENGE_PRIZE_2_HEART);
}

}  // namespace

void ContestListWindow::Init(SubForm& /*window*/) {
    contests_ = UserData::GetInstance().highScoreRankingDataList_;
}

bool ContestListWindow::Update(SubForm& window) {
    if (window.TakeAnswer() == DIALOG_YES) {
        window.Pop();
        return true;
    }
    kList.Move(window, contests_.Size());
    TurnPage(window, kPageCount);
    if (IsSelectPressed()) {
        if (!contests_.IsEmpty()) OpenDetail(window, contests_[window.select_]);
    } else if (IsBackPressed()) {
        const int season = window.value1_;
        if (IsViewOnly(window)) {
            window.Pop();
        } else {
            // The season's contest is lost to a careless Enter.
            AskToConfirm(window,
                         LT("<pic=pic_icon_season<0>><1>の<2>を<br>見送りますか？",
                            String("") + season + "\t" + LT(SEASON_NAME[season]) + "\t" + HscData::HSC_NAME()),
                         DIALOG_NO);
        }
    }
    return true;
}

void ContestListWindow::Draw(SubForm& window, Graphics& g) {
    constexpr int kWidth = 220;
    constexpr int kHeight = 181;
    constexpr int kHeadingY = 64;
    const bool showsScores = window.page_ == kScorePage;
    DrawWindow(g, kWidth, kHeight, 0,
               SeasonIcon(window.value1_) + HscData::HSC_NAME() + " " + (window.page_ + 1) + "/2");
    Draw_titleBarArrow(window, g, kWidth, kHeight);
    DrawBox(g, 17, 68, 219, 191);
    DrawLabel(g, "ゲーム", 26, kHeadingY);
    if (!showsScores) DrawLabel(g, "店内", 168, kHeadingY, SC_WINDOW_BLACK, kRight);
    DrawLabel(g, showsScores ? "ハイスコア" : "前回", kScoreX, kHeadingY, SC_WINDOW_BLACK, kRight);

    // The title bears the season that may be entered, each row its own contest's season: the next season's contests
    // show ahead, greyed, under their own mark. The layout's rule, kept.
    const int nameSize = NameSize(g, contests_);
    kList.Draw(window, g, contests_.Size(), [&](int index, int y) {
        const Contest& contest = *contests_[index];
        const Ref<GameData> game = contest.Get_gameData();
        if (contest.Get_season() != window.value1_ && index != window.select_)
            g.FillRect(kList.left, y, kList.width, kList.height, Color(224, 224, 224));
        Draw_icon(g, 25, y + 2, ICON_SEASON, contest.Get_season());
        Draw_icon(g, 42, y + 2, ICON_GENRE, game->icon_);
        if (showsScores) {
            DrawScoreColumns(g, 60, y, *game, kList.Highlights(window, index), nameSize);
        } else {
            DrawRecordColumns(g, 60, y, *game);
        }
    });
    DrawLabel(g, "挑戦するゲームを選択してください", 120, 207, SC_WINDOW_BLACK, kCentre);
}

// The page starts on "Challenge", its first choice, for the list opens it with no choice of its own: entering costs
// nothing, every place is rewarded, and a medal or crane machine's count, set back to 0 at the entry, counts only
// while its contest is entered and is cleared at each result. Enter alone on the list and then here so enters the
// chosen row's contest, where a start on "Not now" sent it back to the list and round again for as long as Enter went
// on. Enter pressed on from the list, or at the beat of the talk before it, is held off by the page's hold, which a
// press on Left does not cut short.
bool ContestDetailWindow::Update(SubForm& window) {
    if (window.TakeAnswer() == DIALOG_YES) {
        Proc_highScoreChallenge_decide(window);
        return true;
    }
    if (CanEnter(window)) CycleLeftRight(window.select_, kChoiceCount);
    const bool confirmed = IsSelectPressed();
    if (confirmed && window.select_ == kChallenge && CanEnter(window)) {
        const Ref<GameData> game = window.highScoreRankingData_->Get_gameData();
        if (game->Get_inStore_buildNum() > 0) {
            Proc_highScoreChallenge_decide(window);
        } else {
            AppData::GetInstance().ExecEvent(EVENT_HIGHSCORECHALLENGE_GAME_NOTSTORE, game->Get_iconAndName());
            AskToConfirm(window, LT("<0>を<br>挑戦しますか？", game->Get_iconAndName()));
        }
    } else if (confirmed || IsBackPressed()) {
        window.Pop();
    }
    return true;
}

void ContestDetailWindow::Draw(SubForm& window, Graphics& g) {
    constexpr int kButtonY = 205;
    const Contest& contest = *window.highScoreRankingData_;
    const Ref<GameData> game = contest.Get_gameData();
    DrawWindow(g, 220, 181, 0, SeasonIcon(contest.Get_season()) + HscData::HSC_NAME());
    DrawBox(g, 17, 68, 219, 191);
    DrawFittedString(g, game->Get_iconAndName(), 120, 64, 200, SC_WINDOW_BLACK, kCentre);
    DrawTerms(g, contest);
    DrawOwnScore(g, 157, *game);
    Draw_blackBack2(g, 23, 179, 191, 20);
    DrawFittedString(g, LT(GetDiscipline(*game).aim), 120, 183, 186, SC_WINDOW_BLACK, kCentre);
    if (!CanEnter(window)) return Draw_btmMsg_touch(g, LT("了解"), 120, kButtonY, 0);
    DrawChoice(window, g, "挑戦する", 76, kButtonY, kChallenge, PairSide::LEFT);
    DrawChoice(window, g, "考え直す", 164, kButtonY, kReconsider, PairSide::RIGHT);
}

void ContestResultWindow::Init(SubForm& window) {
    contest_ = Contest::Get_challenge_highScoreRankingData();
    if (!contest_) {
        window.Pop();
        return;
    }
    standings_.Clear();
    for (const Contest::Entrant& entrant : contest_->rivalDataList_) {
        standings_.Add({AppData::GetInstance().rivalData_[entrant[Contest::RIVALDATAIDX_DATAID]],
                        entrant[Contest::RIVALDATAIDX_SCORE]});
    }
    standings_.Add({RivalData::data_myStore, contest_->Get_gameData()->Get_highScore()});
    GameUtil::SortDescending(standings_, [](const Standing& standing) { return standing.score; });
}

bool ContestResultWindow::Update(SubForm& window) {
    ScrollStandings(window, standings_.Size());
    if (IsSelectPressed() || IsBackPressed()) {
        Settle();
        window.Pop();
    }
    return true;
}

void ContestResultWindow::Settle() const {
    const int place = FindPlayerStanding(standings_);
    if (place == 1) {
        RewardWinner(*contest_);
    } else {
        ConsoleLoser(*contest_, place);
    }
    const Ref<GameData> game = contest_->Get_gameData();
    Contest::Reset_challenge_highScoreRankingData();
    game->Reset_highScore();
    game->paramI_[GameData::PARAMI_HIGHSCORE_PRI_ORDER] = place;
    game->paramI_[GameData::PARAMI_HIGHSCORE_PRI_SCORE] = standings_[place - 1].score;
}

void ContestResultWindow::Draw(SubForm& window, Graphics& g) {
    const Ref<GameData> game = contest_->Get_gameData();
    const String title =
        LT("<pic=pic_icon_season<0>><1>の結果発表", String("") + contest_->Get_season() + "\t" + HscData::HSC_NAME());
    const auto drawScore = [&](int x, int y, int score) {
        game->Draw_scoreValue(g, x, y, score, RESCOM_SEB_NUMBER05, kRight);
    };
    const auto scoreWidth = [&](int score) { return game->Get_scoreWidth(score, RESCOM_SEB_NUMBER05); };
    DrawStoreStandings(window, g, title, game->Get_iconAndName(), standings_,
                       {76, kWindowFontSize, drawScore, scoreWidth});
}

}  // namespace brix::game
