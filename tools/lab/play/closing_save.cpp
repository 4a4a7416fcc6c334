#include "lab/play/closing_save.h"

#include "framework/base/exceptions.h"
#include "framework/io/property.h"
#include "game/app/app_data.h"
#include "lab/play/shorthands.h"

namespace brix::lab {

// The autosave stands just before the month's end and names the month just closed; a save made after the turn names
// the month that the game stands in, as Save does. Written into the autosave row, it would name a month that no
// autosave of the game's names, and load where none of them loads.
std::uint64_t SaveAndHash() {
    try {
        App().SaveGame(false, true);
    } catch (const std::exception& error) {
        if (!App().save_) throw;
        ReportIgnored(error);
    }
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const auto byte : App().save_->ToByteArray()) hash = (hash ^ static_cast<std::uint8_t>(byte)) * 0x100000001b3;
    return hash;
}

}  // namespace brix::lab
