// A row of "hscData.txt": the entry costs and target scores of one machine kind's high-score challenge.
#pragma once

#include "game/data/base_data.h"

namespace brix::game {

class GameData;

class HscData final : public BaseData {
public:
    static constexpr int RANKMIN = 0, RANKMAX = 5;

    HscData() = default;
    explicit HscData(const String& line) { Load(line); }

    void Load(const String& line);
    void NewGame();
    void ChangeState(int state);
    void Serialize(OutputStream& os) const;
    void Deserialize(InputStream& stream);

    static String HSC_NAME();
    int GetPurposValue() const;
    static Ref<HscData> GetHscDataFromGameData(const GameData& gameData);
    static bool IsExistNewMark() { return false; }

    String name_;
    int game_ = 0;
    int joinCost_init_ = 0;
    int joinCost_add_ = 0;
    Array<int> score_;  // the target of each rank

    int rank_ = RANKMIN;
    int priScore_ = 0;
};

}  // namespace brix::game
