/*
 * Loads and saves an age group, caps the store's popularity figures at EVA_MAX and totals the
 * price bonus its guests have reached.
 */
#include "game/data/generation_data.h"

#include "game/app/clamp.h"
#include "game/data/row_reader.h"
#include "game/data/save_block.h"
#include "game/data/store.h"

namespace brix::game {

void GenerationData::Load(const String& line) {
    RowReader(line).Read(id_, name_, generationFriendRate_, flag_);
}

void GenerationData::Init() {
    ResetState();
    eventOccurIndex_ = 0;
}

void GenerationData::NewGame() {
    Init();
    StartState();
}

void GenerationData::Serialize(OutputStream& os) const {
    SaveBlock::WriteShort(os, eventOccurIndex_);
}

void GenerationData::Deserialize(InputStream& stream) {
    eventOccurIndex_ = SaveBlock::ReadShort(stream);
    // eventOccurIndex_ counts the steps reached and is not a position, so with five steps the
    // value 5 is valid too, hence the + 1.
    SaveBlock::RequireIndex(eventOccurIndex_, EVENTOCCUR_DATA.Length() + 1, "generation bonus");
}

int GenerationData::GetGenerationEva(int generationId) {
    return Min(store::StorePopularData()[STOREPOPULAR_GENE00 + generationId], EVA_MAX);
}

int GenerationData::GetGenerationGenderEva(int gender) {
    return Min(store::StorePopularData()[STOREPOPULAR_GENDER00 + gender], EVA_MAX);
}

// Adds up the steps already reached: an eventOccurIndex_ of 2 gives 50 + 50 = 100, and 0 gives no
// bonus.
int GenerationData::GetUpPriceBonus() const {
    int bonus = 0;
    for (int i = 0; i < eventOccurIndex_; ++i) bonus += EVENTOCCUR_DATA[i][EVENTOCCURIDX_PLUSVALUE];
    return bonus;
}

}  // namespace brix::game
