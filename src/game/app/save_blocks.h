// The byte blocks of the game save: the waiting scripts, the state of the tables, the store and everything in it.
#pragma once

namespace brix::game {

class AppData;

// What a save has got past: the values of AppData::saveLine_, which a player may quote from the failure message.
enum SaveLine {
    SAVELINE_START = 0,
    SAVELINE_EVENT_COUNTS = 1,
    SAVELINE_DELAY_EVENT_BEGUN = 2,
    SAVELINE_DELAY_EVENT = 3,
    SAVELINE_DELAY_EVENTS = 4,
    SAVELINE_TABLE = 8,
    SAVELINE_WORLD = 18,
    SAVELINE_STORE = 27,
    SAVELINE_RECORD = 31,
    SAVELINE_SUMMARY = 32,
};

void WriteSaveBlocks(AppData& app);
// Rebuilds the world from the blocks of `app.save_`, dropping each once it is read. Throws unless every block holds
// exactly what its reader expects; the world is then left half built.
void ReadSaveBlocks(AppData& app);

}  // namespace brix::game
