#include "framework/services/game_data_record.h"

#include "framework/base/j_integer.h"
#include "framework/base/j_string.h"
#include "framework/base/string_ex.h"
#include "framework/base/string_util.h"
#include "framework/io/stream_util.h"
#include "framework/services/velto_base.h"

namespace brix {

GameDataRecord::GameDataRecord(int friendId, int number, const String& list, bool insert)
    : friendId_(friendId), number_(number), isInsert_(insert) {
    AddList(list);
}

GameDataRecord::GameDataRecord(int number, const String& list, bool insert)
    : GameDataRecord(VeltoBase::GetInstance().GetFriendIdInt(), number, list, insert) {}

int GameDataRecord::IndexOf(const String& name, bool toset) const {
    for (int i = 0; i < dataSet_.Size(); ++i) {
        if (dataSet_[i].toset_ == toset && String(dataSet_[i].name_) == name) return i;
    }
    return -1;
}

void GameDataRecord::AddList(const String& list) {
    for (const String& piece : StringUtil::Split(list, ",")) {
        const int equals = piece.IndexOf(u'=');
        equals < 0 ? Add(piece) : Add(piece.Substring(0, equals).Trim(), piece.Substring(equals + 1));
    }
}

void GameDataRecord::Add(const String& name) {
    if (IndexOf(name, false) < 0) dataSet_.Add({name, nullptr});
}

void GameDataRecord::Add(const String& name, const Bytes& data) {
    if (const int known = IndexOf(name, true); known >= 0) {
        dataSet_[known].value_ = SecureByteArray::ValueOf(data);
    } else {
        dataSet_.Add({name, SecureByteArray::ValueOf(data), true});
    }
}

void GameDataRecord::Add(const String& name, const String& value) {
    Add(name, value.IsNull() ? Bytes() : StringEx::GetBytes(value));
}

void GameDataRecord::Acquire(const String& name, const Bytes& data) {
    if (const int asked = IndexOf(name, false); asked >= 0)
        dataSet_[asked] = {name, SecureByteArray::ValueOf(data), false, true};
}

std::optional<Bytes> GameDataRecord::TryGetData(const String& name) const {
    const int asked = IndexOf(name, false);
    const int found = asked >= 0 && dataSet_[asked].acquired_ ? asked : IndexOf(name, true);
    return found < 0 ? std::nullopt : std::optional(dataSet_[found].value_.Get());
}

std::optional<String> GameDataRecord::TryGetString(const String& name) const {
    const Bytes data = GetData(name);
    return data ? std::optional(JString::New(data)) : std::nullopt;
}

std::optional<int> GameDataRecord::TryGetInteger(const String& name) const {
    const std::optional<String> text = TryGetString(name);
    return text ? std::optional(JInteger::ParseInt(*text)) : std::nullopt;
}

std::optional<std::int64_t> GameDataRecord::TryGetValue(const String& name) const {
    const std::optional<String> text = TryGetString(name);
    return text ? std::optional(JLong::ParseLong(*text)) : std::nullopt;
}

Vector<String> GameDataRecord::GetNames() const {
    Vector<String> names;
    for (const Data& entry : dataSet_) {
        if (!names.Contains(entry.name_)) names.Add(entry.name_);
    }
    return names;
}

GameDataRecord GameDataRecord::Copy(bool toset) const {
    GameDataRecord copy = *this;
    copy.dataSet_.RemoveIf(
        [toset](const Data& entry) { return entry.toset_ != toset || (toset && String(entry.name_).Contains(u'.')); });
    return copy;
}

String GameDataRecord::ToString() const {
    String text = Concat("userId [", GetUserId(), "] friendId [", GetFriendId(), "] number [", GetNumber(), "]");
    for (const Data& entry : dataSet_) {
        const Bytes value = entry.value_.Get();
        text +=
            Concat(entry.toset_ ? "\nset:" : "\nget:", String(entry.name_), ':', value ? JString::New(value) : "null");
    }
    return text;
}

void GameDataRecord::Serialize(OutputStream& stream) const {
    StreamUtil::WriteInt(stream, userId_);
    StreamUtil::WriteInt(stream, friendId_);
    StreamUtil::WriteInt(stream, number_);
    StreamUtil::WriteBoolean(stream, exist_);
    StreamUtil::WriteInt(stream, dataSet_.Size());
    for (const Data& entry : dataSet_) {
        StreamUtil::WriteString(stream, entry.name_);
        StreamUtil::Write(stream, entry.value_.Get(), true);
        StreamUtil::WriteBoolean(stream, entry.toset_);
        StreamUtil::WriteBoolean(stream, entry.acquired_);
    }
}

void GameDataRecord::Deserialize(InputStream& stream) {
    userId_ = StreamUtil::ReadInt(stream);
    friendId_ = StreamUtil::ReadInt(stream);
    number_ = StreamUtil::ReadInt(stream);
    exist_ = StreamUtil::ReadBoolean(stream);
    dataSet_.Clear();
    for (int left = StreamUtil::ReadInt(stream); left > 0; --left) {
        Data entry;
        entry.name_ = StreamUtil::ReadString(stream);
        entry.value_ = SecureByteArray::ValueOf(StreamUtil::Read(stream, true));
        entry.toset_ = StreamUtil::ReadBoolean(stream);
        entry.acquired_ = StreamUtil::ReadBoolean(stream);
        dataSet_.Add(entry);
    }
}

}  // namespace brix
