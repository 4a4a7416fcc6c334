/*
 * Writes each node as its own point and then its links, and on loading checks the stored point
 * against the node that reads it. Links are resolved through At only in DeserializeFinal.
 */
#include "game/sim/route_node.h"

#include "framework/io/stream_util.h"
#include "game/app/app_data.h"
#include "game/sim/map.h"
#include "game/sim/mapchip.h"
#include "game/sim/sim_records.h"

namespace brix::game {
namespace {

void WritePassPoint(OutputStream& out, const PassPoint& point) {
    StreamUtil::WriteShort(out, point.passIndex_);
    WriteAddress(out, point.address_);
}

PassPoint ReadPassPoint(InputStream& in) {
    // Read into a local first because the index is stored ahead of the address, while PassPoint
    // takes them the other way round.
    const int passIndex = StreamUtil::ReadShort(in);
    return {ReadAddress(in), passIndex};
}

}  // namespace

RouteNode& RouteNode::At(const PassPoint& point) {
    return AppData::GetInstance().mapchip_[point.address_.Y][point.address_.X]->routeNodeAry_[point.passIndex_];
}

Ref<Mapchip> RouteNode::Get_mapchip() const {
    return Map::Get_mapchip(address_);
}

void RouteNode::Serialize(OutputStream& out) const {
    WritePassPoint(out, *this);
    WriteEach(out, passList_, WritePassPoint);
}

void RouteNode::Deserialize(InputStream& in) {
    RequireSound(ReadPassPoint(in) == *this, "a pass point lies on another tile");
    passList_ = ReadEach(in, ReadPassPoint);
}

void RouteNode::DeserializeFinal() const {
    // Only At's throw matters here; the node it finds is dropped.
    for (const PassPoint& link : passList_.List()) At(link);
}

}  // namespace brix::game
