// One record of a player in the server's game-data table: the columns to write, and those to read.
#pragma once

#include <cstdint>
#include <optional>

#include "framework/base/array.h"
#include "framework/base/vector.h"
#include "framework/io/secure/secure_byte_array.h"
#include "framework/io/secure/secure_number.h"
#include "framework/io/secure/secure_string.h"
#include "framework/io/serializable.h"

namespace brix {

// A value: copies are independent. Numbers are held as their decimal text.
class GameDataRecord final : public ISerializable {
public:
    struct Data {
        SecureString name_;
        SecureByteArray value_;
        // A value to write, rather than a column to read.
        bool toset_ = false;
        bool acquired_ = false;
    };

    GameDataRecord() = default;
    // With `insert` the record is new to the server. For `list` see AddList.
    GameDataRecord(int friendId, int number, bool insert) : GameDataRecord(friendId, number, nullptr, insert) {}
    GameDataRecord(int friendId, int number, const String& list, bool insert);
    // One of this player's own.
    GameDataRecord(int number, bool insert) : GameDataRecord(number, nullptr, insert) {}
    GameDataRecord(int number, const String& list, bool insert);

    // "a,b=1" asks for column a and writes column b.
    void AddList(const String& list);
    // A column to read.
    void Add(const String& name);
    // Values to write.
    void Add(const String& name, const Bytes& data);
    void Add(const String& name, const String& value);
    void Add(const String& name, std::int64_t value) { Add(name, Concat(value)); }
    // The server's answer for a column that was asked for.
    void Acquire(const String& name, const Bytes& data);

    // What the server answered comes before what was to be written. Text that is no number throws.
    bool Contains(const String& name) const { return TryGetData(name).has_value(); }
    std::optional<Bytes> TryGetData(const String& name) const;
    std::optional<String> TryGetString(const String& name) const;
    std::optional<int> TryGetInteger(const String& name) const;
    std::optional<std::int64_t> TryGetValue(const String& name) const;
    // Null, or the smallest number, for a column without a value.
    Bytes GetData(const String& name) const { return TryGetData(name).value_or(nullptr); }
    String GetString(const String& name) const { return TryGetString(name).value_or(nullptr); }
    int GetInteger(const String& name) const { return TryGetInteger(name).value_or(INT32_MIN); }
    std::int64_t GetValue(const String& name) const { return TryGetValue(name).value_or(INT64_MIN); }

    int GetUserId() const { return userId_; }
    int GetFriendId() const { return friendId_; }
    int GetNumber() const { return number_; }
    bool IsInsert() const { return isInsert_; }
    // After a request: whether the server had the record.
    bool Exist() const { return exist_; }
    void SetExist(bool exist) { exist_ = exist; }
    const Vector<Data>& GetEntries() const { return dataSet_; }
    Vector<String> GetNames() const;

    // With only the values to write, or only the columns to read. A column of another table ("t.c") is never written.
    GameDataRecord Copy(bool toset) const;
    String ToString() const;

    void Serialize(OutputStream& stream) const override;
    void Deserialize(InputStream& stream) override;

private:
    int IndexOf(const String& name, bool toset) const;

    SecureInt userId_ = -1;
    SecureInt friendId_ = -1;
    SecureInt number_ = 0;
    Vector<Data> dataSet_;
    bool exist_ = true;
    bool isInsert_ = true;
};

}  // namespace brix
