// The two directions of the store's save block. They have the same operations, so that one description of the block
// serves for writing and for reading. Counts are shorts; tables go element by element, rows first.
#pragma once

#include "framework/base/array.h"
#include "framework/base/table.h"
#include "framework/base/vector.h"
#include "framework/io/stream_util.h"

namespace brix::game {

// Calls `visit` for every number of a value, or of a table of any depth.
template <class Value>
void ForEachNumber(Value& value, const auto& visit) {
    if constexpr (requires { value.begin(); }) {
        for (auto& element : value) ForEachNumber(element, visit);
    } else {
        visit(value);
    }
}

class StoreWriter {
public:
    explicit StoreWriter(OutputStream& out) : out_(out) {}

    void Ints(const auto&... values) {
        (ForEachNumber(values, [this](int value) { StreamUtil::WriteInt(out_, value); }), ...);
    }
    void Shorts(const auto&... values) {
        (ForEachNumber(values, [this](int value) { StreamUtil::WriteShort(out_, value); }), ...);
    }
    void Bools(const auto& values) {
        ForEachNumber(values, [this](bool value) { StreamUtil::WriteBoolean(out_, value); });
    }
    void Text(const String& text) { StreamUtil::WriteString(out_, text); }
    void Block(const auto& object) { object.Serialize(out_); }

    // An array of ints, and the ints of a record, each after its length.
    void Counted(const auto& values) {
        Shorts(static_cast<int>(values.size()));
        Ints(values);
    }
    void Record(const auto&... fields) {
        Shorts(static_cast<int>(sizeof...(fields)));
        Ints(fields...);
    }

    void List(const auto& list, const auto& transfer) {
        Shorts(list.Size());
        for (const auto& element : list) transfer(element);
    }
    // Rows of a table, by id.
    void Rows(const auto& rows, const auto& /*table*/) {
        List(rows, [&](const auto& row) { Shorts(row->id_); });
    }
    template <class T>
    void Objects(const Vector<Ref<T>>& objects) {
        List(objects, [this](const Ref<T>& object) { Block(*object); });
    }

private:
    OutputStream& out_;
};

// Throws at a count, a length or a row that does not fit.
class StoreReader {
public:
    explicit StoreReader(InputStream& in) : in_(in) {}

    void Ints(auto&... values) {
        (ForEachNumber(values, [this](auto& value) { value = StreamUtil::ReadInt(in_); }), ...);
    }
    void Shorts(auto&... values) {
        (ForEachNumber(values, [this](int& value) { value = StreamUtil::ReadShort(in_); }), ...);
    }
    void Bools(auto& values) {
        ForEachNumber(values, [this](bool& value) { value = StreamUtil::ReadBoolean(in_); });
    }
    void Text(String& text) { text = StreamUtil::ReadString(in_); }
    void Block(auto& object) { object.Deserialize(in_); }

    // A shorter array, from an older version, leaves the rest as it is.
    void Counted(auto& values) {
        const int count = CheckIndex(ReadCount(), static_cast<int>(values.size()) + 1);
        for (int i = 0; i < count; ++i) Ints(values[i]);
    }
    void Record(auto&... fields) {
        constexpr int kLength = sizeof...(fields);
        if (const int length = ReadCount(); length != kLength) ThrowIndexOutOfRange(length, kLength);
        Ints(fields...);
    }

    template <class T>
    void List(Vector<T>& list, const auto& transfer) {
        list.Clear();
        for (int left = ReadCount(); left > 0; --left) {
            T element{};
            transfer(element);
            list.AddElement(std::move(element));
        }
    }
    template <class Row>
    void Rows(Vector<Ref<Row>>& rows, const Array<Ref<Row>>& table) {
        List(rows, [&](Ref<Row>& row) { row = table[StreamUtil::ReadShort(in_)]; });
    }
    template <class T>
    void Objects(Vector<Ref<T>>& objects) {
        List(objects, [this](Ref<T>& object) {
            object = MakeRef<T>();
            Block(*object);
        });
    }

private:
    int ReadCount() { return static_cast<int>(CheckSize(StreamUtil::ReadShort(in_))); }

    InputStream& in_;
};

}  // namespace brix::game
