/*
 * Works out the results of a game event and hands them out. Listing the people comes first,
 * because the bonuses are rolled one for each participant and matched to them by index afterwards;
 * the scores wait in each person's tempPoint_ until they are registered. Rolling the bonuses fills
 * only the record, and nothing is paid before they are granted. The normal end and the settling
 * for a save both go through the record's settled flag, so that one event pays once whichever
 * comes first. The last functions measure and draw a gift for the lists.
 */
#include "game/windows/events/game_event.h"

#include <utility>
#include <vector>

#include "framework/graphics/graphics.h"
#include "game/app/app_data.h"
#include "game/app/draw/icons.h"
#include "game/app/draw/number_drawing.h"
#include "game/app/draw/popup_messages.h"
#include "game/app/draw/sprite_drawing.h"
#include "game/app/draw/text_widgets.h"
#include "game/app/draw/value_drawing.h"
#include "game/app/game_util.h"
#include "game/app/popup_ids.h"
#include "game/app/translate.h"
#include "game/app/window_kind.h"
#include "game/data/game_data.h"
#include "game/data/guest_data.h"
#include "game/data/high_score_ranking_data.h"
#include "game/data/item_data.h"
#include "game/screens/menu_windows.h"
#include "game/state/time_bar.h"
#include "game/state/user_data.h"
#include "game/windows/events/event_widgets.h"
#include "game/windows/people/event_list_windows.h"
#include "game/windows/sub_form.h"
#include "game/windows/tables/event_tables.h"
#include "ids/common.h"
#include "ids/events.h"

namespace brix::game {

namespace {

using GameUtil::Random;
using GameUtil::RateConvert;

// The top of the scale on which the rolls below take the crowd: 3 people, on the stage and among
// the spectators together, count as 0, and 120 as 1000.
constexpr int kFullCrowd = 1000;
constexpr int kPopularityWait = 106;

int GetStageCapacity(int joiners) {
    int capacity = 0;
    // The last step reached decides: a count that reaches the table's third entry and no later one
    // gives four places. Below the first entry there are none, and only the lead host is put on
    // the stage.
    for (int step = 0; step < GAMEEVENT_LISTUP_TERM.Length(); ++step) {
        if (joiners >= GAMEEVENT_LISTUP_TERM[step]) capacity = step + 2;
    }
    return capacity;
}

int RollExp(int crowd) {
    const int spread = RateConvert(crowd, 0, kFullCrowd, 5, 15);
    // Half the spread is taken off again to centre the roll on its base. A full crowd gives 150 +
    // 0..14 - 7, so 143 to 157; the smallest gives 25 + 0..4 - 2, so 23 to 27.
    return RateConvert(crowd, 0, kFullCrowd, 25, 150) + Random(spread) - spread / 2;
}

int RollPoints(int crowd, int least, int most) {
    // The roll moves the base by one either way. The floor of 1 keeps a gift from ever being drawn
    // as zero points.
    return Max(RateConvert(crowd, 0, kFullCrowd, least, most) + Random(3) - 1, 1);
}

GameEventBonus RollBonus(const GuestData& person, int crowd) {
    auto weights = GAMEROOM_BONUS_RATE;
    // A clerk draws no experience as the gift, but still receives the separate amount rolled into
    // bonus.exp below.
    if (person.Is_charaType_clerk()) weights[GAMEROOM_BONUSTYPE_EXP] = 0;

    GameEventBonus bonus{.type = GameUtil::GetAryRateIndex2(weights)};
    switch (bonus.type) {
        case GAMEROOM_BONUSTYPE_ITEM:
            bonus.itemId = ItemData::Get_rankItem(crowd / 2)->id_;
            bonus.num = 1;
            break;
        case GAMEROOM_BONUSTYPE_EXP: bonus.num = RollExp(crowd); break;
        case GAMEROOM_BONUSTYPE_HEART: bonus.num = RollPoints(crowd, 3, 12); break;
        default: bonus.num = RollPoints(crowd, 2, 8); break;
    }
    // Rolled anew and for every type, so a person whose gift is experience gets two independent
    // amounts.
    bonus.exp = RollExp(crowd);
    bonus.fireUp = 8 + Random(5);
    return bonus;
}

// From a tenth below the score to 15 percent above it.
int Scatter(int score) {
    // Whole-number division narrows the range for small scores: 200 gives 180 to 230, but 5 gives
    // only 5 or 6, since a tenth of it rounds down to nothing.
    return score - score * 10 / 100 + RateConvert(Random(100), 0, 99, 0, score * 25 / 100);
}

int RollScore(const Ref<GameData>& game, const Ref<GuestData>& person) {
    constexpr int kMostTries = 4;
    const int clearRate = game->Get_gameClearRate(person);
    const auto clears = [&] { return Random(100) < clearRate; };
    const bool isMedal = game->playHow_ == GameData::PLAYHOW_MEDAL;
    // Machines that are neither medal nor UFO games take a single clear roll, which picks the
    // score that is then scattered.
    if (!isMedal && game->playHow_ != GameData::PLAYHOW_UFO) return Scatter(person->Get_highScoreValue(game, clears()));

    int won = 0;
    // One to four tries, each with its own clear roll. A UFO game counts the hits, so two hits in
    // three tries score exactly 2; a medal game adds up the medals of hits and misses alike, and
    // is scattered and kept from going below zero at the end.
    for (int tries = 1 + Random(kMostTries); tries > 0; --tries) {
        const bool hit = clears();
        won += isMedal ? game->GetMedalNum(hit) : int{hit};
    }
    return isMedal ? Max(Scatter(won), 0) : won;
}

void Grant(GuestData& person, const GameEventBonus& bonus) {
    AppData& app = AppData::GetInstance();
    UserData& user = UserData::GetInstance();
    switch (bonus.type) {
        case GAMEROOM_BONUSTYPE_ITEM:
            app.itemData_[bonus.itemId]->AddItem(bonus.num);
            app.ExecEventOnce(EVENT_INIT_LETSUSEITEM);
            break;
        case GAMEROOM_BONUSTYPE_EXP: person.AddExp(bonus.num); break;
        case GAMEROOM_BONUSTYPE_HEART: user.Add_researchPoint(RESEARCHPOINT_HEART, bonus.num); break;
        case GAMEROOM_BONUSTYPE_TICKET: user.Add_researchPoint(RESEARCHPOINT_TICKET, bonus.num); break;
        default: break;
    }
    person.AddExp(bonus.exp);
}

void GrantFriendship(const Vector<Ref<GuestData>>& occurrences) {
    for (const Ref<GuestData>& person : AppData::GetInstance().guestData_) {
        if (!person->workI2_) continue;
        for (int otherId = 0; otherId < person->workI2_.Length(); ++otherId) {
            // These points are granted one way, from each person towards the other. The list is
            // indexed by the other's id, and a person without a list is passed over.
            if (const int points = person->workI2_[otherId]; points != 0) person->AddGoodFriendPoint(otherId, points);
        }
    }
    for (int i = 0; i < occurrences.Size(); ++i) {
        for (int j = i + 1; j < occurrences.Size(); ++j) {
            // Somebody who came twice is not paired with themselves, but does meet the others
            // twice: A, A, B gives the pair A and B two times.
            if (occurrences[i] != occurrences[j]) GuestData::Proc_goodFriendEvent(occurrences[i], occurrences[j]);
        }
    }
}

}  // namespace

// The stage takes each person once, however often they signed up. Every further sign-up of theirs stands in the
// crowd, as does everybody who found no place on the stage, so that the guests on the stage and in the crowd are as
// many as the sign-ups that the meter and the opening talk counted: a guest who signed up three times stands on the
// stage and twice among the spectators, or three times among them once the stage is full. The friendship list names
// each person once and counts them as often as they came.
void Proc_gameEvent_listUpChara(GameEventRecord& event) {
    const UserData& user = UserData::GetInstance();
    const Vector<int>& joiners = user.timeBar_.gameEventJoinDataList_;
    const int capacity = GetStageCapacity(joiners.Size());
    event.participants.Clear();
    event.spectators.Clear();

    for (const int id : joiners) {
        const Ref<GuestData> person = AppData::GetInstance().guestData_[id];
        // A repeated sign-up uses up no place. With two places and the sign-ups 7, 7, 9, the stage
        // gets 7 and 9, and the second 7 goes into the crowd.
        const bool onStage = event.participants.Size() < capacity && !event.participants.Contains(person);
        (onStage ? event.participants : event.spectators).Add(person);
    }
    // The hosts come after the capacity check, so the lead host stands on the stage in addition to
    // its places: four places can mean five participants.
    for (int i = 0; i < user.activityCapList_.Size(); ++i) {
        (i == 0 ? event.participants : event.spectators).Add(user.activityCapList_[i]);
    }
}

void RollGameEventBonuses(GameEventRecord& event) {
    const int onStage = event.participants.Size();
    // Needs both lists complete, and has to run before the friendship list appends the spectators
    // to the participants, or they would be counted twice and given bonuses too.
    const int crowd = RateConvert(onStage + event.spectators.Size(), 3, 120, 0, kFullCrowd);
    event.bonuses.Clear();
    for (int i = 0; i < onStage; ++i) {
        GameEventBonus bonus = RollBonus(*event.participants[i], crowd);
        // Spreads the jumps evenly between frames 5 and 90, with a gap at both ends: four people
        // jump at 22, 39, 56 and 73.
        bonus.jumpStart = RateConvert(i + 1, 0, onStage + 1, 5, 90);
        event.bonuses.Add(bonus);
    }
}

void RollGameEventScores() {
    const Ref<GameData> game = UserData::GetInstance().GetGameRoomGameData();
    // Everybody gets a score, not only those on the stage. A second call replaces the scores, so
    // it must not come between showing and registering them.
    for (const Ref<GuestData>& person : AppData::GetInstance().guestData_) person->tempPoint_ = RollScore(game, person);
}

void Proc_gameEvent_getBonus(const GameEventRecord& event) {
    UserData& user = UserData::GetInstance();
    // Counts the bonuses, not the participants, who may have grown by the spectators since the
    // roll. Nothing here guards against a second payment; the callers check settled first.
    for (int i = 0; i < event.bonuses.Size(); ++i) Grant(*event.participants[i], event.bonuses[i]);
    AddPopupMessage(PUPID_FINISH_GAMEEVENT, GenreIcon(*user.GetGameRoomGameData()) + "\t" + ADD_STOREPOPULAR_GAMEEVENT);
    user.Add_storePopularCommon(ADD_STOREPOPULAR_GAMEEVENT, kPopularityWait);
    GrantFriendship(event.occurrences);
}

void Proc_gameEvent_end(SubForm& window) {
    AppData& app = AppData::GetInstance();
    // The flag is already set if a save settled this event while its lists were showing. The
    // farewell then still plays, but nothing is granted again.
    if (!std::exchange(window.gameEvent_->settled, true)) Proc_gameEvent_getBonus(*window.gameEvent_);
    app.PlayBgmMain();
    if (!app.ExecEventOnce(EVENT_INIT_FINISH_GAMEEVENT)) app.ExecEvent(EVENT_FINISH_GAMEEVENT);
    app.ExecEventOnce(EVENT_INIT_FINISH_GAMEEVENT2);
    app.ExecEventOnce(EVENT_NEWS_INIT_GAMEROOM);
    window.Open(TYPE_GAMEROOM2_FINISH_NEXT)->gameEvent_ = window.gameEvent_;
}

bool Is_gameEventForTheChallenge() {
    const auto challenge = HighScoreRankingData::Get_challenge_highScoreRankingData();
    return challenge && challenge->Get_gameData() == UserData::GetInstance().GetGameRoomGameData();
}

void Regist_gameEventScores(const GameEventRecord& event) {
    const Ref<GameData> game = UserData::GetInstance().GetGameRoomGameData();
    for (const Ref<GuestData>& person : event.participants) {
        // The hosts have a rolled score as well, but only guests enter the high scores.
        if (person->Is_charaType_guest()) game->Regist_highScore(person->tempPoint_, person->id_);
    }
}

bool Keep_gameEventForTheLastSave() {
    // The show is still running and nothing has been granted, so the event is put back whole and
    // its record is left unsettled.
    if (FindWindow(TYPE_GAMEROOM2_FINISH)) {
        // Held again at once: the guests who signed up are still listed, and the hosts are still chosen.
        UserData::GetInstance().timeBar_.Add_timeBarAry(
            {.dataType = TIMEBAR_TYPE_PRIPARE_GAMEEVENT, .holdMonth = AppData::GetInstance().GetMonth()});
        return true;
    }
    for (const int kind :
         {TYPE_GAMEROOM2_FINISH_BONUS, TYPE_GAMEROOM2_FINISH_FRIEND, TYPE_GAMEROOM2_FINISH_HIGHSCORECHALLENGE}) {
        const Ref<SubForm> list = SubForm::From(FindWindow(kind));
        if (!list) continue;
        GameEventRecord& event = *list->gameEvent_;
        // Marks the event before paying it, so that Proc_gameEvent_end skips the grant if the game
        // goes on after the save.
        if (std::exchange(event.settled, true)) break;
        // The friendships are granted from the occurrences, so these must be filled before the
        // bonuses are handed out. If the friendship list has already done so, they are not tallied
        // again.
        if (event.occurrences.IsEmpty()) TallyEventFriendships(event);
        if (Is_gameEventForTheChallenge()) Regist_gameEventScores(event);
        Proc_gameEvent_getBonus(event);
        break;
    }
    return false;
}

void Drop_gameEventHeldAgain() {
    Vector<TimeBarEntry>& entries = UserData::GetInstance().timeBar_.timeBarList_;
    // Searches from the end and takes away one entry at most, so an earlier one of the same type
    // stays.
    for (int i = entries.Size() - 1; i >= 0; --i) {
        if (entries[i].dataType == TIMEBAR_TYPE_PRIPARE_GAMEEVENT) {
            entries.RemoveElementAt(i);
            return;
        }
    }
}

namespace {
constexpr int kGiftNameRoom = 56, kGiftNameSize = 11;
}

int GameEventGiftNameSize(Graphics& g, const Vector<GameEventBonus>& bonuses) {
    std::vector<TextInRoom> names;
    for (const GameEventBonus& bonus : bonuses) {
        if (bonus.type == GAMEROOM_BONUSTYPE_ITEM) {
            names.push_back({LT(AppData::GetInstance().itemData_[bonus.itemId]->name_), kGiftNameRoom});
        }
    }
    // The names are measured translated and against the same room in which they are drawn, so the
    // size holds for the list. Bonuses without an item have no say in it.
    return FitColumnFontSize(g, names, kGiftNameSize);
}

void Draw_gameEvent_getBonus(Graphics& g, int ox, int oy, const GameEventBonus& bonus, int nameSize) {
    const auto drawPoints = [&](int iconMode, int iconIndex) {
        Draw_icon(g, ox, oy, iconMode, iconIndex);
        Draw_multiValue(g, ox + 18, oy + 3, bonus.num, RESCOM_SEB_NUMBER05, Graphics::ANCHOR_LEFT, 2, DIGIT_TIMES);
    };
    switch (bonus.type) {
        case GAMEROOM_BONUSTYPE_ITEM: {
            const Ref<ItemData> item = AppData::GetInstance().itemData_[bonus.itemId];
            Draw_icon(g, ox, oy, ICON_ITEM_BACK, item->id_);
            DrawFittedString(g, LT(item->name_), ox + 18, oy + 2, kGiftNameRoom, SC_WINDOW_BLACK, Graphics::ANCHOR_LEFT,
                             nameSize);
            break;
        }
        case GAMEROOM_BONUSTYPE_EXP:
            DrawCommonImage(g, ox, oy + 4, RESCOM_IMG_EXP_LABEL);
            // The value is anchored at its right, so its right edge moves out by one digit's width
            // for each digit, which keeps its start in the same place after the label.
            Draw_plusValue(g, ox + 27 + kFixedDigitWidth * GetFig(bonus.num), oy + 3, bonus.num, RESCOM_SEB_NUMBER05,
                           Graphics::ANCHOR_RIGHT);
            break;
        case GAMEROOM_BONUSTYPE_HEART: return drawPoints(ICON_STATUS, kHeartPicture);
        case GAMEROOM_BONUSTYPE_TICKET: return drawPoints(ICON_RESEARCH, kTicketPicture);
        default: break;
    }
}

}  // namespace brix::game
