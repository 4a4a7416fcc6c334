// A property record: a tree of typed sections (nested records, ints, longs, strings, byte blocks), the container of
// the saves. Property holds plain values; masked_property.h has the forms that mask them. All write the same bytes.
#pragma once

#include <cstdint>

#include "framework/base/array.h"
#include "framework/base/object.h"
#include "framework/base/ref.h"
#include "framework/base/string.h"

namespace brix {

class InputStream;
class OutputStream;
class Property;

class PropertyBase : public Object {
public:
    static constexpr int TYPE_PRO = 0;
    static constexpr int TYPE_INT = 1;
    static constexpr int TYPE_LNG = 2;
    static constexpr int TYPE_STR = 3;
    static constexpr int TYPE_BIN = 4;
    static constexpr int TYPE_END = 5;

    // The only section whose items may be null.
    Array<Bytes> bins;

    virtual Bytes ToByteArray() const = 0;
    virtual Ref<Property> ToProperty() const = 0;

    static int GetTypeNum() { return TYPE_END; }
    static String GetTypeTag(int type);

    // Releases the blocks but keeps their number.
    void DisposeBin();
};

// The sections of a record whose values are held as Int, Long and Text.
template <class Self, class Int, class Long, class Text>
class BasicProperty : public PropertyBase {
public:
    Array<Ref<Self>> pros;
    Array<Int> ints;
    Array<Long> lngs;
    Array<Text> strs;

    BasicProperty() = default;
    // Copies the sections; any of them may be null.
    BasicProperty(const Array<Ref<Self>>& nested, const Array<int>& intValues, const Array<std::int64_t>& longValues,
                  const Array<String>& texts, const Array<Bytes>& blocks);
    // A deep copy; null gives an empty record.
    explicit BasicProperty(const Ref<Self>& property);
    BasicProperty(const BasicProperty& property);
    BasicProperty& operator=(const BasicProperty&) = delete;

    // Each replaces one section by a copy. A null nested record becomes an empty one.
    void SetData(const Array<Ref<Self>>& nested);
    void SetData(const Array<int>& values);
    void SetData(const Array<std::int64_t>& values);
    void SetData(const Array<String>& values);
    void SetData(const Array<Bytes>& blocks);

    // Merges the stored record into this one: a section that exists keeps its length, so that defaults survive the
    // loading of an older, shorter record. A null section takes the stored length.
    void Load(const Bytes& data);
    void Load(InputStream& stream);
    // As Load, for the records of an older build, which may end after any whole section.
    void Load_iOS_OLD(const Bytes& data);
    void Load_iOS_OLD(InputStream& stream);
    // Reads the items of one section.
    void Read(InputStream& stream, int type, int size) { ReadSection(stream, type, size, 0); }
    void Read_iOS_OLD(InputStream& stream, int type, int size) { Read(stream, type, size); }

    Bytes ToByteArray() const override;
    void ToByteArray(OutputStream& os) const;
    // Writes the items of one section.
    void Write(OutputStream& os, int type) const;
    int Size(int type) const;

    // The plain values. The blocks are shared with this record.
    Ref<Property> Get() const;
    Ref<Property> ToProperty() const override;

private:
    void CopyFrom(const BasicProperty& property);
    void ReadSections(InputStream& stream, bool mayEndEarly, int depth);
    void ReadSection(InputStream& stream, int type, int size, int depth);
};

class Property final : public BasicProperty<Property, int, std::int64_t, String> {
public:
    using BasicProperty::BasicProperty;
};

extern template class BasicProperty<Property, int, std::int64_t, String>;

}  // namespace brix
