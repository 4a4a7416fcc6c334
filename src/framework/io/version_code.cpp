#include "framework/io/version_code.h"

#include "framework/base/exceptions.h"
#include "framework/io/jar_inflater.h"
#include "framework/io/stream_util.h"

namespace brix {

VersionOutputStream::VersionOutputStream(const VersionCode& version) {
    StreamUtil::WriteInt(*this, version);
}

VersionInputStream::VersionInputStream(VersionCode& version, const Bytes& data)
    : ByteArrayInputStream(data), version_(&version) {
    const int stored = StreamUtil::ReadInt(*this);
    if (stored > version.Latest) {
        throw Exception(Concat(
            "書き込まれているバージョンが新しすぎるため読み込めません。アップデートが必要です。データバージョン[",
            stored, "] > アプリバージョン[", version.Latest, "]"));
    }
    version.Push(stored);
}

void VersionInputStream::Close() {
    if (version_ != nullptr) std::exchange(version_, nullptr)->Pop();
}

VersionCode& VersionCode::Push(int version) {
    queue_.push_back(version);
    return *this;
}

void VersionCode::Pop() {
    if (!queue_.empty()) queue_.pop_back();
}

Ref<VersionInputStream> VersionCode::OpenRead(const JarInflater& jar, const String& file) {
    return jar.Exist(file) ? OpenRead(jar.GetData(file)) : nullptr;
}

}  // namespace brix
