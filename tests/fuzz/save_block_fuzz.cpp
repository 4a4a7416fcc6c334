// One block of a sound game save at a time: the first byte of the input picks the block, the rest stands in for it.
// The record around it, and its checksum, are sound, so every byte reaches the block's own reader.
#include "fuzz.h"
#include "game/app/save_index.h"
#include "game/app/save_slot.h"
#include "played_game.h"

namespace brix::fuzz {

std::vector<Bytes> Seeds() {
    const Ref<Property> save = game::MakeDefaultGameSave();
    save->Load(PlayedGame::Get().game);
    std::vector<Bytes> seeds;
    for (int block = 0; block < game::SAVEB_END; ++block) {
        const Bytes& bytes = save->bins[block];
        std::vector<std::uint8_t> seed{std::uint8_t(block)};
        if (bytes) seed.insert(seed.end(), bytes.begin(), bytes.end());
        seeds.push_back(Bytes::From(seed));
    }
    return seeds;
}

}  // namespace brix::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace brix;
    if (size == 0) return 0;
    static const Ref<Property> sound = [] {
        Ref<Property> save = game::MakeDefaultGameSave();
        save->Load(fuzz::PlayedGame::Get().game);
        return save;
    }();
    const int block = data[0] % game::SAVEB_END;
    const Bytes kept = sound->bins[block];
    sound->bins[block] = fuzz::BytesOf(data + 1, size - 1);
    RecordStore::WriteRecord(game::RS_SYSTEM, game::RSSYS_SAVE1, sound->ToByteArray());
    sound->bins[block] = kept;
    return fuzz::Refusing([] { fuzz::PlayedGame::LoadAndPlay(0); });
}
