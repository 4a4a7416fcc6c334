/*
 * Loads one step of the floor's growth, records whether it has been taken, and tells whether it
 * can be taken now.
 */
#include "game/data/extend_data.h"

#include "game/app/app_data.h"
#include "game/data/row_reader.h"
#include "game/data/save_block.h"

namespace brix::game {

void ExtendData::Load(const String& line) {
    RowReader(line).Read(id_, name_, directInfo_, extendW_, extendH_, cost_, termsScript_, extend_schoolGate_addressOy_,
                         flag_);
}

void ExtendData::Init() {
    ResetState();
    paramI_ = {};
}

// Only paramI_ is saved; the state and new mark are not.
void ExtendData::Serialize(OutputStream& os) const {
    SaveBlock::WriteCountedInts(os, paramI_);
}

void ExtendData::Deserialize(InputStream& stream) {
    SaveBlock::ReadCountedInts(stream, paramI_);
}

bool ExtendData::Is_extendAble() const {
    // A step already taken is refused without looking at its terms.
    return !Is_finshAct() && AppData::GetInstance().CheckTermScript(termsScript_);
}

Vector<Point>& ExtendData::Get_extendAddressList() {
    // The list is shared by all callers, so this also empties what an earlier caller still holds.
    extend_addressList.Clear();
    return extend_addressList;
}

}  // namespace brix::game
