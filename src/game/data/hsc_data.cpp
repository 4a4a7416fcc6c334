/*
 * Loads a challenge row and keeps its rank and score, which NewGame resets and a save carries.
 * Deserialize must read the fields in the order that Serialize writes them.
 */
#include "game/data/hsc_data.h"

#include "framework/base/exceptions.h"
#include "framework/i18n/language.h"
#include "game/app/app_data.h"
#include "game/app/clamp.h"
#include "game/data/game_data.h"
#include "game/data/row_queries.h"
#include "game/data/row_reader.h"
#include "game/data/save_block.h"

namespace brix::game {

using namespace SaveBlock;

void HscData::Load(const String& line) {
    RowReader(line).Read(id_, name_, game_, joinCost_init_, joinCost_add_, score_, flag_);
    // GetPurposValue falls back on the last target, so an empty list would leave it the index -1.
    if (score_.Length() == 0) throw FormatException("no target score");
}

void HscData::NewGame() {
    StartState();
    rank_ = RANKMIN;
    priScore_ = 0;
}

void HscData::ChangeState(int state) {
    MarkNewIfFound(state);
    state_ = state;
}

void HscData::Serialize(OutputStream& os) const {
    WriteState(os);
    WriteShort(os, rank_);
    WriteInt(os, priScore_);
}

void HscData::Deserialize(InputStream& stream) {
    ReadState(stream);
    rank_ = ReadShort(stream);
    priScore_ = ReadInt(stream);
    // Ranks 0 to 5 are in range, hence the bound of RANKMAX + 1.
    RequireIndex(rank_, RANKMAX + 1, "challenge rank");
}

String HscData::HSC_NAME() {
    return Language::LT("ﾊｲｽｺｱﾁｬﾚﾝｼﾞ");
}

int HscData::GetPurposValue() const {
    // Ranks beyond the list share its last target: with three scores, rank 5 reads score_[2].
    return score_[Min(rank_, score_.Length() - 1)];
}

Ref<HscData> HscData::GetHscDataFromGameData(const GameData& gameData) {
    return FindRow(AppData::GetInstance().hscData_, [&](const HscData& row) { return row.game_ == gameData.id_; });
}

}  // namespace brix::game
