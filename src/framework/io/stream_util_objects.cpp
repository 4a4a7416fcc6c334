// The serializer's enums, identities, version blocks and final-deserialize callbacks.

#include <algorithm>
#include <array>
#include <vector>

#include "framework/app/application.h"
#include "framework/app/common_control.h"
#include "framework/base/exceptions.h"
#include "framework/io/stream_util.h"

namespace brix::StreamUtil {
namespace {

constexpr int NULL_ID = -1;

constexpr std::array<std::uint8_t, 3> VersionCodeMark = {'V', 'E', 'R'};
constexpr int VERSION_BLOCK_SIZE = VersionCodeMark.size() + sizeof(int);
// Anything larger is taken for data that happens to begin with the mark.
constexpr int MAX_VERSION = 1000;

std::vector<FinalDeserialize> finalDeserializer;
std::vector<std::vector<FinalDeserialize>> finalDeserializeStack;

int ReadVersionBlock(InputStream& stream) {
    if (stream.Available() < VERSION_BLOCK_SIZE) return 0;
    stream.Mark(VERSION_BLOCK_SIZE);
    const Bytes mark = Read(stream, static_cast<int>(VersionCodeMark.size()));
    if (std::equal(mark.begin(), mark.end(), VersionCodeMark.begin())) {
        const int version = ReadInt(stream);
        if (version >= 0 && version <= MAX_VERSION) return version;
    }
    stream.Reset();
    return 0;
}

}  // namespace

String GetEnumName(std::span<const std::string_view> names, int value) {
    return names[CheckIndex(value, static_cast<int>(names.size()))];
}

int ParseEnumName(std::span<const std::string_view> names, const String& name) {
    const auto found = std::find(names.begin(), names.end(), name.ToUtf8());
    if (found == names.end()) throw ArgumentException("no enum member is named " + name);
    return static_cast<int>(found - names.begin());
}

void WriteId(OutputStream& os, const Ref<Object>& data) {
    WriteInt(os, data ? IApplication::GetInstance().GetCommonControl()->ToId(data) : NULL_ID);
}

Ref<Object> ReadId(InputStream& stream) {
    const int id = ReadInt(stream);
    if (id == NULL_ID) return nullptr;
    return IApplication::GetInstance().GetCommonControl()->FromId(id);
}

VersionObject WriteVersion(OutputStream& stream, int code) {
    stream.Write(VersionCodeMark);
    WriteInt(stream, code);
    return VersionObject();
}

VersionObject ReadVersion(InputStream& stream) {
    stream.PushVersion(ReadVersionBlock(stream));
    return VersionObject(&stream);
}

void AddFinalDeserialize(FinalDeserialize method) {
    finalDeserializer.push_back(std::move(method));
}

void ExecuteFinalDeserialize() {
    // A callback may add further ones, which moves the list.
    for (std::size_t i = 0; i < finalDeserializer.size(); ++i) {
        const FinalDeserialize method = finalDeserializer[i];
        method();
    }
    ClearFinalDeserialize();
}

void ClearFinalDeserialize() {
    finalDeserializer.clear();
}

void PushFinalDeserialize() {
    finalDeserializeStack.push_back(std::exchange(finalDeserializer, {}));
}

void PopFinalDeserialize() {
    if (finalDeserializeStack.empty()) return;
    ExecuteFinalDeserialize();
    finalDeserializer = std::move(finalDeserializeStack.back());
    finalDeserializeStack.pop_back();
}

}  // namespace brix::StreamUtil
