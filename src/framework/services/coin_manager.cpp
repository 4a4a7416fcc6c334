#include "framework/services/coin_manager.h"

#include <algorithm>

#include "framework/app/config.h"
#include "framework/base/exceptions.h"
#include "framework/base/j_calendar.h"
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

std::int64_t LocalDayNumber(std::int64_t millis) {
    constexpr std::int64_t DAY_MILLIS = 86'400'000;
    return (millis + JTimeZone::GetDefault().UtcOffset()) / DAY_MILLIS;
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
    conList_ = {MakeCoinSet(CoinSet::FREE, 0)};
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
    try {
        ByteArrayInputStream in(data);
        ReadGame(in);
    } catch (const std::exception& e) {
        if (!Config::DEBUG) throw;
        ReportIgnored(e);
        NewGame(false);
    }
    UpdateExpiration();
}

void CoinManager::ReadGame(InputStream& in) {
    StreamUtil::ReadInt(in);  // the version
    conList_ = ReadList<CoinSet>(in);
    if (StreamUtil::ReadInt(in) != 0) throw IllegalFileException("The wallet holds payment reports.");
    log_ = ReadList<CoinLogRecord>(in);
}

Ref<CoinSet> CoinManager::MakeCoinSet(int itemId, int num) const {
    Ref<CoinSet> set = MakeRef<CoinSet>();
    set->ItemId = itemId;
    set->Num = num;
    set->PurchaseTime = ClockTime::GetTime();
    if (const std::optional<CoinProduct> product = FindProduct(itemId)) {
        set->OrderId = product->orderId;
        if (product->expires && GetExpireDays() != NO_LIMIT) set->RemainDays = GetExpireDays();
    }
    return set;
}

void CoinManager::AddCoin(int num, std::optional<int> item, int logType, const Array<int>& logParams) {
    if (num == 0) return;
    if (num < 0) return UseCoin(-num, logType, logParams);
    const int before = GetCoin();
    if (item) {
        conList_.Add(MakeCoinSet(*item, num));
    } else {
        const int room = GetCoinMax() == NO_LIMIT ? num : std::max(0, GetCoinMax() - before);
        conList_[0]->Num = GetFreeCoin() + std::min(num, room);
    }
    if (logType != NO_LOG) AddLog(logType, before, GetCoin(), logParams);
}

void CoinManager::UseCoin(int num, int logType, const Array<int>& logParams) {
    if (num == 0) return;
    if (num < 0) return AddCoin(-num, std::nullopt, logType, logParams);
    const int before = GetCoin();
    while (num > 0) {
        CoinSet& set = PickSetToSpend();
        const int taken = std::min(set.Num.Get(), num);
        if (taken < 1) break;
        set.Num = set.Num.Get() - taken;
        num -= taken;
    }
    if (logType != NO_LOG) AddLog(logType, before, GetCoin(), logParams);
}

// The paid set that expires first, unless the oldest one never expires; the free set when no paid one has coins.
CoinSet& CoinManager::PickSetToSpend() const {
    Ref<CoinSet> pick;
    for (int i = 1; i < conList_.Size(); ++i) {
        const Ref<CoinSet>& set = conList_[i];
        if (set->Expiration || set->Num.Get() < 1) continue;
        const std::int64_t days = set->RemainDays;
        if (!pick || (days != CoinSet::NEVER_EXPIRES && days < pick->RemainDays.Get())) pick = set;
    }
    return pick ? *pick : *conList_[0];
}

void CoinManager::AddLog(int type, int before, int after, const Array<int>& params) {
    const Ref<CoinLogRecord> record = MakeRef<CoinLogRecord>();
    record->Type = type;
    record->Before = before;
    record->After = after;
    record->Params = params.Clone();
    if (params) record->Time = ClockTime::GetTime();
    log_.Add(record);
    while (LOG_MAX.Get() != NO_LIMIT && !log_.IsEmpty() && log_.Size() >= LOG_MAX.Get()) log_.RemoveElementAt(0);
}

void CoinManager::UpdateExpiration() {
    const std::int64_t period = GetExpireDays();
    if (period == NO_LIMIT) return;
    const std::int64_t today = LocalDayNumber(ClockTime::GetTime());
    for (const Ref<CoinSet>& set : conList_) {
        if (set->Expiration || set->Num.Get() < 1 || set->RemainDays.Get() < 1) continue;
        set->RemainDays = std::clamp<std::int64_t>(period - (today - LocalDayNumber(set->PurchaseTime)), 0, period);
        set->Expiration = set->RemainDays.Get() == 0;
    }
}

int CoinManager::GetCoin() const {
    int balance = 0;
    for (const Ref<CoinSet>& set : conList_) balance += set->Expiration ? 0 : set->Num.Get();
    return balance;
}

}  // namespace brix
