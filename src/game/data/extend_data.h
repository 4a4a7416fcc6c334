// A row of "extendData.txt": one step by which the floor grows. The steps are taken in the table's order.
#pragma once

#include "framework/base/point.h"
#include "game/data/base_data.h"

namespace brix::game {

class ExtendData final : public BaseData {
public:
    static constexpr int FLAG_EXTEND_SCHOOLGATE = 2;
    static constexpr int EXTEND_DIRECT_LEFT = 0, EXTEND_DIRECT_UP = 1, EXTEND_DIRECT_RIGHT = 2;
    static constexpr Table EXTENSIONMODE_NAME = {"左", "上", "右"};
    static constexpr const char* EXTEND_PERMIT_NAME = "敷地拡張許可書";
    static constexpr int PARAMI_ACT = 0, PARAMI_MAX = 1;

    ExtendData() = default;
    explicit ExtendData(const String& line) { Load(line); }

    void Load(const String& line);
    static void Setting() {}
    static void Proc_logout_chData() {}
    void Init();
    void NewGame() { Init(); }
    void ChangeState(int state) { EnterState(state); }
    void Serialize(OutputStream& os) const;
    void Deserialize(InputStream& stream);

    bool Is_extendAble() const;
    bool Is_finshAct() const { return paramI_[PARAMI_ACT] == ON; }
    void Set_actInfo() { paramI_[PARAMI_ACT] = ON; }
    // Emptied, for the caller to fill.
    static Vector<Point>& Get_extendAddressList();
    // No step is tied to a tile.
    static Ref<ExtendData> Get_extendData(Point /*address*/) { return nullptr; }

    String name_;
    int directInfo_ = 0;
    int extendW_ = 0;  // tiles in that direction
    int extendH_ = 0;
    int cost_ = 0;
    Script termsScript_;
    int extend_schoolGate_addressOy_ = 0;

    Table<int, PARAMI_MAX> paramI_{};

    static inline Point extend_address;
    static inline Vector<Point> extend_addressList;
};

}  // namespace brix::game
