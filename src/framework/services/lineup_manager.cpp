#include "framework/services/lineup_manager.h"

#include "framework/io/stream_util.h"

namespace brix {

void LineupManager::Load(const Bytes& block) {
    ByteArrayInputStream in(block);
    showCount_ = Array<int>(StreamUtil::ReadShort(in));
    for (int& count : showCount_) count = StreamUtil::ReadByte(in);
}

Bytes LineupManager::Write() const {
    ByteArrayOutputStream out;
    StreamUtil::WriteShort(out, showCount_.Length());
    for (const int count : showCount_) StreamUtil::WriteByte(out, count);
    return out.ToByteArray();
}

}  // namespace brix
