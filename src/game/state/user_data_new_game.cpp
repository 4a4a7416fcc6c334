// Day one, and what a cleared game hands on to the next.
#include "framework/base/exceptions.h"
#include "framework/io/stream_util.h"
#include "game/app/app_data.h"
#include "game/app/game_screen.h"
#include "game/app/game_util.h"
#include "game/app/new_game_choices.h"
#include "game/data/act_chara_data.h"
#include "game/data/act_data.h"
#include "game/data/activity_data.h"
#include "game/data/extend_data.h"
#include "game/data/game_data.h"
#include "game/data/generation_data.h"
#include "game/data/guest_data.h"
#include "game/data/hsc_data.h"
#include "game/data/item_data.h"
#include "game/data/popular_bonus_data.h"
#include "game/data/rank_up_term.h"
#include "game/data/rival_data.h"
#include "game/data/sp_corner_data.h"
#include "game/data/tournament_bonus_data.h"
#include "game/data/tournament_data.h"
#include "game/data/tutorial_data.h"
#include "game/sim/game_machine.h"
#include "game/state/build_list.h"
#include "game/state/new_marks.h"
#include "game/state/store_rows.h"
#include "game/state/user_data.h"
#include "ids/rows.h"

namespace brix::game {
namespace {

// Builds the state of day one and passes chosen results of one game to the next through the system
// save. NewGame resets the data tables, lays the carried values over them if the player continues,
// and then derives uniforms, popularity, guests and default games from the result.
// SetContinueGameData writes four blocks that ReflectContinueGameData reads back; they hold bare
// values without ids or tags, so both sides must agree on order and width.
constexpr int kStartHour = 6;
// Zeros that fill the user block up to 12 ints after the two in use. One can be given a meaning
// without changing the block's length, if writer and reader change together.
constexpr int kReservedCarryOverInts = 10;

void StartTables(const auto&... tables) {
    const auto start = [](const auto& table) {
        for (const auto& row : table) row->NewGame();
    };
    (start(tables), ...);
}

// A rival who wears the player's choice gets the store's old uniform in exchange.
void HandOutUniforms(int uniform) {
    const AppData& app = AppData::GetInstance();
    // Read before the store changes, as the exchange needs it: if the store wears 3 and the player
    // picks 7, the rival in 7 gets 3. Picking the uniform already worn changes no one's.
    const int old = RivalData::data_myStore->Get_clerkUniform();
    for (const Ref<RivalData>& rival : app.rivalData_) {
        if (rival->Get_clerkUniform() == uniform) rival->Set_clerkUniform(old);
    }
    RivalData::data_myStore->Set_clerkUniform(uniform);
    for (const Ref<GuestData>& person : app.guestData_) {
        if (person->Is_charaType_clerk()) person->uniform_ = uniform;
    }
    // Comes after the clerks' loop, which dresses every person of the clerk type: a rival's top
    // person among them would otherwise stay in the player's uniform.
    for (const Ref<RivalData>& rival : app.rivalData_) {
        if (rival != RivalData::data_myStore) rival->Get_topGuestData()->uniform_ = rival->Get_clerkUniform();
    }
}

void ChooseFighters(UserData& user, const GuestData& hero) {
    const bool male = hero.gender_ == GuestData::GENDER_MALE;
    user.paramI_[PARAMI_BATTLECHARA1] = male ? ROW_FIGHTER_STARTER_1 : ROW_FIGHTER_STARTER_2;
    user.paramI_[PARAMI_BATTLECHARA2] = male ? ROW_FIGHTER_STARTER_2 : ROW_FIGHTER_STARTER_3;
}

void ChoosePanelGuests(UserData& user) {
    Vector<Ref<GuestData>> guests = GetFoundGuests();
    GameUtil::Shuffle(guests);
    // Both panels get the same guests in the same shuffled order. With fewer guests than places,
    // the remaining places keep what they held.
    for (int i = 0; i < Min(guests.Size(), user.grGuestAry_.Length()); ++i) {
        user.grGuestAry_[i] = user.hscGuestAry_[i] = guests[i]->id_;
    }
}

void StartPopularity(UserData& user) {
    // Sets an offset that brings the opening total to INIT_STOREPULAR. The measured total includes
    // the offset itself, so this counts on its being 0 beforehand: with a target of 50 and a store
    // worth 130 it becomes -80, but a second call would measure 50 and put it back to 0.
    user.Set_storePopular_initMinusValue();
    const int popular = user.Get_storePopular();
    user.paramI_[PARAMI_POPULARALL_GOALVALUE] = popular;
    user.paramI_[PARAMI_POPULARALL_OLD_GOALVALUE] = popular;
    user.paramI_[PARAMI_POPULARALL_DISPVALUE] = popular;
    // The month's report takes its rise from MDISP_POPU_NOW, so the first month is compared with
    // the opening value: from 50 to 62 is a rise of 12.
    user.monthDispData_[MDISP_POPU_OLD] = popular;
    user.monthDispData_[MDISP_POPU_NOW] = popular;
}

// Takes the first match in table order, or DATA_NONE if no found game has been played, so users of
// the three defaults set from it must allow for that value.
int FindFirstPlayedGameId() {
    for (const Ref<GameData>& game : AppData::GetInstance().gameData_) {
        if (game->state_ != BaseData::STATE_UNFINDED && game->IsPlayed()) return game->id_;
    }
    return DATA_NONE;
}

void ReadCarryOver(int block, const auto& read) {
    const Bytes bytes = AppData::GetInstance().sysSave_->bins[block];
    // A block that was never written leaves the new game's own values standing.
    if (bytes.IsNullOrEmpty()) return;
    ByteArrayInputStream in(bytes);
    read(in);
}

void WriteCarryOver(int block, const auto& write) {
    ByteArrayOutputStream out;
    write(out);
    AppData::GetInstance().sysSave_->bins[block] = out.ToByteArray();
}

}  // namespace

void UserData::NewGame() {
    const AppData& app = AppData::GetInstance();
    StartTables(app.guestData_, app.itemData_, app.gameData_, app.tournamentData_, app.tournamentBonusData_,
                app.activityData_, app.generationData_, app.rankUpTerm_, app.hscData_, app.actData_, app.actCharaData_,
                app.spCornerData_, app.extendData_, app.rivalData_, app.popularBonusData_, app.tutorialData_);
    // Runs after the reset, so that the carried values come last. A failed read is reported and
    // the game still starts, keeping whatever was applied before the failure.
    try {
        if (GetNewGameChoices().isContinueData_) ReflectContinueGameData();
    } catch (const std::exception& e) {
        ReportIgnored(e);
    }

    for (const Ref<GameMachine>& machine : gameMachineList_) {
        machine->gameMachineFukidashi.Clear();
        machine->UpdateParam();
        // Counts the machines already on the floor, one by one: three of the same game add 3 to
        // its row.
        ++machine->Get_gameData()->buildNum_;
    }
    for (const Ref<GameData>& game : app.gameData_) game->paramI_[GameData::PARAMI_REPUTE] = 0;

    HandOutUniforms(GetNewGameChoices().newGame_uniform_);
    for (const Ref<GuestData>& person : app.guestData_) {
        if (person->Is_charaType_clerk() && person->Check(GuestData::FLAG_INIT_APPEARCLERK)) AppearClerk(person, true);
    }
    // Waits until the machines are updated, since the popularity measured here sums theirs.
    StartPopularity(*this);

    const Ref<GuestData> hero = GuestData::GetHeroData(0);
    ChooseFighters(*this, *hero);
    paramI_[PARAMI_YEARAWARDS_PRI_RIVALDATAID] = DATA_NONE;
    GameScreen::Get().Set_initTime(kStartHour);
    paramI_[PARAMI_STORE_OPEN_CLERKUID] = DATA_NONE;
    paramI_[PARAMI_STORE_CLOSE_CLERKUID] = DATA_NONE;

    ChoosePanelGuests(*this);
    SetInitGameRoomGameData();
    SetInitVacanceGameData();
    SetInitGameDevelGameData();
    develParam_[DEVELPARAM_DEVELOPER] = hero->id_;
    Init_rivalChallengeRate();
    speedUp_.speedUpAry_[SPEEDUPIDX_STATE] = SPEEDUP_STATE_STOP;

    GameData::Create_develGameData();
    RefreshNewGameData();
    Proc_setStartGameNew();
}

void UserData::SetInitGameRoomGameData() {
    grData_[GRDATA_GAMEDATAID] = FindFirstPlayedGameId();
}

void UserData::SetInitVacanceGameData() {
    activityCapData_[ACTCAP_GAMEDATAID] = FindFirstPlayedGameId();
}

void UserData::SetInitGameDevelGameData() {
    develParam_[DEVELPARAM_GAMEDATAID] = FindFirstPlayedGameId();
}

void UserData::Proc_setStartGameNew() {
    const auto& games = AppData::GetInstance().gameData_;
    CreateBuldList();
    for (const Vector<int>& tab : buildList_) {
        // The id is also the index into the game table, so negative entries must be ruled out
        // before the lookup.
        for (const int id : tab) {
            if (id >= 0 && games[id]->Is_playInfo_gameMachine()) games[id]->new_ = true;
        }
    }
    // Must follow the marking above: a game that already stands in the store is no novelty, even
    // if the build list offers it.
    for (const Ref<GameMachine>& machine : gameMachineList_) machine->Get_gameData()->new_ = false;
}

// Each block is skipped on its own if absent, but an exception in one leaves those after it
// unread.
void UserData::ReflectContinueGameData() {
    const AppData& app = AppData::GetInstance();
    ReadCarryOver(SYSSAVEB_USER_PARAM, [&](InputStream& in) {
        // Only ever raises the flag; a stored OFF leaves it as it is.
        if (StreamUtil::ReadInt(in) == ON) OnGameFlag(GAMEFLAG_SPUNIFORM);
        SetTmCharaEva(StreamUtil::ReadInt(in));
        for (int i = 0; i < kReservedCarryOverInts; ++i) StreamUtil::ReadInt(in);
    });
    ReadCarryOver(SYSSAVEB_SPCORNER_DISCOVER, [&](InputStream& in) {
        for (const Ref<SpCornerData>& corner : app.spCornerData_) {
            // One boolean is read for every corner, found or not; skipping a read would shift the
            // answers of all later corners.
            if (!StreamUtil::ReadBoolean(in)) continue;
            corner->ChangeState(BaseData::STATE_FINDED);
            // Found in an earlier game, so it is not announced as new.
            corner->new_ = false;
        }
    });
    ReadCarryOver(SYSSAVEB_GUEST, [&](InputStream& in) {
        for (const Ref<GuestData>& person : app.guestData_) {
            person->gameLv_ = StreamUtil::ReadShort(in);
            // The parameters are worked out again once the carried level is in place.
            person->UpdateParam();
        }
    });
    ReadCarryOver(SYSSAVEB_ACTCHARA_STATE, [&](InputStream& in) {
        for (const Ref<ActCharaData>& fighter : app.actCharaData_) fighter->ChangeState(StreamUtil::ReadShort(in));
    });
}

void UserData::SetContinueGameData() {
    AppData& app = AppData::GetInstance();
    WriteCarryOver(SYSSAVEB_USER_PARAM, [&](OutputStream& out) {
        StreamUtil::WriteInt(out, CheckGameFlag(GAMEFLAG_SPUNIFORM) ? ON : OFF);
        StreamUtil::WriteInt(out, GetTmCharaEva());
        for (int i = 0; i < kReservedCarryOverInts; ++i) StreamUtil::WriteInt(out, 0);
    });
    WriteCarryOver(SYSSAVEB_SPCORNER_DISCOVER, [&](OutputStream& out) {
        // Keeps just found or not found, unlike the fighters below, whose state is stored as it
        // is.
        for (const auto& corner : app.spCornerData_) StreamUtil::WriteBoolean(out, IsFound(*corner));
    });
    WriteCarryOver(SYSSAVEB_GUEST, [&](OutputStream& out) {
        // Levels go out as 16-bit values in table order, so a row inserted in mid-table would hand
        // every later person a neighbour's level.
        for (const auto& person : app.guestData_) StreamUtil::WriteShort(out, person->gameLv_);
    });
    WriteCarryOver(SYSSAVEB_ACTCHARA_STATE, [&](OutputStream& out) {
        for (const auto& fighter : app.actCharaData_) StreamUtil::WriteShort(out, fighter->state_);
    });
    // Set once all four blocks are in memory, and before the save, so that the flag and the blocks
    // are stored together.
    app.sysSave_->ints[SYSSAVEI_CONTINUEDATA_CREATE] = ON;
    app.SaveSystem();
}

}  // namespace brix::game
