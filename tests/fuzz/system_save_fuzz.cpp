// The system save, with a sound checksum: loaded as at the start, with the service's record inside it, and then a
// game is loaded and played under it.
#include "fuzz.h"
#include "game/services/velto_service.h"
#include "played_game.h"

namespace brix::fuzz {

std::vector<Bytes> Seeds() {
    return {PlayedGame::Get().system};
}

}  // namespace brix::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace brix;
    fuzz::PlayedGame& played = fuzz::PlayedGame::Get();
    RecordStore::WriteRecord(game::RS_SYSTEM, game::RSSYS_SAVE1, played.game);
    RecordStore::WriteRecord(game::RS_SYSTEM, game::RSSYS_SYSSAVE, fuzz::BytesOf(data, size));
    return fuzz::Refusing([] {
        fuzz::PlayedGame::App().LoadSystem();
        game::VeltoService::GetInstance().Boot();
        fuzz::PlayedGame::LoadAndPlay(0);
    });
}
