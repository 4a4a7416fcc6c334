// A row of "yearAwardsBonusData.txt": the prizes of the yearly sales awards for a store of one rank.
#pragma once

#include "game/data/base_data.h"

namespace brix::game {

class YearAwardsBonusData final : public BaseData {
public:
    YearAwardsBonusData() = default;
    explicit YearAwardsBonusData(const String& line) { Load(line); }

    void Load(const String& line);
    void Serialize(OutputStream& os) const { WriteState(os); }
    void Deserialize(InputStream& stream) { ReadState(stream); }

    // Places count from 1.
    int GetPrizeMoney(int order) const;
    static void Proc_exeYearAwardsBonus(int order);

    String name_;
    int prize_ = 0;
    Array<int> prize2Data_;  // the second place's money, and how much less each further place gets
    Array<int> prizeItem_;
    Array<int> prizeItem2_;
};

}  // namespace brix::game
