/*
 * Runs a tournament as a chain of states, from the first curtain through the matches to the award.
 * Init_tm clears the store and enters the first state; after that each Update_tm steps the current
 * state, counts the frame and moves on once the state's time is up or its step asks for it.
 * ChangeTmState does the one-time work of entering: sounds, scripts, then EnterState. State and
 * frame count live in UserData, the figures in playerList_, and the fight itself in
 * TournamentManager. AsFirstMatchState lets the final share the code of the first match.
 */
#include "game/tournament/tournament_show.h"

#include <cmath>

#include "framework/platform/log.h"
#include "game/app/app_data.h"
#include "game/app/draw/characters.h"
#include "game/app/game_util.h"
#include "game/data/game_data.h"
#include "game/data/guest_data.h"
#include "game/data/mapchip_data.h"
#include "game/data/tournament_data.h"
#include "game/sim/game_anime.h"
#include "game/sim/game_machine.h"
#include "game/sim/human.h"
#include "game/state/user_data.h"
#include "game/tournament/battle_score.h"
#include "game/tournament/show_tables.h"
#include "game/tournament/tournament_manager.h"
#include "game/tournament/tournament_player.h"
#include "game/windows/sub_form.h"
#include "game/windows/widgets/window_input.h"
#include "ids/sound.h"

namespace brix::game {
namespace {

using Fight = TournamentManager;

// Positions here are in these finer units, so that a slanting walk can advance by part of a pixel
// on each axis.
constexpr int kSubpixels = ShowPlayer::kSubpixels;
// A state with this time in TMSTATE_TIME lasts until StepState returns true.
constexpr int kEndless = -1;
constexpr int kWingsDistance = 40 * kSubpixels;
// Between those who stand behind a leader.
constexpr int kSpacing = 10 * kSubpixels;
constexpr Table kSeatedFacing = {0, 3};
// Already in subpixels, like the two points below. Start and top share one Y, so the leader's walk
// is level.
constexpr Point kPodiumStart(7900, 16700);
constexpr Point kPodiumTop(9900, 16700);
constexpr Point kPodiumFollowers(6600, 17200);

// Returns a reference into the store, so assigning to a slot changes UserData directly.
int& Slot(int index) {
    return UserData::GetInstance().tm_[index];
}

int SideOf(int teamIndex) {
    return teamIndex == TournamentShow::TEAM_OWN ? Fight::SIDE_USER : Fight::SIDE_ENEMY;
}

int FacingInwards(int side) {
    return side == Fight::SIDE_USER ? FACING_RIGHT : FACING_LEFT;
}

// Both pointers are filled by Init_tm, which must have run before this is called.
GameMachine& DisplayMachine(int side) {
    return side == Fight::SIDE_USER ? *UserData::dispGameMachine1_ : *UserData::dispGameMachine2_;
}

// Returns a machine even when none is marked for tournaments, so that DisplayMachine has something
// to refer to.
Ref<GameMachine> MakeDisplayMachine() {
    auto machine = MakeRef<GameMachine>();
    if (GameData::gameData_tmUse) machine->Init(GameData::gameData_tmUse, Point());
    return machine;
}

// The leader stands in front, and the others in pairs behind.
Point GetLineUpPos(int side, int member) {
    const int inwards = side == Fight::SIDE_USER ? 1 : -1;
    const Point point(TM_APPEARSETPOS[side].X * kSubpixels, TM_APPEARSETPOS[side].Y * kSubpixels);
    if (member == 0) return point + Point(inwards * 3 * kSubpixels, 0);
    // Members 1 and 2 stand one spacing behind the set point, half a spacing below and above it;
    // members 3 and 4 stand two spacings behind, and so on. Outwards is left for the user's side
    // and right for the other.
    return point + Point(-inwards * kSpacing * ((member - 1) / 2 + 1), kSpacing / 2 - (member - 1) % 2 * kSpacing);
}

// Reads gameData_tmUse without a test, so callers must check it first, as TmGamePlay does.
Point GetSeatPos(int side) {
    const MapchipData& chip = *AppData::GetInstance().mapchipData_[GameData::gameData_tmUse->mapchipDataId_];
    const Point seat = chip.offPos_[side];
    const int x = TM_GAMEMACHINE_PX[side] - STEP_X + seat.X;
    return {x * kSubpixels, (TM_GAMEMACHINE_PY + seat.Y) * kSubpixels};
}

// Those who wait for their turn queue in rows of six, which run back and forth.
constexpr int kQueueRow = 6;

// Places 0 to 5 give false, 6 to 11 true, 12 to 17 false again.
bool IsReturningRow(int place) {
    return place / kQueueRow % 2 == 1;
}

Point GetQueuePos(int side, int place) {
    constexpr Table kInnerEnd = {6300, 17700};
    constexpr Table kLength = {-5000, 5000};
    constexpr int kFirstRowY = 10600;
    int from = kInnerEnd[side];
    int to = from + kLength[side];
    // Swapping the ends makes the queue turn at the end of a row instead of jumping across. On the
    // first side, place 0 is at 6300 and place 5 at 1300; place 6 is also at 1300, one row further
    // back.
    if (IsReturningRow(place)) std::swap(from, to);
    return {GameUtil::RateConvert(place % kQueueRow, 0, kQueueRow - 1, from, to),
            kFirstRowY - place / kQueueRow * kSpacing};
}

// A pixel towards the goal. True on arrival, where the player stands still and has `arrivalDirect`.
bool TmPlMove(ShowPlayer& player, Point goal, int defaultDirect, int arrivalDirect) {
    const Point gap = goal - player.pos;
    // Converted to float before multiplying, since the squares of long distances could overflow an
    // int.
    const float distance = std::sqrt(static_cast<float>(gap.X) * gap.X + static_cast<float>(gap.Y) * gap.Y);
    const auto approach = [&](int position, int target) {
        const int left = target - position;
        // Each axis gets its share of one pixel: for a gap of 300 by 400 the distance is 500, so X
        // moves three fifths and Y four fifths. The test for zero also avoids dividing by a
        // distance of zero when the player is already there.
        const int step = left == 0 ? 0 : static_cast<int>(left * kSubpixels / distance);
        // Snaps to the target rather than stepping past it; otherwise the player could swing
        // around the goal and never count as arrived.
        return std::abs(step) >= std::abs(left) ? target : position + step;
    };
    const int oldX = player.pos.X;
    player.pos = {approach(player.pos.X, goal.X), approach(player.pos.Y, goal.Y)};

    const bool arrived = player.pos == goal;
    // Judged by the movement really made, hence the saved X. A step straight up or down keeps the
    // default direction.
    const int walkingDirect = player.pos.X > oldX ? FACING_RIGHT : player.pos.X < oldX ? FACING_LEFT : defaultDirect;
    player.direct = arrived ? arrivalDirect : walkingDirect;
    // Frame 0 of the walk serves as standing still. Those on the move share the state's count, so
    // they walk in step.
    player.Pose(Human::SEB_H_WALK, arrived ? 0 : Slot(TM_STATECNT));
    return arrived;
}

// Called on every frame the player is at the machine, so the game is started only from state 0 or
// after it has finished, and not while preparing. Where the machine isn't played sitting, the
// standing pose from TmPlMove stays.
void TakeSeat(ShowPlayer& player, int side, bool isPrepare) {
    GameMachine& machine = DisplayMachine(side);
    const int gameState = machine.gameAnime_->game_[GameAnime::COMMON_GAME_STATE];
    if (!isPrepare && (gameState == 0 || gameState == GameAnime::COMMONGAMESTATE_FINISH)) machine.Start_gameAnime();
    if (GameData::gameData_tmUse->preparation_ == GameData::PREPARATION_SIT) {
        player.Pose(Human::SEB_H_SIT, isPrepare ? 0 : Slot(TM_STATECNT));
    }
}

void WorkControls(ShowPlayer& player) {
    player.Pose(Human::SEB_H_SIT, Slot(TM_STATECNT));
    // The motion is drawn anew when the countdown runs out, and then kept for at least 20 frames.
    if (--player.handMotionCnt <= 0) {
        player.handMotionCnt = GameUtil::Random(40) + 20;
        player.handMotion = GameUtil::GetAryRateIndex2(Human::GAMEPLAY_HANDMOTION_RATE);
    }
    // Comes after the random choice so that it wins. The countdown goes on meanwhile, and once the
    // speed-up ends the fast motion stays until the next draw.
    if (player.playSide == Fight::SIDE_USER &&
        Fight::GetInstance().Get_user_tournamentPlayer()->IsAssistGage0SpeedUp()) {
        player.handMotion = Human::GAMEPLAY_HANDMOTION_VERYFAST;
    }
}

void AgeFightBalloon() {
    constexpr int kLastFrame = 14;
    auto& param = Fight::GetInstance().paramI_;
    // The count rises only while a balloon is shown. Starting from 0, the balloon survives 14
    // calls and is removed by the 15th.
    if (param[Fight::PARAMI_FUKIDASHI_ID] == -1 || ++param[Fight::PARAMI_FUKIDASHI_CNT] <= kLastFrame) return;
    param[Fight::PARAMI_FUKIDASHI_ID] = -1;
    param[Fight::PARAMI_FUKIDASHI_CNT] = 0;
}

void Init_anime() {
    UserData::GetInstance().animeData_ = {};
}

void Update_anime() {
    UserData& store = UserData::GetInstance();
    // Works on a copy of stage and count, which must be written back below or the award would not
    // advance.
    StagedAnimation award{store.animeData_[ANIME_STATE], store.animeData_[ANIME_STATECNT]};
    award.Update(ANIME_AWARD);
    store.animeData_[ANIME_STATE] = award.stage;
    store.animeData_[ANIME_STATECNT] = award.count;
}

void PlaySounds(int state) {
    AppData& app = AppData::GetInstance();
    if (state == TMSTATE_CURTAIN_OPEN1) app.StopBgm();
    // The music tests the state itself, while the effects further down test the state mapped to
    // the first match, so they sound in the final too.
    if (state == TMSTATE_GAME_MAIN || state == TMSTATE_CURTAIN_OPEN2) app.PlayBgm(RESSOUND_SND_BGM_FIGHT_A1);
    if (state == TMSTATE_CURTAIN_OPEN3) app.PlayBgm(RESSOUND_SND_BGM_PODIUM);

    const int moment = AsFirstMatchState(state);
    if (moment == TMSTATE_CURTAIN_OPEN1 || moment == TMSTATE_APPEAR_ATEAM || moment == TMSTATE_GAME_MAIN_RESULT) {
        app.PlaySe(RESSOUND_SND_SE_KUCHIBUE);
        app.PlaySe(RESSOUND_SND_SE_ZAWAMEKI);
    }
}

void RunScripts(int state, const TournamentData& tournament) {
    AppData& app = AppData::GetInstance();
    if (state == TMSTATE_GAME_START_PRIPARE2) app.ExecuteScript(tournament.execsScript_pre_, app.GetStoreName());
    if (state == TMSTATE_CURTAIN_CLOSE2) {
        // The result is read from the fight at this moment, so the fight must still hold it when
        // the state is entered.
        const bool won = Fight::GetInstance().IsWin1P();
        app.ExecuteScript(won ? tournament.execsScript_win_ : tournament.execsScript_lose_, app.GetStoreName());
    }
}

void OpenBattleScore(bool isFinal) {
    const int result = GetBattleResult(Fight::GetInstance().IsWin1P(), isFinal);
    AppData::GetInstance().Push(MakeRef<SubForm>(TYPE_TM_BATTLESCORE, result));
}

}  // namespace

// Keeps the picture index in line with motion and count. Code that sets seb or animeIndex directly
// must do so after this call, as StepAward does.
void ShowPlayer::Pose(int motion, int count) {
    seb = motion;
    frame = count;
    animeIndex = Human::GetAnimeIndex(motion, count);
}

TournamentShow& TournamentShow::GetInstance() {
    static TournamentShow show;
    return show;
}

int TournamentShow::GetState() {
    return Slot(TM_STATE);
}

int TournamentShow::GetStateCnt() {
    return Slot(TM_STATECNT);
}

int TournamentShow::GetAwardState() {
    return UserData::GetInstance().animeData_[ANIME_STATE];
}

Ref<TournamentData> TournamentShow::GetTournament() {
    return AppData::GetInstance().tournamentData_[Slot(TM_MAKER)];
}

// True once no further match can follow: after the final's curtain, or from the closing curtain of
// a match that was the final, the only one, or lost.
bool TournamentShow::IsDecided() {
    const int state = GetState();
    if (state > TMSTATE_CURTAIN_CLOSE2) return true;
    if (AsFirstMatchState(state) != TMSTATE_CURTAIN_CLOSE1) return false;
    return IsFinalState(state) || GetTournament()->IsOneMatch() || !Fight::GetInstance().IsWin1P();
}

// The final opponent is entry 0 of the tournament's guest list; BuildTeams relies on the same
// order.
int TournamentShow::GetOpponentEntry() {
    return IsFinalState(GetState()) ? 0 : Slot(TM_FIRSTENEMYINDEX);
}

void TournamentShow::Init_tm() {
    UserData& store = UserData::GetInstance();
    store.tm_ = {};
    // Must be set before ChangeTmState, which looks up the tournament by this slot.
    Slot(TM_MAKER) = store.tHold_[THOLD_TM_MAKER];
    Slot(TM_TMINDEX) = store.tHold_[THOLD_TM_TMINDEX];
    ChangeTmState(TMSTATE_TM_START);

    if (!GameData::gameData_tmUse) Log::Info("No machine is marked for tournaments");
    // Entering the first state only builds the teams, so the machines can be made afterwards;
    // PlaceTeams needs them at the first curtain.
    UserData::dispGameMachine1_ = MakeDisplayMachine();
    UserData::dispGameMachine2_ = MakeDisplayMachine();
}

void TournamentShow::ChangeTmState(int tmState) {
    // State and count are set before anything else, because the work of entering may ask for the
    // current state.
    Slot(TM_STATE) = tmState;
    Slot(TM_STATECNT) = 0;
    Fight& fight = Fight::GetInstance();
    // Ends what is left of the previous fight before the teams are placed again.
    if (tmState == TMSTATE_CURTAIN_OPEN2 && fight.state_ != Fight::STATE_NONE) fight.ChangeState(Fight::STATE_NONE);
    PlaySounds(tmState);
    RunScripts(tmState, *GetTournament());
    EnterState(tmState);
}

void TournamentShow::EnterState(int state) {
    Fight& fight = Fight::GetInstance();
    // The mapped state selects the branch, but OpenBattleScore needs the real one to tell the
    // final from the first match.
    switch (AsFirstMatchState(state)) {
        case TMSTATE_TM_START: BuildTeams(); break;
        case TMSTATE_CURTAIN_OPEN1:
        case TMSTATE_CURTAIN_OPEN2: PlaceTeams(); break;
        case TMSTATE_APPEAR_ATEAM:
        case TMSTATE_APPEAR_BTEAM:
            for (Team& team : playerList_) {
                for (ShowPlayer& player : team) player.Pose(Human::SEB_H_WALK, 0);
            }
            break;
        case TMSTATE_GAME_MAIN: fight.ChangeState(Fight::STATE_START); break;
        case TMSTATE_GAME_MAIN_FINISH:
            for (auto& goGo : fight.goGo_) goGo[Fight::GOGO_STATE] = Fight::GOGOSTATE_NORMAL;
            break;
        case TMSTATE_CURTAIN_CLOSE1: OpenBattleScore(IsFinalState(state)); break;
        case TMSTATE_CURTAIN_OPEN3: PlaceOnPodium(); break;
        case TMSTATE_AWARD:
            Init_anime();
            if (fight.state_ != Fight::STATE_FINISH) fight.ChangeState(Fight::STATE_FINISH);
            break;
        default: break;
    }
}

// Returns true when the show is over, and leaves the state as it is, so the result can still be
// asked for.
bool TournamentShow::Update_tm() {
    const int state = GetState();
    if (state == TMSTATE_NONE) return true;

    ++UserData::GetInstance().frame_;
    AgeFightBalloon();
    // Steps before counting: a state's first step sees count 0, and a time of 30 gives 30 steps,
    // with counts 0 to 29.
    const bool forced = StepState(state);
    Fight& fight = Fight::GetInstance();
    fight.Update_cheer();

    const int count = ++Slot(TM_STATECNT);
    if (!forced && (TMSTATE_TIME[state] == kEndless || count < TMSTATE_TIME[state])) return false;

    const bool oneMatch = GetTournament()->IsOneMatch();
    if (state == TMSTATE_TM_END || (oneMatch && state == TMSTATE_CURTAIN_CLOSE1)) return true;
    // A lost match ends the show at its closing curtain, without the rest of the chain.
    if (AsFirstMatchState(state) == TMSTATE_CURTAIN_CLOSE1 && !fight.IsWin1P()) return true;
    // The next state is the next number, so the order of the TMSTATE_ values is the order of the
    // show. A tournament of one match leaves out what lies between the introduction and the first
    // entrance.
    ChangeTmState(oneMatch && state == TMSTATE_INTRODUCT ? TMSTATE_APPEAR_ATEAM : state + 1);
    return false;
}

// Returns true to end the state at once, whatever time it has left.
bool TournamentShow::StepState(int state) {
    switch (AsFirstMatchState(state)) {
        case TMSTATE_CURTAIN_OPEN1:
        case TMSTATE_CURTAIN_OPEN2:
        case TMSTATE_CURTAIN_CLOSE1:
            for (Team& team : playerList_) {
                // Goes through Pose rather than raising the frame alone, so that animeIndex
                // follows.
                for (ShowPlayer& player : team) player.Pose(player.seb, player.frame + 1);
            }
            break;
        case TMSTATE_APPEAR_ATEAM: TmGameAppearSetPos(TEAM_OWN); break;
        case TMSTATE_APPEAR_BTEAM: TmGameAppearSetPos(GetOpponentTeam()); break;
        case TMSTATE_GAME_START_PRIPARE: TmGamePlay(true, IsFinalState(state)); break;
        case TMSTATE_GAME_MAIN: return StepMatch();
        case TMSTATE_GAME_MAIN_FINISH:
            TmGameAppearSetPos(TEAM_OWN);
            TmGameAppearSetPos(GetOpponentTeam());
            break;
        case TMSTATE_GAME_MAIN_RESULT: PoseResult(); break;
        case TMSTATE_AWARD:
        case TMSTATE_TM_END: return StepAward();
        default: break;
    }
    return false;
}

bool TournamentShow::StepMatch() {
    Fight& fight = Fight::GetInstance();
    fight.Update();
    if (fight.state_ == Fight::STATE_FIGHT) {
        for (ShowPlayer& player : playerList_[TEAM_OWN]) WorkControls(player);
        for (ShowPlayer& player : playerList_[GetOpponentTeam()]) WorkControls(player);
    }
    for (const int side : {Fight::SIDE_USER, Fight::SIDE_ENEMY}) {
        fight.Update_firePoint(side);
        fight.Update_gogo(side);
    }
    // An idle fight alone doesn't end the state; one side must also be out of power, or the time
    // must be up.
    return fight.state_ == Fight::STATE_NONE &&
           (fight.GetPowerSum(Fight::SIDE_USER) < 1 || fight.GetPowerSum(Fight::SIDE_ENEMY) < 1 || fight.IsTimeUp());
}

bool TournamentShow::StepAward() {
    constexpr int kCycle = 24, kStanding = 8, kJumpHeight = 8, kLongestJoy = 200;
    Update_anime();
    const int award = GetAwardState();
    const int count = UserData::GetInstance().animeData_[ANIME_STATECNT];
    ShowPlayer& leader = playerList_[TEAM_OWN][0];
    // Each frame starts from the standing pose, which the stages below then replace.
    leader.Pose(Human::SEB_H_WALK, 0);

    if (award == ANIMESTATE_AWARD_9_GLAD || GetState() == TMSTATE_TM_END) {
        // A cycle is 8 frames standing and 16 in the air. The shift by 4 halves the first rest:
        // counts 0 to 3 stand, 4 to 19 jump, 20 to 27 stand. Negative ay is upwards.
        const int inAir = (count + kStanding / 2) % kCycle - kStanding;
        leader.ay = 0;
        if (inAir >= 0) {
            leader.seb = Human::SEB_H_GLAD;
            leader.ay = -static_cast<int>(GameUtil::GetParabolaValue(kJumpHeight, kCycle - kStanding, inAir));
        }
        return IsSelectPressed() || (award == ANIMESTATE_AWARD_9_GLAD && count >= kLongestJoy);
    }
    if (award == ANIMESTATE_AWARD_35_HAND2) {
        leader.seb = Human::SEB_H_HAND;
        leader.animeIndex = 1;
    }
    // TmPlMove sets its own pose, so it must come after the standing pose above.
    if (award == ANIMESTATE_AWARD_1_MOVERIGHT) TmPlMove(leader, kPodiumTop, FACING_RIGHT, FACING_RIGHT);
    return false;
}

void TournamentShow::BuildTeams() {
    const Ref<TournamentData> tournament = GetTournament();
    // With two rounds, entry 1 comes first and entry 0 waits in the final. With one match, both
    // opponent teams hold entry 0.
    Slot(TM_FIRSTENEMYINDEX) = tournament->IsOneMatch() ? 0 : 1;
    playerList_ = {};

    Team& own = playerList_[TEAM_OWN];
    for (const Ref<GuestData>& member : UserData::GetInstance().tHoldList_) {
        const bool leads = member->id_ == Slot(TM_LEADERID);
        // The index records the place in tHoldList_, which can differ from the place in the team
        // once someone is inserted in front.
        own.InsertElementAt({.data = member, .index = own.Size()}, leads ? 0 : own.Size());
    }
    const auto opponent = [&](int entry) {
        return ShowPlayer{.data = AppData::GetInstance().guestData_[tournament->ntmGuestData_[entry]],
                          .playSide = Fight::SIDE_ENEMY};
    };
    playerList_[TEAM_FIRST_OPPONENTS].AddElement(opponent(Slot(TM_FIRSTENEMYINDEX)));
    playerList_[TEAM_FINAL_OPPONENTS].AddElement(opponent(0));
}

void TournamentShow::PlaceTeams() {
    Slot(TM_GAMEPLAY_PLAYNUM_1P) = Slot(TM_GAMEPLAY_PLAYNUM_2P) = Slot(TM_GAMEPLAY_SCORE_2P) = 0;
    for (int team = 0; team < TEAM_MAX; ++team) TmGameAppearSetInitPos(team);
    for (const int side : {Fight::SIDE_USER, Fight::SIDE_ENEMY}) {
        // TakeSeat starts the game again from state 0, so each match begins with fresh machines.
        DisplayMachine(side).gameAnime_->ChangeCommonGameState(0);
    }
}

void TournamentShow::PlaceOnPodium() {
    for (const int team : {TEAM_FIRST_OPPONENTS, TEAM_FINAL_OPPONENTS}) {
        for (ShowPlayer& player : playerList_[team]) player.pos = {};
    }
    int follower = -1;
    for (ShowPlayer& player : playerList_[TEAM_OWN]) {
        // The first member takes the start and the rest stand in pairs: follower 0 at the set
        // point, 1 one spacing above it, 2 one spacing to its left.
        player.pos =
            follower < 0 ? kPodiumStart : kPodiumFollowers - Point(follower / 2 * kSpacing, follower % 2 * kSpacing);
        player.Pose(Human::SEB_H_WALK, 0);
        player.direct = FACING_RIGHT;
        ++follower;
    }
}

void TournamentShow::PoseResult() {
    const bool won = Fight::GetInstance().IsWin1P();
    for (ShowPlayer& winner : playerList_[won ? TEAM_OWN : GetOpponentTeam()]) {
        winner.Pose(Human::SEB_H_CHEER, GetStateCnt());
    }
    for (ShowPlayer& loser : playerList_[won ? GetOpponentTeam() : TEAM_OWN]) {
        // Clerks stay standing only when the user's side has lost; losing opponents look sad
        // whoever they are.
        const bool standsStill = !won && loser.data->Is_charaType_clerk();
        loser.Pose(standsStill ? Human::SEB_H_WALK : Human::SEB_H_SAD, standsStill ? 0 : GetStateCnt());
    }
}

void TournamentShow::TmGameAppearSetInitPos(int teamIndex) {
    const int side = SideOf(teamIndex);
    const Point wings(side == Fight::SIDE_USER ? -kWingsDistance : kWingsDistance, 0);
    Team& team = playerList_[teamIndex];
    // Everyone is shifted by the same amount, so the team walks in already in formation.
    for (int member = 0; member < team.Size(); ++member) team[member].pos = GetLineUpPos(side, member) + wings;
}

void TournamentShow::TmGameAppearSetPos(int teamIndex) {
    const int side = SideOf(teamIndex);
    // The same walk brings the teams back into line after a match, but then without cheering.
    const bool entering = AsFirstMatchState(GetState()) != TMSTATE_GAME_MAIN_FINISH;
    Team& team = playerList_[teamIndex];
    for (int member = 0; member < team.Size(); ++member) {
        const bool arrived =
            TmPlMove(team[member], GetLineUpPos(side, member), FacingInwards(side), FacingInwards(side));
        // Replaces the standing pose that TmPlMove sets on arrival.
        if (arrived && entering) team[member].Pose(Human::SEB_H_CHEER, GetStateCnt());
    }
}

void TournamentShow::TmGamePlay(bool isPrepare, bool isFinal) {
    // The seat and the pose at the machine depend on this data; without it the players stay where
    // they are.
    if (!GameData::gameData_tmUse) return;
    for (const int teamIndex : {TEAM_OWN, isFinal ? TEAM_FINAL_OPPONENTS : TEAM_FIRST_OPPONENTS}) {
        const int side = SideOf(teamIndex);
        Team& team = playerList_[teamIndex];
        const int size = team.Size();
        for (int member = 0; member < size; ++member) {
            // Rotates the team so that each takes a turn. With 3 members and a play number of 4,
            // member 1 sits, member 2 is next and member 0 last. Adding the size keeps the sum
            // from going negative.
            const int seat = (size + member - Slot(TM_GAMEPLAY_PLAYNUM_1P + side) % size) % size;
            ShowPlayer& player = team[member];
            if (seat > 0) {
                // Seat 1 is queue place 0. Rows that run back are turned the other way, so the
                // players face along the queue.
                const int direct = FacingInwards(IsReturningRow(seat - 1) ? 1 - side : side);
                TmPlMove(player, GetQueuePos(side, seat - 1), direct, direct);
            } else if (TmPlMove(player, GetSeatPos(side), FacingInwards(side), kSeatedFacing[side])) {
                TakeSeat(player, side, isPrepare);
            }
        }
    }
}

}  // namespace brix::game
