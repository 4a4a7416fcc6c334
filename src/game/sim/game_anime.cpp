// What all plays share, and the turns of video and medal games.
#include "game/sim/game_anime.h"

#include "game/app/app_data.h"
#include "game/app/draw/screen_effects.h"
#include "game/app/draw/sprite_drawing.h"
#include "game/app/game_screen.h"
#include "game/app/game_util.h"
#include "game/data/game_data.h"
#include "game/data/guest_data.h"
#include "game/data/store.h"
#include "game/data/store_params.h"
#include "game/sim/balloon_lines.h"
#include "game/sim/game_machine.h"
#include "game/sim/group.h"
#include "game/sim/human.h"
#include "game/sim/map.h"
#include "game/sim/sim_records.h"
#include "ids/common.h"

namespace brix::game {
namespace {

using GameUtil::Random;

// The frames of each common state; -1 where something else decides.
constexpr Table COMMONSTATEANIME = {0, 45, -1, -1, 34, -1, 30, 72, 72, 40};
// The range of a turn's length: the first, the second, any later one.
constexpr Table<Table<int, 2>, 3> GAMEPLAY_TIME = {{{100, 120}, {90, 110}, {80, 100}}};
constexpr int kMedalStake = 50;
constexpr int kFirstEffectDelay = 10;
constexpr int kHitBits = 32;

int KindOf(int playHow) {
    switch (playHow) {
        case GameData::PLAYHOW_GAMEPLAY: return GameAnime::GAMEANIMEID_BASEGAME;
        case GameData::PLAYHOW_MEDAL: return GameAnime::GAMEANIMEID_MEDAL;
        case GameData::PLAYHOW_UFO: return GameAnime::GAMEANIMEID_UFO;
        default: return GameAnime::GAMEANIMEID_NONE;
    }
}

int DrawTurnLength(int turn) {
    const Table<int, 2>& range = GAMEPLAY_TIME[Min(turn, GAMEPLAY_TIME.Length() - 1)];
    return range[0] + Random(range[1] - range[0]);
}

// A player on fire pays several times over.
int DrawPaymentCount(const Human& player) {
    const auto& extra = GuestData::FIREAURA_INCOMEADD;
    return player.IsAura() ? Random(extra[1] - extra[0] + 1) + extra[0] + 1 : 1;
}

}  // namespace

void GameAnime::Init() {
    paramI_ = {};
    game_ = {};
    ufo_ = {};
}

void GameAnime::Set_gameData(const Ref<GameData>& gameData) {
    paramI_ = {KindOf(gameData->playHow_), gameData->id_};
}

Ref<GameData> GameAnime::Get_gameData() const {
    return AppData::GetInstance().gameData_[paramI_[PARAMI_GAMEDATAID]];
}

void GameAnime::Init_main() {
    game_ = {};
    if (Is_gameAnime_baseGame()) Init_baseGame();
    if (Is_gameAnime_medal()) Init_medal();
    if (Is_gameAnime_ufo()) Init_ufo();
}

void GameAnime::Start_main() {
    Init_main();
    if (Is_gameAnime_baseGame()) Start_baseGame();
    if (Is_gameAnime_medal()) Start_medal();
    if (Is_gameAnime_ufo()) Start_ufo();
}

bool GameAnime::Update_main() {
    if (Is_gameAnime_none()) return false;
    const bool hasAdvanced = Is_gameAnime_ufo() ? Update_ufo() : Update_baseGame();
    if (hasAdvanced && GetCommonState() == COMMONSTATE_FINISH) BookResult();
    return hasAdvanced;
}

void GameAnime::BookResult() {
    gameMachine_.paramI_[GameMachine::PARAMI_COOPERATE_STATE] = GameMachine::COOPERATESTATE_NONE;
    const Ref<Human> player = gameMachine_.GetTopHuman();
    if (!Is_resultWin()) {
        ++gameMachine_.gameLoseNum_;
    } else if (player && Is_gameAnime_ufo()) {
        player->SetHaveObj(Human::HAVEOBJ_PRIZE);
        ++gameMachine_.yearPrize_;
    }
}

void GameAnime::ChangeCommonState(int state) {
    game_[COMMON_STATE] = state;
    game_[COMMON_STATECNT] = 0;
    if (state == COMMONSTATE_EVENT) ChangeCommonGameState(0);
}

void GameAnime::ChangeCommonGameState(int state) {
    game_[COMMON_GAME_STATE] = state;
    game_[COMMON_GAME_STATECNT] = 0;
}

void GameAnime::SetCommonResult(int result) {
    game_[COMMON_RESULT] = result;
    game_[COMMON_RESULT_COOPERATE_STATE] = gameMachine_.paramI_[GameMachine::PARAMI_COOPERATE_STATE];
    game_[COMMON_RESULT_COOPERATE_ID] = gameMachine_.paramI_[GameMachine::PARAMI_COOPERATE_ID];
}

bool GameAnime::IsPairResult(int kind) const {
    return game_[COMMON_RESULT_COOPERATE_STATE] == GameMachine::COOPERATESTATE_ACT &&
           game_[COMMON_RESULT_COOPERATE_ID] == kind;
}

bool GameAnime::Is_resultCooperateFight() const {
    return IsPairResult(GameMachine::COOPERATE_ID_FIGHT);
}

bool GameAnime::Is_resultCooperateNormal() const {
    return IsPairResult(GameMachine::COOPERATE_ID_NORMAL);
}

void GameAnime::TakePayment() {
    const Ref<Human> player = gameMachine_.GetTopHuman();
    if (!player) return;
    AppData& app = AppData::GetInstance();
    const int price = gameMachine_.GetParam(GameData::PARAM_PRICE) * (player->group_ ? player->group_->sub_.Size() : 1);
    const Point slot = Map::GetScreenPos(gameMachine_.baseAddress_) + Point(Map::STEP_W / 2, 0);
    const Point centre = gameMachine_.GetCenterSpos();
    const int payments = DrawPaymentCount(*player);
    // The game sets every payment's label at the machine's centre, each six frames after the one before and rising
    // ten pixels higher: a second one starts over the first as it ends its rise and climbs through it, so for a few
    // frames two labels of one machine lie one over the other, and at rest they touch (their drawing stacks them
    // instead, keeping these places' moments and the first one's place). Effects are drawn in the order
    // they were added, so the next payment's coin, added after this label, rises over the label for a moment.
    for (int i = 0; i < payments; ++i) {
        player->Sub_haveMoney(price);
        AddEffectAnime(EFFID_CONTINUECOIN, slot.X, slot.Y, kFirstEffectDelay + 5 * i, 0);
        AddEffectVStop(EFID_GETMONEY00 + i, centre.X, centre.Y, EFFECT_DATA[EFFID_CONTINUECOIN].end + 6 * i, price);
        app.AddMoney(price, RECORD_ID_GAMEMACHINE);
        gameMachine_.RecordAddValue(price, app.GetMonth());
    }
}

void GameAnime::Init_baseGame() {
    const Ref<Human> player = gameMachine_.GetTopHuman();
    game_[COMMON_GAME_ROOPNUM] = player ? player->GetPlayGameRoopNum(RefOf(&gameMachine_)) : 1;
    game_[COMMON_GAME_PLAYTIME] = DrawTurnLength(0);
}

// Every turn of a medal game is decided before the first.
void GameAnime::Init_medal() {
    Init_baseGame();
    const Ref<Human> player = gameMachine_.GetTopHuman();
    if (!player) return;
    const int hitRate = player->GetMedalHitRate(RefOf(&gameMachine_));
    int lead = 0;
    for (int turn = 0; turn < game_[COMMON_GAME_ROOPNUM]; ++turn) {
        const bool hits = Random(100) < hitRate;
        if (hits) game_[COMMON_GAME_HITFLG] |= 1 << (turn % kHitBits);
        lead += hits ? 1 : -1;
    }
    const bool wins = lead == 0 ? Random(100) < 50 : lead > 0;
    SetCommonResult(wins ? RESULT_WIN : RESULT_LOSE);
}

bool GameAnime::IsMedalHit(int turn) const {
    return (game_[COMMON_GAME_HITFLG] >> (turn & (kHitBits - 1)) & 1) != 0;
}

void GameAnime::Start_baseGame() {
    ChangeCommonState(COMMONSTATE_INCOMEWAIT);
    const int clearRate = gameMachine_.Get_gameClearRate(gameMachine_.GetTopHuman());
    SetCommonResult(Random(100) < clearRate ? RESULT_WIN : RESULT_LOSE);
}

void GameAnime::Start_medal() {
    ChangeCommonState(COMMONSTATE_INCOMEWAIT);
    ++gameMachine_.calP_[GameMachine::CALP_MEDAL_USERNUM];
}

bool GameAnime::Update_baseGame() {
    const int state = GetCommonState();
    if (state == COMMONSTATE_NONE || state == COMMONSTATE_FINISH) return false;
    const bool isOver = ++game_[COMMON_STATECNT] >= COMMONSTATEANIME[state];
    switch (state) {
        case COMMONSTATE_INCOMEWAIT: return UpdateLeadIn();
        case COMMONSTATE_PLAY_NEW: UpdateTurn(); return false;
        case COMMONSTATE_CLEAR: return (isOver || Is_gameAnime_medal()) && UpdateClear();
        case COMMONSTATE_GAMEOVER:
            if (isOver) gameMachine_.paramI_[GameMachine::PARAMI_COOPERATE_CONTINUEWINNUM] = 0;
            return isOver && Finish();
        case COMMONSTATE_GETBONUS: return isOver && Finish();
        default: return false;
    }
}

bool GameAnime::UpdateLeadIn() {
    const Ref<Human> player = gameMachine_.GetTopHuman();
    if (player && game_[COMMON_STATECNT] == 1) {
        if (Is_gameAnime_medal()) {
            PayOutMedals(player);
        } else if (std::exchange(gameMachine_.paramI_[GameMachine::PARAMI_COOPERATE_INCOMEPASS], 0) == 0) {
            TakePayment();
        }
    }
    if (game_[COMMON_STATECNT] < COMMONSTATEANIME[COMMONSTATE_INCOMEWAIT]) return false;
    ChangeCommonState(COMMONSTATE_PLAY_NEW);
    gameMachine_.Check_cooperatePlay();
    return true;
}

// Each turn is paid out as the next one starts; the first takes the stake instead.
void GameAnime::PayOutMedals(const Ref<Human>& player) {
    const int turn = game_[COMMON_GAME_ROOP];
    if (turn < 1) return player->AddMedal(-kMedalStake);
    const Point centre = gameMachine_.GetCenterSpos();
    const int payments = DrawPaymentCount(*player);
    for (int i = 0; i < payments; ++i) {
        const int medals = Human::GetMedalNum(RefOf(&gameMachine_), IsMedalHit(turn - 1));
        AddEffectVStop(EFID_GETMEDAL_NEW, centre.X, centre.Y, kFirstEffectDelay + 8 * i, medals);
        player->AddMedal(medals);
        gameMachine_.yearMedal_ += medals;
        gameMachine_.yearMedalTotal_ += medals;
        gameMachine_.calP_[GameMachine::CALP_MEDAL_MEDALNUM] += medals;
    }
}

void GameAnime::UpdateTurn() {
    constexpr int kFirstRemark = 20;
    constexpr int kLastRemarkLead = 30;
    const int frame = game_[COMMON_STATECNT];
    const int length = game_[COMMON_GAME_PLAYTIME];
    const Ref<Human> player = gameMachine_.GetTopHuman();
    if (player && Get_gameData()->Check(GameData::FLAG_PLAYFUKIDASHI)) {
        if (frame == kFirstRemark) player->Regist_charaFukidashi(Human::CF_ID_GAMEPLAYING);
        if (frame == length - kLastRemarkLead && Is_baseGame_roop()) {
            const int medalRemark =
                IsMedalHit(game_[COMMON_GAME_ROOP]) ? Human::CF_ID_MEDAL_HIT : Human::CF_ID_MEDAL_OUT;
            player->Regist_charaFukidashi(Is_gameAnime_medal() ? medalRemark : Human::CF_ID_CONTINUE_PLAY);
        }
    }
    if (frame < length) return;

    ++game_[COMMON_GAME_PLAYNUM];
    if (Is_baseGame_roop()) {
        ChangeCommonState(COMMONSTATE_INCOMEWAIT);
        game_[COMMON_GAME_PLAYTIME] = DrawTurnLength(++game_[COMMON_GAME_ROOP]);
    } else {
        ChangeCommonState(Is_resultWin() ? COMMONSTATE_CLEAR : COMMONSTATE_GAMEOVER);
        gameMachine_.Add_repute(Is_resultWin() ? GameData::ADDREPUTE::GAMECLEAR : GameData::ADDREPUTE::GAMEOVER);
    }
}

bool GameAnime::Is_baseGame_roop() const {
    if (game_[COMMON_GAME_ROOP] >= game_[COMMON_GAME_ROOPNUM] || Get_gameData()->IsLocationTestGameData()) return false;
    if (store::CheckGameFlag(GAMEFLAG_CLOSE_WAIT)) return false;
    const Ref<Human> player = gameMachine_.GetTopHuman();
    const bool needsMedals = Is_gameAnime_medal() && game_[COMMON_GAME_ROOP] > 0;
    if (needsMedals && (!player || player->Get_guestData()->medal_[GuestData::MEDAL_NUM] <= 0)) return false;
    return !player || player->Get_haveMoney() != 0;
}

// The winner of a versus play stays on, for free.
bool GameAnime::UpdateClear() {
    auto& pair = gameMachine_.paramI_;
    int& streak = pair[GameMachine::PARAMI_COOPERATE_CONTINUEWINNUM];
    if (pair[GameMachine::PARAMI_COOPERATE_STATE] != GameMachine::COOPERATESTATE_ACT ||
        pair[GameMachine::PARAMI_COOPERATE_ID] != GameMachine::COOPERATE_ID_FIGHT) {
        streak = 0;
        return Finish();
    }
    pair[GameMachine::PARAMI_COOPERATE_STATE] = GameMachine::COOPERATESTATE_NONE;
    if (const Ref<Human> player = gameMachine_.GetTopHuman())
        player->Regist_charaFukidashi(Human::CF_ID_GAMEPLAY_FIGHTWIN);
    if (streak > 1) {
        gameMachine_.RegistFukidashi(GameMachine::TF_TYPE_COOPERATE_CONTINUEWIN, 0, streak,
                                     CF_DATA[Human::CF_ID_GAMEPLAY_FIGHTWIN].time);
    }
    Start_main();
    pair[GameMachine::PARAMI_COOPERATE_INCOMEPASS] = 1;
    return false;
}

bool GameAnime::Finish() {
    ChangeCommonState(COMMONSTATE_FINISH);
    ChangeCommonGameState(COMMONGAMESTATE_FINISH);
    return true;
}

void GameAnime::Draw_main(Graphics& g, bool isTournament, int ox, int oy) const {
    if (Is_gameAnime_none() || game_[COMMON_GAME_STATE] == COMMONGAMESTATE_FINISH) return;
    if (Is_gameAnime_ufo()) {
        Draw_ufo(g, isTournament, ox - 17, oy - 53);
    } else {
        Draw_baseGame(g, isTournament, ox, oy);
    }
}

std::optional<int> GameAnime::GetEndMarkSeb() const {
    if (Is_gameAnime_none() || Is_gameAnime_ufo() || game_[COMMON_GAME_STATE] == COMMONGAMESTATE_FINISH) return {};
    if (GetCommonState() == COMMONSTATE_GAMEOVER) return RESCOM_SEB_GP_GAMEOVER;
    if (GetCommonState() == COMMONSTATE_CLEAR && Is_gameAnime_baseGame()) return RESCOM_SEB_GP_GAMECLEAR;
    return {};
}

int GameAnime::GetEndMarkFrame() const {
    constexpr int kLastFrame = 5;
    return Min(game_[COMMON_STATECNT] / 2, kLastFrame);
}

// The clear and game-over marks are a part of the machine's own screen, at a set place over its middle, and do not
// float as a balloon does. On the floor, where that place lies under the top bar, a button, the hint or the menu's
// column, the mark slides out from under it as the level-up mark does, for there "CLEAR" would show only its first
// letters; on an open floor it stands at its place. Of two machines side by side whose games end together, the
// farther one's mark stands beside the nearer one's for the moment that they show, rather than over its letters
// (`GameMachine::PlaceEndMark`); a neighbour's level-up mark stands aside from them. As the other marks over a
// machine, it shows only while the machine's middle stands in the view: one just past the view's edge would be cut by
// it, "CLEAR" showing its first letters again. It comes up the moment the play ends and shows for as long as the game
// sets; one that comes up over a guest's plate or a level-up mark starts clear of it, near by, where there is room
// (`PlaceEndMark`). Over a neighbour's screen, which is no label (a hockey table's score beside a hoop, say), it stands
// at its place: the marks are drawn after the screens, as the floor's drawing order sets.
void GameAnime::Draw_baseGame(Graphics& g, bool isTournament, int ox, int oy) const {
    const std::optional<int> seb = GetEndMarkSeb();
    if (!seb || (!isTournament && !GameScreen::IsInSight(ox, oy))) return;
    const Point mark = isTournament ? Point(ox - 3, oy - 34) : gameMachine_.PlaceEndMark(ox, oy, true);
    DrawCommonFrame(g, mark.X, mark.Y, *seb, GetEndMarkFrame());
}

void GameAnime::Serialize(OutputStream& out) const {
    StreamUtil::WriteInt(out, gameMachine_.uid_);
    SaveBlock::WriteCountedInts(out, paramI_);
    SaveBlock::WriteCountedInts(out, game_);
    SaveBlock::WriteCountedInts(out, ufo_);
}

void GameAnime::Deserialize(InputStream& in) {
    deserialize_gameMachineUid_ = StreamUtil::ReadInt(in);
    SaveBlock::ReadCountedInts(in, paramI_);
    SaveBlock::ReadCountedInts(in, game_);
    SaveBlock::ReadCountedInts(in, ufo_);
    RequireSound(paramI_[PARAMI_GAMEDATAID] == gameMachine_.gameDataId_, "a play is of another game");
    RequireSound(GetCommonState() >= COMMONSTATE_NONE && GetCommonState() <= COMMONSTATE_FINISH,
                 "a play is in no known state");
}

void GameAnime::DeserializeFinal() const {
    RequireSound(deserialize_gameMachineUid_ == gameMachine_.uid_, "a play belongs to another machine");
}

}  // namespace brix::game
