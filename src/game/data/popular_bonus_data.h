// A row of "popularBonusData.txt": what happens when the store's popularity first reaches a figure.
#pragma once

#include "game/data/base_data.h"

namespace brix::game {

class GuestData;

class PopularBonusData final : public BaseData {
public:
    PopularBonusData() = default;
    explicit PopularBonusData(const String& line) { Load(line); }

    void Load(const String& line);
    void Init() { state_ = STATE_UNFINDED; }
    void NewGame();
    void ChangeState(int state);
    void Serialize(OutputStream& os) const { WriteState(os); }
    void Deserialize(InputStream& stream) { ReadState(stream); }

    // The guest whom the script brings, or null.
    Ref<GuestData> Get_scriptGuestData() const;

    String name_;
    int termValue_ = 0;
    Script execsScript_;
};

}  // namespace brix::game
