// Starting events, running their scripts, and resuming those that wait.
#include <algorithm>

#include "framework/platform/log.h"
#include "game/app/app_data.h"
#include "game/app/game_constants.h"
#include "game/data/event_data.h"
#include "game/data/guest_data.h"
#include "game/data/popular_bonus_data.h"
#include "game/sim/human.h"
#include "game/windows/sub_form.h"
#include "ids/events.h"

namespace brix::game {
namespace {

// A delay id is a band, which says what kind of script it is, plus the row that holds the script.
constexpr int BAND_ROWS = 1000;

struct DelayBand {
    int firstId;  // the lowest id that reads as this kind
    int givenId;  // that of row 0
    int (*rowCount)(const AppData& app);
    Script (*script)(const AppData& app, int row);
};

// The first guest in the store is greeted, and the greeting ends by sending the view to a guest in the store, whose
// arrival gives the lesson on guests. It is checked here, where the talk starts, and not in the person's own step: a
// talk raised there may start only in a later step's event phase, as the events wait while the player presses, and a
// guest who walks along the store's edge to its door is inside by a hair for a single step. By then no guest stood
// in the store for the view to go to, and the lesson never came.
bool AnnounceFirstGuest(AppData& app) {
    if (app.CheckAlreadyEvent(EVENT_INIT_GUEST1)) return false;
    const bool inStore = std::ranges::any_of(
        app.humans_, [](const Ref<Human>& human) { return human->Is_charaType_guest() && human->Is_inStore(); });
    if (inStore) app.ExecEvent(EVENT_INIT_GUEST1);
    return inStore;
}

template <auto table, auto field>
constexpr DelayBand Band(int firstId, int givenId) {
    return {firstId, givenId, [](const AppData& app) { return (app.*table).Length(); },
            [](const AppData& app, int row) { return (app.*table)[row] ? *(app.*table)[row].*field : Script(); }};
}

constexpr DelayBand DELAY_BANDS[] = {
    Band<&AppData::eventData_, &EventData::execsScript_>(0, 0),
    Band<&AppData::guestData_, &GuestData::execsScript_appear>(1000, 2000),
    Band<&AppData::guestData_, &GuestData::execsScript_goodFriend1_>(3000, 5000),
    Band<&AppData::guestData_, &GuestData::execsScript_goodFriend2_>(6000, 6000),
    Band<&AppData::guestData_, &GuestData::execsScript_goodFriend3_>(7000, 7000),
    Band<&AppData::popularBonusData_, &PopularBonusData::execsScript_>(8000, 8000),
};

// A wait line is the opcode, the steps to wait and perhaps an hour.
constexpr int DELAY_WAIT = 1;
constexpr int DELAY_HOUR = 2;

bool IsWaitLine(const ScriptLine& line) {
    return !line.IsNullOrEmpty() && line[0] == EventData::SCR_DELAY;
}

void GiveSpeaker(SubForm& window, int type, int index, int spProcType) {
    if (window.humanCharaDataId_ == DATA_NONE) {
        window.humanCharaType_ = type;
        window.humanCharaDataId_ = index;
        if (spProcType != DATA_NONE) window.spProcType_ = spProcType;
    }
    if (type == SPEAKER_GUEST) window.guestData_ = AppData::GetInstance().guestData_[index];
}

}  // namespace

Ref<SubForm> AppData::ExecEvent(int id, const String& args, const Array<int>& argi, int talkCharaType,
                                int talkCharaIndex, int talkCharaSpFlag) {
    if (id < 0 || id >= eventData_.Length()) return nullptr;
    if (eventNum_ && id < eventNum_.Length()) ++eventNum_[id];
    const Ref<EventData> event = eventData_[id];
    if (!event || event->execsScript_.IsNullOrEmpty()) {
        Log::Print(Concat("ID[", id, "] のイベントは存在しません"));
        return nullptr;
    }
    return ExecuteScript(event->execsScript_, args.IsNull() && save_ ? GetStoreName() : args, argi, 0, talkCharaType,
                         talkCharaIndex, talkCharaSpFlag);
}

Ref<SubForm> AppData::ExecuteScript(const Script& script, const String& args, const Array<int>& argi, int line,
                                    int talkCharaType, int talkCharaIndex, int talkCharaSpFlag) {
    Ref<SubForm> window;
    for (; script && line < script.Length(); ++line) {
        const ScriptLine& command = script[line];
        if (IsWaitLine(command)) {
            const int hour = command.Length() > DELAY_HOUR ? command[DELAY_HOUR] : DATA_NONE;
            delayEvents_.Add(DelayEvent(GetDelayId(script), line + 1, command[DELAY_WAIT], hour,
                                        save_->ints[SAVEI_RIDE_TALK_CHARA], args, argi));
            break;
        }
        window = ExecuteScript(command, args, argi);
        if (window && talkCharaIndex != DATA_NONE) GiveSpeaker(*window, talkCharaType, talkCharaIndex, talkCharaSpFlag);
    }
    return window;
}

// An id without a row is left uncounted and unqueued. The ids that are queued are named after rows of the event
// table, so theirs are always there; one without would show nothing now or later, and the only reader of its count
// is the check that asks it again, which finds nothing to do each time.
void AppData::QueueEvent(int id, const String& args) {
    if (id < 0 || id >= eventData_.Length() || !eventData_[id]) return;
    if (eventNum_ && id < eventNum_.Length()) ++eventNum_[id];
    const int talkChara = save_ ? save_->ints[SAVEI_RIDE_TALK_CHARA] : DATA_NONE;
    delayEvents_.Add(
        DelayEvent(id, 0, 1, DATA_NONE, talkChara, args.IsNull() && save_ ? GetStoreName() : args, nullptr));
}

bool AppData::CheckAlreadyEvent(int id) const {
    return eventNum_ && id >= 0 && id < eventNum_.Length() && eventNum_[id] > 0;
}

bool AppData::UpdateEvents() {
    for (int id = 0; id < eventData_.Length(); ++id) {
        if (eventData_[id] && !CheckAlreadyEvent(id) && CheckTermScript(eventData_[id]->termsScript_)) {
            ExecEvent(id);
            return true;
        }
    }
    return ResumeDelayedScript() || AnnounceFirstGuest(*this);
}

// The scripts behind the one that resumes are not counted down in this step.
bool AppData::ResumeDelayedScript() {
    for (int i = 0; i < delayEvents_.Size(); ++i) {
        if (--delayEvents_[i].wait_ > 0) continue;
        const DelayEvent due = delayEvents_[i];
        delayEvents_.RemoveElementAt(i);
        save_->ints[SAVEI_RIDE_TALK_CHARA] = due.rideChara;
        ExecuteScript(GetDelayScript(due.delayId), due.args, due.argi, due.line);
        return true;
    }
    return false;
}

int AppData::GetDelayId(const Script& script) const {
    for (const DelayBand& band : DELAY_BANDS) {
        for (int row = 0; script && row < std::min(band.rowCount(*this), BAND_ROWS); ++row) {
            if (band.script(*this, row) == script) return band.givenId + row;
        }
    }
    Log::Print("getDelayId:-1");
    return DATA_NONE;
}

Script AppData::GetDelayScript(int delayId) const {
    for (const DelayBand& band : DELAY_BANDS) {
        if (delayId >= band.firstId && delayId < band.givenId + BAND_ROWS)
            return band.script(*this, delayId % BAND_ROWS);
    }
    return nullptr;
}

Array<Ref<EventData>> AppData::AdjustDataList(const Array<Ref<EventData>>& list, int kind) {
    if (kind != DATA_EVENT) return nullptr;
    int count = 0;
    for (const Ref<EventData>& event : list) count = std::max(count, event->id_ + 1);
    Array<Ref<EventData>> byId(count);
    for (const Ref<EventData>& event : list) byId[event->id_] = event;
    return byId;
}

}  // namespace brix::game
