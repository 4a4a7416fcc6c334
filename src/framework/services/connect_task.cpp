#include "framework/services/connect_task.h"

#include "framework/io/stream_util.h"

namespace brix {

void ConnectTask::Serialize(OutputStream& stream) const {
    StreamUtil::WriteString(stream, url_);
    StreamUtil::WriteBoolean(stream, !send_.IsNull());
    if (send_) StreamUtil::Write(stream, send_, true);
    StreamUtil::WriteLong(stream, time_);
    StreamUtil::WriteByte(stream, count_);
    StreamUtil::WriteByte(stream, dayMax_);
    StreamUtil::WriteByte(stream, countMax_);
}

void ConnectTask::Deserialize(InputStream& stream) {
    url_ = StreamUtil::ReadString(stream);
    send_ = StreamUtil::ReadBoolean(stream) ? StreamUtil::Read(stream, true) : nullptr;
    time_ = StreamUtil::ReadLong(stream);
    // Signed bytes: a limit of NO_LIMIT is stored as -1.
    count_ = StreamUtil::ReadByte(stream);     // NOLINT(bugprone-signed-char-misuse)
    dayMax_ = StreamUtil::ReadByte(stream);    // NOLINT(bugprone-signed-char-misuse)
    countMax_ = StreamUtil::ReadByte(stream);  // NOLINT(bugprone-signed-char-misuse)
}

bool ConnectTask::MayRetry(std::int64_t now) const {
    constexpr std::int64_t DAY_MILLIS = 86'400'000;
    return (dayMax_ == NO_LIMIT || (now - time_) / DAY_MILLIS < dayMax_) &&
           (countMax_ == NO_LIMIT || count_ < countMax_);
}

bool ConnectTask::IsSameRequest(const ConnectTask& other) const {
    return time_ == other.time_ && String(url_) == String(other.url_) && send_.SameElements(other.send_);
}

}  // namespace brix
