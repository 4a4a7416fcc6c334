// A game save whole, framed with a sound checksum so that the reading goes past it: loaded, then played a little.
#include "fuzz.h"
#include "played_game.h"

namespace brix::fuzz {

std::vector<Bytes> Seeds() {
    return {PlayedGame::Get().game};
}

}  // namespace brix::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace brix;
    fuzz::PlayedGame::Get();
    RecordStore::WriteRecord(game::RS_SYSTEM, game::RSSYS_SAVE1, fuzz::BytesOf(data, size));
    return fuzz::Refusing([] { fuzz::PlayedGame::LoadAndPlay(0); });
}
