#include "game/app/save_slot.h"

#include "framework/base/exceptions.h"
#include "framework/io/property.h"
#include "framework/io/record_store.h"
#include "game/app/game_constants.h"

namespace brix::game {
namespace {

constexpr int DEFAULT_SOUND_LEVEL = 3;
// Nothing reads this slot any more, but it keeps its value in the record.
constexpr int SYSSAVEI_RESERVED_ON = 16;

Ref<Property> MakeBlankRecord(int nested, int ints, int longs, int texts, int blocks) {
    return MakeRef<Property>(Array<Ref<Property>>(nested), Array<int>(ints), Array<std::int64_t>(longs),
                             Array<String>(texts, ""), Array<Bytes>(blocks, Bytes(0)));
}

}  // namespace

Ref<Property> MakeDefaultSystemSave() {
    Ref<Property> save = MakeBlankRecord(SYSSAVEP_END, SYSSAVEI_END, SYSSAVEL_END, SYSSAVES_END, SYSSAVEB_END);
    save->ints[SYSSAVEI_VER] = APPLI_VERSION;
    save->ints[SYSSAVEI_BGM_LEVEL] = save->ints[SYSSAVEI_SE_LEVEL] = DEFAULT_SOUND_LEVEL;
    save->ints[SYSSAVEI_SCREEN_ORIENTATION] = -1;
    save->ints[SYSSAVEI_PADMODE] = 1;
    save->ints[SYSSAVEI_RESERVED_ON] = 1;
    save->strs[SYSSAVES_HIGHSCORE_NAME] = save->strs[SYSSAVES_MONEY_HIGHSCORE_NAME] = "記録がありません";
    for (int slot = 0; slot < SaveSlot::COUNT; ++slot) {
        for (const SaveSlot place : {SaveSlot{slot, false}, SaveSlot{slot, true}}) {
            save->ints[place.DateIndex()] = SaveSlot::EMPTY_DATE;
            save->strs[place.MoneyIndex()] = place.isAuto ? "5000" : "50000";
        }
    }
    return save;
}

Ref<Property> MakeDefaultGameSave() {
    Ref<Property> save = MakeBlankRecord(SAVEP_EVENT_NUM + 1, SAVEI_END, SAVEL_END, SAVES_END, SAVEB_END);
    save->ints[SAVEI_MONTH] = 3;
    save->ints[SAVEI_FLAG] = 0xFF;
    save->ints[SAVEI_RIDE_TALK_CHARA] = DATA_NONE;
    save->ints[SAVEI_QUALITY] = 1;
    save->lngs[SAVEL_MONEY] = 30000;
    save->lngs[SAVEL_VTR] = 20;
    return save;
}

Ref<Property> SaveSlot::Read() const {
    const Bytes data = RecordStore::ReadRecord(RS_SYSTEM, Record());
    if (data.IsNullOrEmpty()) throw FileNotFoundException(Concat("Record ", Record(), " holds no game."));
    Ref<Property> game = MakeDefaultGameSave();
    game->Load(data);
    return game;
}

void SaveSlot::Summarize(const Property& game, Property& system) const {
    system.ints[DateIndex()] =
        game.ints[SAVEI_YEAR] * DATE_YEAR + game.ints[SAVEI_MONTH] * DATE_MONTH + game.ints[SAVEI_WEEK];
    system.strs[MoneyIndex()] = Concat(game.lngs[SAVEL_MONEY]);
    system.strs[NameIndex()] = game.strs[SAVES_NAME];
}

}  // namespace brix::game
