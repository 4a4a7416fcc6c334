/*
 * Answers a host's requests from what the game has stored: the score comes from the system save
 * record, not from the running game, and the key is set up on first demand if it is not there yet.
 */
#include "game/app/container_plugin.h"

#include "framework/io/record_store.h"
#include "game/app/app_data.h"
#include "game/app/save_slot.h"

namespace brix::game {

std::optional<IContainerPlugin::PlayData> ContainerPlugin::GetGamePlayData(const Array<String>& keys) {
    const Bytes record = RecordStore::ReadRecord(RS_SYSTEM, RSSYS_SYSSAVE);
    // No record gives nullopt, while a record with no recognised key among those asked for gives
    // an empty PlayData.
    if (record.IsNullOrEmpty()) return std::nullopt;
    const Ref<Property> system = MakeDefaultSystemSave();
    system->Load(record);
    PlayData data;
    // A key named twice gives its entry once.
    for (const String& key : keys) {
        if (key == "highscores") data[key] = {Array<std::int64_t>{0, system->lngs[SYSSAVEL_HIGHSCORE]}};
    }
    return data;
}

SecureByteArray ContainerPlugin::GetEncryptionKey() {
    if (!AppData::ENCRYPTION_KEY) AppData::InitEncryptionKey();
    return *AppData::ENCRYPTION_KEY;
}

}  // namespace brix::game
