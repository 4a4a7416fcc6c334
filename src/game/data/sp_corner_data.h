// A row of "spCornerData.txt": a combination of machine kinds that earns a bonus when they share a block of 2 x 2
// tiles.
// Its rules from Update_spCornerAll on, which read the machines on the floor, are defined with the floor, in
// sim/sp_corner_data_floor.cpp; the reading of the rows and IsCoveredBy are in sp_corner_data.cpp.
#pragma once

#include "game/data/base_data.h"

namespace brix::game {

class GameData;
class GameMachine;
class Mapchip;

class SpCornerData final : public BaseData {
public:
    static constexpr int FLAG_NOTUSE = 2;
    using Machines = Vector<Ref<GameMachine>>;
    using Kinds = Vector<Ref<GameData>>;

    SpCornerData() = default;
    explicit SpCornerData(const String& line) { Load(line); }

    void Load(const String& line);
    void Init() {}
    void Load2() {}
    static void Setting() { ChOverLapData(); }
    // Logs the rows that list the same kinds, and gives the report.
    static String ChOverLapData();
    void NewGame() { StartState(); }
    void ChangeState(int state) { Reveal(state); }
    bool IsNew() const { return new_; }
    void Serialize(OutputStream& os) const { WriteState(os, Counter::Saved); }
    void Deserialize(InputStream& stream) { ReadState(stream, Counter::Saved); }

    // Works out from scratch which machines belong to which corners.
    static void Update_spCornerAll();
    // After something was built or removed: refreshes the map, which comes back to Update_spCornerAll.
    static void Update_spCorner(const Ref<Mapchip>& mapchip);
    static void Update_spCorner(const Machines& area);
    static Vector<Machines> Get_gameMachineAreaList();
    static void SetOnSpCornerData(const Ref<SpCornerData>& corner, const Ref<GameMachine>& machine);
    static bool ChSpCornerData(const Ref<SpCornerData>& corner, const Ref<GameMachine>& machine);

    // Which block around the tile would gain a corner from a machine of that kind, or -1. By their anchors the blocks
    // are 0 (x - 1, y + 1), 1 (x, y + 1), 2 (x - 1, y) and 3 (x, y).
    static int IsEstablish_spConner(const Ref<GameData>& gameData, int addressX, int addressY);
    static Table<Kinds, 4> Get_gameDataAreaList(int addressX, int addressY);
    static int Get_spCornerNum(const Kinds& kinds, const Ref<GameData>& build = nullptr);

    // Whether some machine belongs to the corner.
    bool IsInStore() const;
    // Refresh isExist_ and isBuildable_ of every row.
    static void SetDepartSpFloorInfo();
    static void SetBuildable();

    String name_;
    Array<int> tenantList_;  // a kind listed twice is needed twice
    int efValue1_ = 0;       // quality bonus
    int efValue2_ = 0;       // price bonus
    String explain_;

    bool isExist_ = false;
    bool isBuildable_ = false;

private:
    bool Includes(const GameMachine& machine) const;
    bool IsCoveredBy(Vector<int> kindIds) const;
    void Establish(const Machines& area);
};

}  // namespace brix::game
