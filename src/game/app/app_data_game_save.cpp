// Starting, saving and loading a game.
#include <algorithm>
#include <new>

#include "framework/base/exceptions.h"
#include "framework/base/j_system.h"
#include "framework/graphics/canvas.h"
#include "framework/io/file_failure.h"
#include "framework/io/record_store.h"
#include "framework/io/stream_util.h"
#include "framework/platform/log.h"
#include "game/app/app_data.h"
#include "game/app/lib.h"
#include "game/app/save_blocks.h"
#include "game/app/save_slot.h"
#include "game/app/translate.h"
#include "game/data/game_data.h"
#include "game/data/guest_data.h"
#include "game/screens/game_form.h"
#include "game/sim/camera.h"
#include "game/sim/map.h"
#include "game/sim/route_links.h"
#include "game/state/month_end_report.h"
#include "game/state/user_data.h"
#include "game/tournament/tournament_manager.h"
#include "game/windows/tables/store_tables.h"

namespace brix::game {
namespace {

Bytes PackGuestStates(const Array<Ref<GuestData>>& guests) {
    ByteArrayOutputStream out;
    for (const Ref<GuestData>& guest : guests) StreamUtil::WriteShort(out, guest->state_);
    return out.ToByteArray();
}

// Events that were added after the game was saved have not run.
Array<int> UnpackEventCounts(const Property& game, int eventCount) {
    Array<int> counts(eventCount);
    if (const Array<int>& stored = game.pros[SAVEP_EVENT_NUM]->ints)
        JSystem::Arraycopy(stored, 0, counts, 0, stored.Length());
    return counts;
}

// A write can fail after the new record is in place, when the disk does not confirm it. The marker then says so, so
// that nobody is told that the slot still holds the last save, and the slot's summary is of the game that it holds:
// the title screen shows and finds the game by it, and the system save that the failure is logged in carries it.
// Either way a record in place is no longer one that the boot could not read.
void WriteGameRecord(const SaveSlot& place, const Property& game, Property& system) {
    AppData& app = AppData::GetInstance();
    const Bytes record = game.ToByteArray();
    try {
        RecordStore::WriteRecord(RS_SYSTEM, place.Record(), record);
    } catch (const std::exception&) {
        try {
            const Bytes stored = RecordStore::ReadRecord(RS_SYSTEM, place.Record());
            if (std::ranges::equal(stored.Span(), record.Span())) {
                app.saveLine_ = SAVELINE_RECORD;
                app.unreadableGames_[place.Record()] = false;
                place.Summarize(game, system);
            }
        } catch (const std::exception& unreadable) {
            ReportIgnored(unreadable);
        }
        throw;
    }
    app.unreadableGames_[place.Record()] = false;
}

void RefreshAfterLoad(const Array<Ref<GameData>>& games) {
    GameForm::GetInstance().SetAllDraw();
    GameForm::GetInstance().Update_extendMaxBuldArea();
    for (const Ref<GameData>& row : games) {
        if (int& points = row->data_[GameData::DATA_GENREP]; points < 0) points = -points;
    }
    Update_isNotRoute();
}

}  // namespace

void AppData::SelectSlot(int slot) {
    currentSaveSlot_ = sysSave_->ints[SYSSAVEI_CURRENT_SAVE] = slot;
    SaveSystem();
}

// Also clears away what a failed load has half built, which would otherwise spoil the next game.
void AppData::DiscardGame() {
    save_ = nullptr;
    delayEvents_.Clear();
    humans_.Clear();
    groups_.Clear();
    UserData::GetInstance().Reset();
    // A fight belongs to the game it was played in: one left under way would go on over the next game's floor.
    TournamentManager::EndFight();
}

void AppData::NewGame(int slot, const String& name) {
    SelectSlot(slot);
    DiscardGame();
    currentSaveIsAuto_ = true;
    save_ = MakeDefaultGameSave();
    save_->strs[SAVES_NAME] = name;
    eventNum_ = Array<int>(eventData_.Length());
    try {
        UserData& store = UserData::GetInstance();
        Map::CreateMap();
        GameForm::GetInstance().UpdateBuildArea();
        store.NewGame();
        Camera::GetInstance().NewGame();
        PUPULARVALUE_NOW = store.Get_storePopular();
    } catch (const std::exception&) {
        DiscardGame();
        throw;
    }
    SaveSystem();
    Canvas::SetLinearFilterEnable(false);
}

String AppData::SaveForAction(const std::function<void()>& save) {
    try {
        save();
        return nullptr;
    } catch (const std::exception& error) {
        // Without a game nothing of the disk failed; the next save keeps what the action changed.
        if (!save_) throw;
        ReportIgnored(error);
        return DescribeSaveFailure(error, false);
    }
}

void AppData::SaveGameInPlace() {
    SaveGame(currentSaveIsAuto_, true);
}

// Past the record the slot holds the new save, though the disk or the system save failed it afterwards. The progress
// line is the save's own marker, which support asks for; the error's own text goes to the log.
String AppData::DescribeSaveFailure(const std::exception& error, bool isAuto) const {
    const String why = "<br>" + FileFailure::ReasonForPlayer(error);
    if (saveLine_ >= SAVELINE_RECORD) {
        return (isAuto ? LT("オートセーブしましたが、<br>ディスクへの書き込みでエラーが起きました。")
                       : LT("ゲームをセーブしましたが、ディスクへの書き込みでエラーが起きました。")) +
               why;
    }
    if (!isAuto) return LT("セーブに失敗しました【<0>】<1>", Concat(saveLine_, '\t', why));
    // A new game's first automatic save has no last save to keep, unless the player saved by hand before it: the
    // slot's summary, written only once a record is in place, says which of its two records hold a game.
    const auto holdsAGame = [this](bool isAutoRecord) {
        return sysSave_->ints[SaveSlot{currentSaveSlot_, isAutoRecord}.DateIndex()] != SaveSlot::EMPTY_DATE;
    };
    const bool slotHeldAGame = holdsAGame(true) || holdsAGame(false);
    return slotHeldAGame ? LT("オートセーブに失敗しました。<br>前のセーブは残っています。") + why
                         : LT("オートセーブに失敗しました。") + why;
}

void AppData::OnSaveGame(bool isAuto) {
    try {
        _saveGame(isAuto);
    } catch (const std::bad_alloc&) {
        Lib::Log("------ oom save ------");
        Lib::Gc();
        // Memory that ran out while the game was built again has put the running game away; the record just written
        // holds it, so the second attempt reads that back rather than saving a game that is no longer there. It goes
        // on from there as after any save, not as a load: the month's report keeps its page where it stood.
        if (!save_) {
            const SaveSlot place{currentSaveSlot_, isAuto};
            StartFrom(place, place.Read());
            return;
        }
        _saveGame(isAuto);
    }
}

void AppData::_saveGame(bool isAuto) {
    const SaveSlot place{currentSaveSlot_, isAuto};
    saveLine_ = SAVELINE_START;
    save_->ints[SAVEI_SAVEDATA_VERSION] = 1;
    save_->pros[SAVEP_EVENT_NUM]->SetData(eventNum_);
    saveLine_ = SAVELINE_EVENT_COUNTS;
    WriteSaveBlocks(*this);
    sysSave_->bins[SYSSAVEB_GUEST_PARAM] = PackGuestStates(guestData_);

    WriteGameRecord(place, *save_, *sysSave_);
    saveLine_ = SAVELINE_RECORD;
    place.Summarize(*save_, *sysSave_);
    saveLine_ = SAVELINE_SUMMARY;
    // Unlike SaveSystem, this reports a failure: the title screen finds the game by its summary.
    _SaveSystem();
    // The game goes on from what was written. A disk that took the record but cannot give it back leaves the running
    // game as it was, which is the game just saved, and the failure is told like any other past the record.
    const Ref<Property> written = place.Read();
    SelectSlot(place.slot);
    StartFrom(place, written);
}

void AppData::LoadGame(int slot, bool isAuto) {
    SelectSlot(slot);
    const SaveSlot place{slot, isAuto};
    Ref<Property> game;
    try {
        game = place.Read();
    } catch (const std::exception& e) {
        Log::Info(e);
        DiscardGame();
        throw;
    }
    StartFrom(place, game);
    // The autosave is made as the month turns, when the month's report has run most of its page, and the save made as
    // the window closes may stand anywhere in the report: a game loaded from either opens on the report's page from
    // its start, so that a player who loaded it has the page's whole time to read it.
    auto& report = UserData::GetInstance().paramI_;
    if (report[PARAMI_ENDMONTH_STATE] != ENDMONTHSTATE_NONE) report[PARAMI_ENDMONTH_STATECNT] = 0;
}

void AppData::StartFrom(const SaveSlot& place, const Ref<Property>& game) {
    try {
        save_ = game;
        currentSaveIsAuto_ = place.isAuto;
        eventNum_ = UnpackEventCounts(*save_, eventData_.Length());
        ReadSaveBlocks(*this);
        RefreshAfterLoad(gameData_);
    } catch (const std::exception& e) {
        Log::Info(e);
        DiscardGame();
        throw;
    }
}

}  // namespace brix::game
