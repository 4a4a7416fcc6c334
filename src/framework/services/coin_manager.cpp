#include "framework/services/coin_manager.h"

#include "framework/base/exceptions.h"
#include "framework/io/stream_util.h"
#include "framework/platform/clock_time.h"

namespace brix {
namespace {

constexpr int GAME_BLOCK_VERSION = 0;

template <class T>
void WriteList(OutputStream& out, const Vector<Ref<T>>& list) {
    StreamUtil::WriteInt(out, list.Size());
    for (const Ref<T>& element : list) StreamUtil::WriteObject(out, element);
}

template <class T>
Vector<Ref<T>> ReadList(InputStream& in) {
    Vector<Ref<T>> list;
    for (int left = StreamUtil::ReadInt(in); left > 0; --left) list.Add(StreamUtil::ReadObject<T>(in));
    return list;
}

}  // namespace

void CoinSet::Serialize(OutputStream& stream) const {
    StreamUtil::WriteInt(stream, ItemId);
    StreamUtil::WriteInt(stream, Num);
    StreamUtil::WriteLong(stream, PurchaseTime);
    StreamUtil::WriteLong(stream, RemainDays);
    StreamUtil::WriteBoolean(stream, Expiration);
    StreamUtil::WriteString(stream, OrderId);
}

void CoinSet::Deserialize(InputStream& stream) {
    ItemId = StreamUtil::ReadInt(stream);
    Num = StreamUtil::ReadInt(stream);
    PurchaseTime = StreamUtil::ReadLong(stream);
    RemainDays = StreamUtil::ReadLong(stream);
    Expiration = StreamUtil::ReadBoolean(stream);
    OrderId = StreamUtil::ReadString(stream);
}

void CoinLogRecord::Serialize(OutputStream& stream) const {
    StreamUtil::WriteInt(stream, Type);
    StreamUtil::WriteInt(stream, Before);
    StreamUtil::WriteInt(stream, After);
    StreamUtil::WriteLong(stream, Time);
    StreamUtil::WriteInt(stream, Params ? Params.Length() : StreamUtil::NULL_LENGTH);
    for (int i = 0; Params && i < Params.Length(); ++i) StreamUtil::WriteInt(stream, Params[i]);
}

void CoinLogRecord::Deserialize(InputStream& stream) {
    Type = StreamUtil::ReadInt(stream);
    Before = StreamUtil::ReadInt(stream);
    After = StreamUtil::ReadInt(stream);
    Time = StreamUtil::ReadLong(stream);
    const int count = StreamUtil::ReadInt(stream);
    Vector<int> values;
    while (values.Size() < count) values.Add(StreamUtil::ReadInt(stream));
    Params = count == StreamUtil::NULL_LENGTH ? nullptr : values.ToArray();
}

void CoinManager::NewGame(bool /*take*/) {
    conList_ = {MakeRef<CoinSet>()};
    conList_[0]->PurchaseTime = ClockTime::GetTime();
    log_.Clear();
}

Bytes CoinManager::WriteGame() const {
    ByteArrayOutputStream out;
    StreamUtil::WriteInt(out, GAME_BLOCK_VERSION);
    WriteList(out, conList_);
    StreamUtil::WriteInt(out, 0);  // pending payment reports; this game sells no coins
    WriteList(out, log_);
    return out.ToByteArray();
}

void CoinManager::LoadGame(const Bytes& data) {
    ByteArrayInputStream in(data);
    StreamUtil::ReadInt(in);  // the version
    conList_ = ReadList<CoinSet>(in);
    if (StreamUtil::ReadInt(in) != 0) throw IllegalFileException("The wallet holds payment reports.");
    log_ = ReadList<CoinLogRecord>(in);
}

}  // namespace brix
