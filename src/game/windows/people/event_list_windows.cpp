#include "game/windows/people/event_list_windows.h"

#include "framework/graphics/graphics.h"
#include "game/app/app_data.h"
#include "game/app/draw/characters.h"
#include "game/app/draw/meters.h"
#include "game/app/draw/number_drawing.h"
#include "game/app/draw/text_widgets.h"
#include "game/app/draw/value_drawing.h"
#include "game/app/draw/window_colors.h"
#include "game/app/game_util.h"
#include "game/app/soft_label.h"
#include "game/app/translate.h"
#include "game/data/game_data.h"
#include "game/data/guest_data.h"
#include "game/data/high_score_ranking_data.h"
#include "game/data/store.h"
#include "game/pictures/portraits.h"
#include "game/state/user_data.h"
#include "game/windows/events/game_event.h"
#include "game/windows/people/person_widgets.h"
#include "game/windows/sub_form.h"
#include "game/windows/widgets/announcement.h"
#include "game/windows/widgets/list_cursor.h"
#include "game/windows/widgets/window_input.h"
#include "ids/common.h"
#include "ids/events.h"

namespace brix::game {
namespace {

constexpr int kRight = Graphics::ANCHOR_RIGHT;
constexpr int kSkillX = 80;

void MergeSpectators(GameEventRecord& event) {
    for (int i = event.spectators.Size() - 1; i >= 0; --i) {
        if (event.participants.Contains(event.spectators[i])) continue;
        event.participants.Add(event.spectators[i]);
        event.spectators.RemoveElementAt(i);
    }
    event.occurrences = event.participants;
    event.occurrences.AddAll(event.spectators);
}

void ConvertMeetings(GuestData& person) {
    for (const Ref<GuestData>& other : AppData::GetInstance().guestData_) {
        const int gain = GuestData::Get_convertAddFriendPoint(person.workI2_[other->id_]);
        const bool male = other->gender_ == GuestData::GENDER_MALE;
        person.workI2_[other->id_] = gain;
        person.workI_[male ? GuestData::WORKI_GAMEROOMFRIEND_MAN : GuestData::WORKI_GAMEROOMFRIEND_WOMAN] += gain;
    }
}

void DrawFriendshipGain(Graphics& g, const GuestData& person, int y) {
    const auto draw = [&](int x, int gain, int heart) {
        Draw_heartPlusNum_heart01(g, x, y + 5, gain, RESCOM_SEB_NUMBER05, kRight, heart, 0, DIGIT_PLUS);
    };
    const int withMen = person.workI_[GuestData::WORKI_GAMEROOMFRIEND_MAN];
    const int withWomen = person.workI_[GuestData::WORKI_GAMEROOMFRIEND_WOMAN];
    if (withMen != 0) draw(withWomen != 0 ? 168 : 210, withMen, kOwnGenderHeart);
    if (withMen == 0 || withWomen != 0) draw(210, withWomen, kOtherGenderHeart);
}

const char* GetScoreLabel(const GameData& game) {
    if (game.playHow_ == GameData::PLAYHOW_MEDAL) return "<pic=pic_icon_gameRoot4>払い出し枚数";
    return game.playHow_ == GameData::PLAYHOW_UFO ? "<pic=pic_icon_gameRoot0>景品獲得数"
                                                  : "<pic=pic_icon_gameRoot1>ﾊｲｽｺｱ";
}

Ref<SubForm> HandOn(const SubForm& window, int kind) {
    auto next = MakeRef<SubForm>(kind);
    next->gameEvent_ = window.gameEvent_;
    AppData::GetInstance().Push(next);
    return next;
}

// An event on the machine of the running high-score challenge counts for it.
void EndOrCountScores(SubForm& window) {
    if (!Is_gameEventForTheChallenge()) return Proc_gameEvent_end(window);
    const auto challenge = HighScoreRankingData::Get_challenge_highScoreRankingData();
    const Ref<GameData> game = UserData::GetInstance().GetGameRoomGameData();
    AppData::GetInstance().ExecEvent(
        EVENT_GAMEVENT_CALHIGHSCORE,
        Concat("<pic=pic_icon_season", challenge->Get_season(), ">\t", LT(GetScoreLabel(*game))));
    HandOn(window, TYPE_GAMEROOM2_FINISH_HIGHSCORECHALLENGE)->gameData_ = game;
}

}  // namespace

void HostTableWindow::DrawCaptions(const SubForm& /*window*/, Graphics& g) const {
    DrawLabel(g, "名前", 30, kHeaderY);
    Draw_clerkWorkInfo(g, 160, kHeaderY, GuestData::WORK_GAME, false, 0, 0, DRAW_CLERKWORKINFO::GAMEEVENT_GUEST_TOP);
}

bool HostTableWindow::IsMarked(const GuestData& clerk) const {
    return clerk.new_ || !clerk.isJoinGameRoom_;
}

int HostTableWindow::NameRoom(const SubForm& /*window*/, const GuestData& /*clerk*/) const {
    return 75;
}

void HostTableWindow::DrawRow(const SubForm& window, Graphics& g, int index, int y) const {
    const GuestData& clerk = *rows_[index];
    DrawName(window, g, clerk, y);
    // The name already carries the mark of a new person.
    if (!clerk.new_ && IsMarked(clerk)) DrawRowNewMark(window, g, y);
    const auto [rank, meter] = clerk.Get_clerkWorkNum_rankAndMeter(GuestData::WORK_GAME);
    const bool gifted = clerk.paramI_[GuestData::PARAMI_CLERK_POLICY_XLSVALUE] == GuestData::WORK_GAME;
    Draw_clerkWorkInfo(g, kSkillX, y + 3, GuestData::WORK_GAME, gifted, rank, meter,
                       DRAW_CLERKWORKINFO::GAMEEVENT_GUEST_BODY);
}

auto HostListWindow::ListPeople(SubForm& /*window*/) -> People {
    People rows = UserData::GetInstance().activityCapList_;
    rows.SetSize(rows.Size() + 2);
    return rows;
}

bool HostListWindow::Update(SubForm& window) {
    if (const Ref<SubForm> picker = std::exchange(window.subForm_, nullptr)) {
        Init(window);
        if (picker->result_ == AddHostWindow::ADDED) ++window.select_;
    }
    window.ShowSoftKeys(rows_[window.select_] ? SOFT_REMOVE : SOFT_NONE, SOFT_MODORU);
    PersonListWindow::Update(window);
    if (rows_[window.select_] && IsPushSoftLabel(SOFT_REMOVE)) {
        UserData::GetInstance().activityCapList_.RemoveElement(rows_[window.select_]);
        Init(window);
        list_.Fit(window, rows_.Size());
    }
    return true;
}

// A host's row takes neither Enter nor a click, by the list's rule, kept: a host leaves the list by Unset alone, which
// the soft keys show while that row is chosen. Only the "add" and "auto" rows below the hosts act on a confirm.
void HostListWindow::Choose(SubForm& window, const Ref<GuestData>& person) {
    if (person) return;
    if (IsLotRow(window.select_)) {
        Proc_activityCapListSuffle();
        Init(window);
        ListCursor::Reset(window);
    } else if (UserData::GetInstance().activityCapList_.Size() < GameData::GAMEROOM_JOINMAX) {
        const bool onVacation = window.type_ == TYPE_VACATION_P2_CAP_SELE_G;
        window.subForm_ = window.Open(onVacation ? TYPE_VACATION_P2_CAP_SELE_GADD : TYPE_GAMEROOM2_SELE_GUESTADD);
    } else {
        AppData::GetInstance().ExecEvent(EVENT_GR_MEMBER_MAX2);
    }
}

void HostListWindow::DrawCaptions(const SubForm& window, Graphics& g) const {
    HostTableWindow::DrawCaptions(window, g);
    DrawCentredLine(g, LT("このメンバーで開催します!"), kFooterY);
}

void HostListWindow::DrawRow(const SubForm& window, Graphics& g, int index, int y) const {
    if (rows_[index]) return HostTableWindow::DrawRow(window, g, index, y);
    Draw_charaBackRect(g, 29, y + 1);
    g.DrawString(IsLotRow(index) ? "?" : "+", 37, y + 3, Graphics::ANCHOR_CENTER, SC_WINDOW_BLUE);
    DrawLabel(g, IsLotRow(index) ? "おまかせ" : "店員を追加する", kNameX, y + 3);
}

auto AddHostWindow::ListPeople(SubForm& /*window*/) -> People {
    People clerks = GetRegisteredPeople(GuestData::CHARATYPE_CLERK);
    for (const Ref<GuestData>& host : UserData::GetInstance().activityCapList_) clerks.RemoveElement(host);
    return clerks;
}

void AddHostWindow::Init(SubForm& window) {
    if (ListPeople(window).IsEmpty()) AppData::GetInstance().ExecEvent(EVENT_INVITEGUEST_NONE);
    PersonListWindow::Init(window);
}

bool AddHostWindow::Update(SubForm& window) {
    PersonListWindow::Update(window);
    if (IsPushSoftLabel(SOFT_INFO)) {
        const Ref<SubForm> profile = window.Open(TYPE_CHARA_INFO);
        profile->guestData_ = rows_[window.select_];
        profile->isConfirm_ = true;
    }
    return true;
}

void AddHostWindow::Choose(SubForm& window, const Ref<GuestData>& person) {
    UserData::GetInstance().activityCapList_.Add(person);
    const int byGender =
        person->gender_ == GuestData::GENDER_MALE ? EVENT_INIT_GAMEROOM_ADDMSG01 : EVENT_INIT_GAMEROOM_ADDMSG02;
    ExecEventAs(GameUtil::Random(2) == 0 ? EVENT_INIT_GAMEROOM_ADDMSG00 : byGender, *person);
    window.Pop(ADDED);
}

void AddHostWindow::DrawCaptions(const SubForm& window, Graphics& g) const {
    const GuestData& clerk = *rows_[window.select_];
    HostTableWindow::DrawCaptions(window, g);
    DrawLabel(g, "給料", 27, kFooterY);
    Draw_money(g, 112, kFooterY + 1, clerk.GetSalary(), RESCOM_SEB_NUMBER05, Graphics::ANCHOR_RIGHT, 0, kCommaColumn);
    DrawHeartedLabel(g, 126, kFooterY, kOwnGenderHeart, 211);
    clerk.Draw_goodFriendNum(g, 211, kFooterY + 1);
}

void TallyEventFriendships(GameEventRecord& event) {
    const Array<Ref<GuestData>>& everybody = AppData::GetInstance().guestData_;
    MergeSpectators(event);
    for (const Ref<GuestData>& person : everybody) person->workI2_ = Array<int>(everybody.Length());
    for (const Ref<GuestData>& person : event.participants)
        person->workI_ = Array<int>(GuestData::WORKI_GAMEROOMFRIEND_WOMAN + 1);
    for (const Ref<GuestData>& person : event.occurrences) {
        ++person->workI_[GuestData::WORKI_GAMEROOMFRIEND_JOINNUM];
        for (const Ref<GuestData>& other : event.occurrences) {
            if (other != person) ++person->workI2_[other->id_];
        }
    }
    for (const Ref<GuestData>& person : event.participants) ConvertMeetings(*person);
}

// The bonus page lists only the people on the stage: as many first joiners as the crowd makes room for, and the lead
// host. The others who signed up watch from the gallery and take no bonus; the friendship page adds them to the list,
// for they make friends there too. So the bonus page may well list fewer than the sign-ups that the secretary counts
// as the event starts, and that count is of sign-ups, one who signed up twice counted twice. This is kept as the
// event's rules set it.
auto ParticipantListWindow::ListPeople(SubForm& window) -> People {
    // A list left open over the last save as the game ended has been tallied already.
    if (window.type_ == TYPE_GAMEROOM2_FINISH_FRIEND && window.gameEvent_->occurrences.IsEmpty()) {
        TallyEventFriendships(*window.gameEvent_);
    }
    return window.gameEvent_->participants;
}

// These lists show no Back, for the event has ended and there is nothing behind them to go back to: their kinds set no
// soft keys, and the pad's corner keys stand blank under them on both pages. Kept so. Escape and Backspace, which go
// back elsewhere, move on here, as a confirm does, so that a desktop player is not held in the window; the blank
// corner's own key does nothing.
// The list that a talk leaves takes no click at the spot that closed the talk for a reader's pace from the close, for
// its chosen row goes on at one click; a click there after that is the player's, who has seen the list. A turn of the
// page, by the title's arrows or Left and Right, is no click going on from the talk but the player's look at the list:
// the rows of the page turned to take a click at once, and one that only chooses a row is no longer lost.
bool ParticipantListWindow::Update(SubForm& window) {
    if (IsBackKeyPressed()) {
        Choose(window, nullptr);
        return true;
    }
    const int page = window.page_;
    const bool result = PersonListWindow::Update(window);
    if (window.page_ != page && window.talkClickSpot_) {
        window.talkClickSpot_.reset();
        window.touchInvalidTime_ = 0;
        window.touchGuardRenewedByPresses_ = false;
    }
    return result;
}

// With the corners blank, the mark that the show before these lists blinks at its foot says how to go on, here as
// there: a click on it goes on as Enter does, where a click on a row that is not chosen only chooses it.
void ParticipantListWindow::Draw(SubForm& window, Graphics& g) {
    PersonListWindow::Draw(window, g);
    DrawGoOnMark(g, kGoOnMarkX, kGoOnMarkY, window.frame2_);
}

// A confirm hands on and closes from either page: the two pages are two views of the same people (what each gained,
// and where each stands), not a list cut in two, and the rows below the fifth scroll by the wheel and the arrows.
// The second page is turned to as in every paged list, by Left and Right or a click on the title's arrows, and never
// by a confirm, which is the list's way on: a press that turned the page before closing would hold a reader of the
// first page, who has seen what the event gave, for a page of standings that is always there in the guest list.
void ParticipantListWindow::Choose(SubForm& window, const Ref<GuestData>& /*person*/) {
    if (window.type_ == TYPE_GAMEROOM2_FINISH_BONUS) {
        AppData::GetInstance().ExecEvent(EVENT_GAMEEVENT_BONUS_AFTER);
        HandOn(window, TYPE_GAMEROOM2_FINISH_FRIEND);
    } else {
        EndOrCountScores(window);
    }
    window.Pop();
}

void ParticipantListWindow::DrawCaptions(const SubForm& window, Graphics& g) const {
    const bool gifts = window.type_ == TYPE_GAMEROOM2_FINISH_BONUS;
    DrawFooter(g, LT(gifts ? "お疲れさまでした!" : "みなさんうきうき!"));
    if (window.page_ == STANDING) return DrawFriendsHeading(g, "所持金");
    DrawLabel(g, "名前", 30, kHeaderY);
    // The hearts count the friend points that each guest made at the event, not the store's hearts: the heading
    // says so.
    DrawLabel(g, gifts ? "ボーナス" : "仲良しﾎﾟｲﾝﾄ獲得", 210, kHeaderY, SC_WINDOW_BLACK, kRight);
}

// The standings page can draw its names smaller than the first page's, kept so. Its friends' count stands where the
// guest list has it, and a guest of five friends or more wears the badge before it, so that such a name has 66 units
// of room there where the first page gives 76; the names of a page stand at one size, the one at which the longest
// fits its room, as in the guest list. "Aunt Tomiko" fits the first page's room but not the badge's, and so the
// whole second page comes out a size or more under. The first page is not drawn smaller to match: it is the one read.
int ParticipantListWindow::NameRoom(const SubForm& window, const GuestData& person) const {
    constexpr int kNameWidth = 76;
    return window.page_ == STANDING ? NameRoomBeside(person, kFriendsX, kNameWidth) : kNameWidth;
}

void ParticipantListWindow::DrawRow(const SubForm& window, Graphics& g, int index, int y) const {
    const GuestData& person = *rows_[index];
    DrawName(window, g, person, y);
    if (window.page_ == STANDING) {
        DrawFriendsAndMoney(g, person, y);
    } else if (window.type_ == TYPE_GAMEROOM2_FINISH_BONUS) {
        // Every gift of the list at one size, that of its longest name.
        const Vector<GameEventBonus>& bonuses = window.gameEvent_->bonuses;
        Draw_gameEvent_getBonus(g, 138, y + 1, bonuses[index], GameEventGiftNameSize(g, bonuses));
    } else {
        DrawFriendshipGain(g, person, y);
    }
}

}  // namespace brix::game
