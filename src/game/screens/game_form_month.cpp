/*
 * Does the store's monthly bookkeeping and introduces the guests that rising activity levels
 * bring. Proc_updateMonth expects the calendar to have moved on already and gets the previous
 * month as its argument; it clears the month's counters, pays what is due, then renews machines,
 * reputations and tournaments and announces what has been reached. ChActLvUp works apart from it,
 * comparing the level reached with the level last rewarded, both kept in the store's actMeter_.
 * News meant to appear once goes through ExecEventOnce, so the checks can be repeated freely.
 */
#include <algorithm>

#include "game/app/calendar.h"
#include "game/app/draw/popup_messages.h"
#include "game/app/game_util.h"
#include "game/app/popup_ids.h"
#include "game/app/reward_kind.h"
#include "game/data/activity_data.h"
#include "game/data/game_data.h"
#include "game/data/guest_data.h"
#include "game/data/rank_up_term.h"
#include "game/data/rival_data.h"
#include "game/data/tournament_data.h"
#include "game/screens/game_form.h"
#include "game/screens/game_form_support.h"
#include "game/sim/game_machine.h"
#include "game/windows/sub_form.h"
#include "ids/events.h"

namespace brix::game {

using namespace screen;

namespace {

// The month in which a game starts, and in which each year's play points are counted.
constexpr int kAnniversaryMonth = 3;

// New guests are introduced on a whole displayed minute, once a week is this far on.
constexpr int kIntroductionTime = 32400;
// 32400 is 108 times 300, so the introduction time is itself a whole minute and the earliest
// possible moment.
constexpr int kUnitsPerMinute = 300;
constexpr int kHeartsInPlaceOfGuests = 100;

struct Milestone {
    int value;
    int event;
};

// Tries every milestone up to the value, in the order listed: 3500 against 1000, 3000, 7000 and
// 10000 tries the first two. Those celebrated earlier are held back by ExecEventOnce.
void Celebrate(int value, std::initializer_list<Milestone> milestones) {
    for (const Milestone& milestone : milestones) {
        if (value >= milestone.value) App().ExecEventOnce(milestone.event);
    }
}

void RenewMachines() {
    const auto isEmptyCrane = [](const Ref<GameMachine>& machine) {
        return machine->Get_gameData()->playHow_ == GameData::PLAYHOW_UFO && machine->IsCreanGameLackPrize();
    };
    // One message, however many cranes have run out.
    if (std::ranges::any_of(Store().gameMachineList_, isEmptyCrane)) AddPopupMessage(PUPID_CREAN_PRIZE0, "");
    for (const Ref<GameMachine>& machine : Store().gameMachineList_) {
        machine->Reset_dayPopularPoint();
        // Reservations do not carry over into the new month.
        machine->reserveList_.Clear();
    }
}

void AgeRepute() {
    for (const Ref<GameData>& game : App().gameData_) game->Progress_month_repute();
    for (const Ref<GuestData>& guest : App().guestData_) guest->Progress_month_repute();
    for (const Ref<RivalData>& rival : App().rivalData_) rival->Progress_month_reputeElse();
}

void FindTournaments() {
    for (const Ref<TournamentData>& tournament : App().tournamentData_) {
        if (tournament->state_ != 0 || !App().CheckTermScript(tournament->termsScript_appear)) continue;
        // Comes before the script, which therefore runs with the tournament already marked as
        // found.
        tournament->ChangeState(TournamentData::STATE_FINDED);
        App().ExecuteScript(tournament->execsScript_appear_, App().GetStoreName());
        AddPopupMessage(PUPID_ADD_RIVAL, tournament->name_);
    }
}

void OfferRankUp() {
    if (!RankUpTerm::ChRankUpTerm(Store().nowRank_)) return;
    // The flag guards the event alone; the message below returns in each month in which the terms
    // are met.
    if (!Store().ChEventFlg(EVENTFLG_RANKUP_OK)) {
        Store().OnEventFlg(EVENTFLG_RANKUP_OK);
        App().ExecEvent(EVENT_INIT_RANKUP_OK);
    }
    AddPopupMessage(PUPID_RANKUP_OK, "");
}

void CelebrateMilestones() {
    int kinds = 0;
    int installed = 0;
    for (const Ref<GameData>& game : App().gameData_) {
        if (!game->Is_playInfo_gameMachine()) continue;
        // Counts kinds and not machines: three machines of one kind add 1 to `installed`. Kinds
        // not yet found count here too, so the last milestone needs every kind found and standing
        // in the store.
        ++kinds;
        if (game->state_ == GameData::STATE_FINDED && game->Get_inStore_buildNum() > 0) ++installed;
    }
    Celebrate(installed, {{10, EVENT_NEWS_GETGAME10}, {25, EVENT_NEWS_GETGAME25}, {kinds, EVENT_NEWS_GETGAMEALL}});
    Celebrate(Store().Get_storePopular(), {{1000, EVENT_NEWS_POPULAR1000},
                                           {3000, EVENT_NEWS_POPULAR3000},
                                           {7000, EVENT_NEWS_POPULAR7000},
                                           {10000, EVENT_NEWS_POPULAR10000}});
}

void ChangeSeason(int oldMonth) {
    const int season = App().Get_season();
    // The app's season is already that of the new month; a change of month within one season ends
    // here.
    if (season == Get_season(oldMonth)) return;
    AddPopupMessage(PUPID_SEASON, Concat("<pic=pic_icon_season", season, ">\t", SEASON_NAME[season]));
    ActivityData::Proc_updateSeasonService_updateMonth(season);
}

// In the order of their introduction.
Vector<Ref<GuestData>> GuestsOfLevel(int level) {
    Vector<Ref<GuestData>> guests;
    for (const Ref<GuestData>& guest : App().guestData_) {
        // The first entry of appearActGroup_ is the activity level, the second the place in the
        // order within that level.
        if (guest->appearActGroup_[0] == level) guests.Add(guest);
    }
    GameUtil::SortAscending(guests, [](const Ref<GuestData>& guest) { return guest->appearActGroup_[1]; });
    return guests;
}

// The event and the finishing window come once for the level; after them each guest's script runs
// before that guest's own window is pushed.
void IntroduceGuests(int level) {
    App().ExecEvent(EVENT_GETGUEST_ACTLVUP);
    const Vector<Ref<GuestData>> guests = GuestsOfLevel(level);
    App().Push(MakeRef<SubForm>(TYPE_GETGUEST_CAP_FINISH, level));
    for (const Ref<GuestData>& guest : guests) {
        App().ExecuteScript(guest->execsScript_appear, App().GetStoreName());
        const auto window = MakeRef<SubForm>(TYPE_CHARA_INFO);
        window->guestData_ = guest;
        window->isConfirm_ = true;
        App().Push(window);
    }
}

}  // namespace

void GameForm::Proc_updateMonth(int oldMonth) {
    // GetMonth counts from 0, so 3 is the month shown as 4.
    if (App().GetMonth() == kAnniversaryMonth) {
        App().ExecEvent(EVENT_HIGHSCORE_CAL_START, Concat(App().GetYear()));
        App().Push(MakeRef<SubForm>(TYPE_CLEARPOINT_NEW));
    }
    Store().isTmJoin_exhibitionMatch_ = false;
    // AnnounceRivals stays silent while the month's count of joined tournaments is not 0; clearing
    // it lets tournaments be announced again.
    for (const int counter : {PARAMI_MONTH_TOURNAMENT_JOINNUM, PARAMI_MONTHCNT, PARAMI_MONTHCNT_OLD}) {
        Store().paramI_[counter] = 0;
    }

    // The month's end has paid its bill; a game saved between the two from before it did so pays it now.
    Store().Pay_upKeep();
    Store().Pay_restockedPrizes();
    RenewMachines();
    AgeRepute();
    UserData::Proc_progressMonth_rivalTournament();
    UserData::Proc_progressMonth_rivalSetBonusItem();
    FindTournaments();
    OfferRankUp();
    CelebrateMilestones();
    ChangeSeason(oldMonth);
    Store().Add_rivalChallengeRate();
    Store().OffGameFlag(GAMEFLAG_AROUNDAREA_TOP);
    Store().Update_testLogMonth();
}

// Acts when the clock stands exactly on a whole displayed minute and a level is still unrewarded:
// a time of 32700 qualifies, 32750 does not. In other calls it returns without a change.
void GameForm::ChActLvUp() {
    const int time = SaveInt(SAVEI_TIME);
    const int reached = Store().actMeter_[ACTM_LV];
    const int rewarded = Store().actMeter_[ACTM_LV_EVENTCH];
    if (time < kIntroductionTime || time % kUnitsPerMinute != 0 || reached == rewarded) return;

    // With level 2 rewarded and 5 reached, this looks for a guest of level 3, 4 or 5; level 2 has
    // had its turn.
    const bool bringsGuests = std::ranges::any_of(App().guestData_, [&](const Ref<GuestData>& guest) {
        return rewarded < guest->appearActGroup_[0] && guest->appearActGroup_[0] <= reached;
    });
    if (bringsGuests) {
        // Goes level by level, so a rise from 2 to 5 handles 3, 4 and 5 in that order.
        for (int level = rewarded + 1; level <= reached; ++level) IntroduceGuests(level);
        App().ExecEventOnce(EVENT_NEWS_NEW_GUEST);
    } else {
        // No guest belongs to the levels gained, so hearts are given in their place: one reward of
        // 100, however many levels were passed at once.
        App().ExecEvent(EVENT_ACTIVITYLVUP_GUESTNONE);
        const auto reward = MakeRef<SubForm>(TYPE_GET_OBJ_FROM_AWARD);
        reward->getObjType_ = ITEMGETTYPE_HEART;
        reward->getObjValue_ = kHeartsInPlaceOfGuests;
        Push(reward);
    }
    // Closes the gap between the two meters. Without it the next whole minute would bring the same
    // guests or hearts again.
    Store().actMeter_[ACTM_LV_EVENTCH] = reached;
}

}  // namespace brix::game
