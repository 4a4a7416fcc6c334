// The store's entrances: automatic doors that open for whoever comes near, and the lines of guests outside them.
#pragma once

#include <optional>

#include "framework/base/point.h"
#include "framework/base/ref.h"
#include "framework/base/streams.h"
#include "framework/base/vector.h"
#include "framework/base/vector3d.h"

namespace brix::game {

class Human;
class Mapchip;

// The steps that a door takes to open or to close, and that it stays open after the last person.
inline constexpr int AUTODOOR_OPENTIME = 10;
inline constexpr int AUTODOOR_OPENWAIT = 40;
inline constexpr int AUTODOOR_AROUNDLEN = 1;

struct AutoDoor {
    // The kinds of a door's first tile; its second tile is of the next kind.
    static constexpr int ALONG_X = 0;
    static constexpr int ALONG_Y = 2;
    static constexpr int WIDE = 4;
    static constexpr int KIND_MAX = 6;

    int x = 0;
    int y = 0;
    int info = 0;                     // the kind
    int doorCnt = AUTODOOR_OPENTIME;  // 0 when fully open
    int openWait = 0;
};

struct QueuePoint {
    Point address;
    int direct = 0;  // in which the line grows
    Vector<Ref<Human>> humanList;
};

// The pointers that it answers are null for "none", and last until the lists change.
class AutoDoors {
public:
    // For the map's loader: a shut door and its two queue points, if the kind is that of a first tile.
    void AddDoor(int x, int y, int info);

    void Update_autoDoor();

    // The door that covers a tile.
    AutoDoor* GetAutoDoorData(const Mapchip& mapchip);
    AutoDoor* GetAutoDoorData(int x, int y);

    QueuePoint* Get_orderObj(int x, int y);
    // Where place `n` of a line is, and which way the people in it face.
    std::optional<Vector3D> Get_orderPos(int n, int x, int y);
    int Get_orderDirect(int x, int y);
    // The queue point that a guest who appears at (x, y) heads for.
    Point Get_autoDoorOrderAddress(int x, int y) const;

    // Where a clerk works the first shutter, and where one goes to a shutter drawn at random.
    Ref<Mapchip> Get_shutterWorkMapchip() const;
    Ref<Mapchip> Get_shutterPosMapchip() const;
    AutoDoor* Get_shutterPosMapchip_autoDoorInfo(int x, int y);

    void Serialize(OutputStream& out) const;
    void Deserialize(InputStream& in);
    // Puts the people back in line once they have been loaded.
    void DeserializeFinal();

    Vector<AutoDoor> autoDoorList_;
    Vector<QueuePoint> autoDoorOrderList_;

private:
    Vector<Vector<int>> deserialize_orderHumanUidList_;
};

}  // namespace brix::game
