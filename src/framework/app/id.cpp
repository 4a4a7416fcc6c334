/*
 * Builds ids and writes and reads them, sharing one copy of equal keys and of equal texts read
 * back. Init derives Key from the number and the type.
 */
#include "framework/app/id.h"

#include <unordered_set>

#include "framework/io/stream_util.h"

namespace brix {

Id::Id(int id, const String& type, const String& name) : Name(name) {
    Init(id, type);
}

const Id& Id::Empty() {
    static const Id empty;
    return empty;
}

String Id::Regist(const String& s) {
    static std::unordered_set<String> cache;
    return s.IsNull() ? s : *cache.insert(s).first;
}

void Id::Init(int id, const String& type) {
    Value = id;
    Type = type.IsNull() ? "" : type;
    // Id 7 of type "game.Events" gets "game.Events.7"; without a type it gets "7".
    Key = id == EMPTY_VALUE ? "" : Regist(Concat(Type, Type.IsEmpty() ? "" : ".", id));
}

String Id::ToString() const {
    const int dot = Type.IsNull() ? -1 : Type.LastIndexOf(u'.');
    return Concat(dot < 0 ? "" : Type.Substring(dot + 1) + ".", Name, "(", Value, ")");
}

void Id::Serialize(OutputStream& stream) const {
    for (const String* text : {&Name, &Type, &Key}) StreamUtil::WriteString(stream, *text);
    StreamUtil::WriteInt(stream, Value);
}

void Id::Deserialize(InputStream& stream) {
    // The order must match Serialize. Key is taken from the stream and not derived again.
    for (String* text : {&Name, &Type, &Key}) *text = Regist(StreamUtil::ReadString(stream));
    Value = StreamUtil::ReadInt(stream);
}

}  // namespace brix
