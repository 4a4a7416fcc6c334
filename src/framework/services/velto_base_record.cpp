// The service's two saved records.
#include "framework/io/stream_util.h"
#include "framework/services/i_tapjoy.h"
#include "framework/services/velto_base.h"

namespace brix {
namespace {

// Version 1 added the time of the last coin log.
constexpr int RECORD_VERSION = 1;
constexpr int SYSTEM_FLAGS = 0xFFFF;
constexpr int GAME_FLAGS = ~SYSTEM_FLAGS;

void RefreshOfferBalance() {
    if (ITapjoy* offerWall = ITapjoy::GetTapjoy()) offerWall->CallBalance();
}

}  // namespace

void VeltoBase::WriteCounters(OutputStream& out, const Vector<AccessCount>& counters) {
    StreamUtil::WriteByte(out, counters.Size());
    for (const AccessCount& counter : counters) {
        StreamUtil::WriteString(out, counter.name_);
        StreamUtil::WriteLong(out, counter.value_);
    }
}

Vector<VeltoBase::AccessCount> VeltoBase::ReadCounters(InputStream& in) {
    Vector<AccessCount> counters;
    // A signed byte, which holds the at most 127 counters that a list keeps.
    // NOLINTNEXTLINE(bugprone-signed-char-misuse)
    for (int left = static_cast<int>(StreamUtil::ReadByte(in)); left > 0; --left) {
        const String name = StreamUtil::ReadString(in);
        counters.Add({name, StreamUtil::ReadLong(in)});
    }
    return counters;
}

Bytes VeltoBase::Write() {
    if (!init_) return Bytes(0);
    // The subclass's blocks come last, but writing them may set the flags that announce them.
    ByteArrayOutputStream blocks;
    OnWrite(blocks);

    ByteArrayOutputStream out;
    StreamUtil::WriteByte(out, RECORD_VERSION);
    StreamUtil::WriteString(out, userId_);
    StreamUtil::WriteString(out, friendId_);
    StreamUtil::WriteByte(out, static_cast<int>(accountType_));
    StreamUtil::WriteInt(out, startCount_);
    StreamUtil::WriteLong(out, 0);  // reserved
    StreamUtil::WriteInt(out, flag_.Get() & SYSTEM_FLAGS);
    StreamUtil::WriteLong(out, lastCoinTime_);

    const std::scoped_lock lock(listLock_);
    WriteCounters(out, accessCounter_);
    WriteCounters(out, userCounter_);
    StreamUtil::WriteInt(out, connectTaskList_.Size());
    for (const ConnectTask& task : connectTaskList_) task.Serialize(out);
    out.Write(blocks.ToByteArray());
    return out.ToByteArray();
}

void VeltoBase::Load(const Bytes& data) {
    if (data.IsNullOrEmpty()) return;
    ByteArrayInputStream in(data);
    const auto version = static_cast<int>(StreamUtil::ReadByte(in));  // NOLINT(bugprone-signed-char-misuse): signed
    userId_ = StreamUtil::ReadString(in);
    friendId_ = StreamUtil::ReadString(in);
    accountType_ = static_cast<AccountType>(StreamUtil::ReadByte(in));
    startCount_ = StreamUtil::ReadInt(in);
    StreamUtil::ReadLong(in);  // reserved
    flag_ = StreamUtil::ReadInt(in);
    if (version > 0) lastCoinTime_ = StreamUtil::ReadLong(in);
    {
        const std::scoped_lock lock(listLock_);
        ++countersReplaced_;
        accessCounter_ = ReadCounters(in);
        userCounter_ = ReadCounters(in);
        connectTaskList_.Clear();
        for (int left = StreamUtil::ReadInt(in); left > 0; --left) {
            ConnectTask task;
            task.Deserialize(in);
            connectTaskList_.Add(task);
        }
    }
    OnLoad(in);
}

void VeltoBase::NewGame(bool take) {
    RefreshOfferBalance();
    Off(GAME_FLAGS);
    OnNewGame(take);
    SetGameState(true);
}

Bytes VeltoBase::WriteGame() {
    ByteArrayOutputStream blocks;
    OnWriteGame(blocks);
    ByteArrayOutputStream out;
    StreamUtil::WriteInt(out, flag_.Get() & GAME_FLAGS);
    out.Write(blocks.ToByteArray());
    return out.ToByteArray();
}

void VeltoBase::LoadGame(const Bytes& data) {
    RefreshOfferBalance();
    if (!data.IsNullOrEmpty()) {
        ByteArrayInputStream in(data);
        flag_ = (flag_.Get() & SYSTEM_FLAGS) | (StreamUtil::ReadInt(in) & GAME_FLAGS);
        OnLoadGame(in);
    }
    SetGameState(true);
}

}  // namespace brix
