#include "game/app/save_blocks.h"

#include "framework/base/exceptions.h"
#include "framework/io/stream_util.h"
#include "game/app/app_data.h"
#include "game/data/act_chara_data.h"
#include "game/data/activity_data.h"
#include "game/data/extend_data.h"
#include "game/data/game_data.h"
#include "game/data/generation_data.h"
#include "game/data/guest_data.h"
#include "game/data/hsc_data.h"
#include "game/data/item_data.h"
#include "game/data/popular_bonus_data.h"
#include "game/data/rival_data.h"
#include "game/data/sp_corner_data.h"
#include "game/data/tournament_bonus_data.h"
#include "game/data/tournament_data.h"
#include "game/data/tutorial_data.h"
#include "game/sim/camera.h"
#include "game/sim/game_machine.h"
#include "game/sim/group.h"
#include "game/sim/human.h"
#include "game/sim/map.h"
#include "game/sim/mapchip.h"
#include "game/state/user_data.h"

namespace brix::game {
namespace {

struct Block {
    int id;
    SaveLine written;
    void (*write)(AppData& app, OutputStream& out);
    void (*read)(AppData& app, InputStream& in);
};

void WriteDelayEvents(AppData& app, OutputStream& out) {
    StreamUtil::WriteInt(out, app.delayEvents_.Size());
    for (const DelayEvent& event : app.delayEvents_) {
        app.saveLine_ = SAVELINE_DELAY_EVENT_BEGUN;
        event.Serialize(out);
        app.saveLine_ = SAVELINE_DELAY_EVENT;
    }
}

void ReadDelayEvents(AppData& app, InputStream& in) {
    app.delayEvents_.Clear();
    for (int left = StreamUtil::ReadInt(in); left > 0; --left) {
        DelayEvent event;
        event.Deserialize(in);
        app.delayEvents_.Add(event);
    }
}

void ReadMap(AppData& app, InputStream& in) {
    app.map_ = MakeRef<Map>();
    app.map_->Init();
    app.map_->Deserialize(in);
}

// Every row in turn, without a count.
template <auto table>
constexpr Block TableBlock(int id) {
    return {id, SAVELINE_TABLE,
            [](AppData& app, OutputStream& out) {
                for (const auto& row : app.*table) row->Serialize(out);
            },
            [](AppData& app, InputStream& in) {
                for (const auto& row : app.*table) row->Deserialize(in);
            }};
}

template <class Singleton>
constexpr Block SingletonBlock(int id, SaveLine written) {
    return {id, written, [](AppData&, OutputStream& out) { Singleton::GetInstance().Serialize(out); },
            [](AppData&, InputStream& in) { Singleton::GetInstance().Deserialize(in); }};
}

// A count and the objects, which are made anew on reading.
template <class T, Vector<Ref<T>>& (*List)(AppData&)>
constexpr Block ListBlock(int id) {
    return {id, SAVELINE_WORLD,
            [](AppData& app, OutputStream& out) {
                StreamUtil::WriteShort(out, List(app).Size());
                for (const Ref<T>& object : List(app)) object->Serialize(out);
            },
            [](AppData& app, InputStream& in) {
                List(app).Clear();
                for (int left = StreamUtil::ReadShort(in); left > 0; --left) {
                    const Ref<T> object = MakeRef<T>();
                    object->Deserialize(in);
                    List(app).Add(object);
                }
            }};
}

Vector<Ref<Human>>& People(AppData& app) {
    return app.humans_;
}

Vector<Ref<Group>>& Groups(AppData& app) {
    return app.groups_;
}

Vector<Ref<GameMachine>>& Machines(AppData&) {
    return UserData::GetInstance().gameMachineList_;
}

// In the order of writing and reading: later blocks refer to what earlier ones have restored.
constexpr Block BLOCKS[] = {
    {SAVEB_DELAY_EVENTS, SAVELINE_DELAY_EVENTS, WriteDelayEvents, ReadDelayEvents},
    TableBlock<&AppData::actCharaData_>(SAVEB_ACTCHARADATA),
    TableBlock<&AppData::activityData_>(SAVEB_ACTIVITYDATA),
    TableBlock<&AppData::gameData_>(SAVEB_GAMEDATA),
    TableBlock<&AppData::guestData_>(SAVEB_GUESTDATA),
    TableBlock<&AppData::hscData_>(SAVEB_HSCDATA),
    TableBlock<&AppData::itemData_>(SAVEB_ITEMDATA),
    TableBlock<&AppData::tournamentData_>(SAVEB_TMDATA),
    TableBlock<&AppData::tournamentBonusData_>(SAVEB_TMBONUSDATA),
    TableBlock<&AppData::spCornerData_>(SAVEB_SPCORNERDATA),
    TableBlock<&AppData::generationData_>(SAVEB_GENERATIONDATA),
    TableBlock<&AppData::extendData_>(SAVEB_EXTENDDATA),
    TableBlock<&AppData::rivalData_>(SAVEB_MAKERDATA),
    TableBlock<&AppData::popularBonusData_>(SAVEB_POPULARBONUSDATA),
    TableBlock<&AppData::tutorialData_>(SAVEB_DATA_TUTORIALDATA),
    SingletonBlock<UserData>(SAVEB_USERDATA, SAVELINE_STORE),
    SingletonBlock<Camera>(SAVEB_CAMERA, SAVELINE_WORLD),
    {SAVEB_MAP, SAVELINE_WORLD, [](AppData& app, OutputStream& out) { app.map_->Serialize(out); }, ReadMap},
    ListBlock<Human, People>(SAVEB_HUMAN),
    ListBlock<Group, Groups>(SAVEB_GROUP),
    ListBlock<GameMachine, Machines>(SAVEB_GAMEMACHINE),
};
static_assert(std::size(BLOCKS) == SAVEB_END);

// The blocks hold their references to each other as ids and indexes.
void Relink(AppData& app) {
    for (const Ref<Human>& human : app.humans_) human->DeserializeFinal();
    for (const Ref<Group>& group : app.groups_) group->DeserializeFinal();
    // A group read without its leader leaves the list, as when its leader leaves; its people keep it until they
    // follow. Any other group stays listed, whatever its state: its leader's own record still names it.
    app.groups_.RemoveIf([](const Ref<Group>& group) { return !group->leader_; });
    for (const auto& row : app.mapchip_) {
        for (const Ref<Mapchip>& tile : row) tile->DeserializeFinal();
    }
    UserData::GetInstance().DeserializeFinal();
    for (const Ref<GameMachine>& machine : Machines(app)) machine->DeserializeFinal();
}

}  // namespace

void WriteSaveBlocks(AppData& app) {
    for (const Block& block : BLOCKS) {
        ByteArrayOutputStream out;
        block.write(app, out);
        app.save_->bins[block.id] = out.ToByteArray();
        app.saveLine_ = block.written;
    }
}

void ReadSaveBlocks(AppData& app) {
    for (const Block& block : BLOCKS) {
        ByteArrayInputStream in(std::exchange(app.save_->bins[block.id], Bytes(0)));
        block.read(app, in);
        // Tables store no row count, so this is how a save that was made with more rows shows.
        if (in.Available() > 0) throw IllegalFileException(Concat("Block ", block.id, " of the save is too long."));
    }
    Relink(app);
}

}  // namespace brix::game
