/*
 * Turns a record into one byte format and back, and copies or converts it between the plain and
 * the masked forms. Reading goes from Load through ReadSections, which takes the number of
 * sections and then a type and a size for each, to ReadSection, which merges the items that
 * follow. A nested record is a block of its own, read by the same two methods one level deeper.
 * ToByteArray writes the same layout, with Size and Write supplying each section. SetData,
 * CopyFrom and Get rest on Map and Copy, which work item by item.
 */
#include "framework/io/property.h"

#include <type_traits>
#include <vector>

#include "framework/base/exceptions.h"
#include "framework/base/string_ex.h"
#include "framework/base/string_util.h"
#include "framework/io/masked_property.h"
#include "framework/io/stream_util.h"

namespace brix {
namespace {

// Far beyond any real record; it keeps a crafted one from exhausting the stack.
constexpr int MAX_NESTING = 64;

// Null stays null instead of becoming an empty array. The difference matters later: Merge gives a
// null section the stored length, but drops every stored item for an empty one.
template <class To, class From, class Convert>
Array<To> Map(const Array<From>& source, Convert convert) {
    if (source.IsNull()) return nullptr;
    Array<To> result(source.Length());
    for (int i = 0; i < source.Length(); ++i) result[i] = convert(source[i]);
    return result;
}

template <class To, class From>
Array<To> Copy(const Array<From>& source) {
    return Map<To>(source, [](const From& value) -> To { return value; });
}

// A section that exists keeps its length. A new one grows with the items that really arrive, whatever `size` claims.
template <class T, class ReadItem>
void Merge(Array<T>& section, int size, ReadItem readItem) {
    // A null section is assigned only after the whole loop, so it stays null if an item throws. An
    // existing section is overwritten as the items arrive and keeps those already read.
    if (section.IsNull()) {
        std::vector<T> items;
        // No reserve: `size` comes from the file, and a damaged one must not make it allocate that much.
        // NOLINTNEXTLINE(performance-inefficient-vector-operation)
        for (int i = 0; i < size; ++i) items.push_back(readItem(i));
        section = Array<T>::From(items);
        return;
    }
    for (int i = 0; i < size; ++i) {
        // The item is read before its index is tested, because reading moves the stream on to the
        // next section. With 5 items here and 3 stored, items 3 and 4 keep their values; with 7
        // stored, the last two are read and dropped.
        const T item = readItem(i);
        if (i < section.Length()) section[i] = item;
    }
}

// For strings and nested records. Byte blocks are read without it, since they may be null.
Bytes ReadRequiredBlock(InputStream& stream) {
    Bytes block = StreamUtil::Read(stream, true);
    if (block.IsNull()) throw IllegalFileException("a property record holds a null string or record");
    return block;
}

}  // namespace

String PropertyBase::GetTypeTag(int type) {
    // The order follows the TYPE_ constants, which index this table.
    static constexpr const char* TAGS[TYPE_END] = {"pro", "int", "lng", "str", "bin"};
    return type >= 0 && type < TYPE_END ? TAGS[type] : String();
}

void PropertyBase::DisposeBin() {
    // Each slot gets a zero-length block, not null, so Size and the written layout still count the
    // same number of blocks.
    if (bins) bins.Fill(Bytes(0));
}

template <class Self, class Int, class Long, class Text>
BasicProperty<Self, Int, Long, Text>::BasicProperty(const Array<Ref<Self>>& nested, const Array<int>& intValues,
                                                    const Array<std::int64_t>& longValues, const Array<String>& texts,
                                                    const Array<Bytes>& blocks) {
    SetData(intValues);
    SetData(longValues);
    SetData(texts);
    SetData(blocks);
    SetData(nested);
}

// Null leaves every section null, so a following Load takes all its lengths from the stored
// record.
template <class Self, class Int, class Long, class Text>
BasicProperty<Self, Int, Long, Text>::BasicProperty(const Ref<Self>& property) {
    if (property) CopyFrom(*property);
}

template <class Self, class Int, class Long, class Text>
BasicProperty<Self, Int, Long, Text>::BasicProperty(const BasicProperty& property) : PropertyBase() {
    CopyFrom(property);
}

template <class Self, class Int, class Long, class Text>
void BasicProperty<Self, Int, Long, Text>::CopyFrom(const BasicProperty& property) {
    // These three already hold this form's own item types, so cloning the arrays is enough.
    // Cloning the other two would still share the blocks and nested records, hence SetData, which
    // copies each item.
    ints = property.ints.Clone();
    lngs = property.lngs.Clone();
    strs = property.strs.Clone();
    SetData(property.bins);
    SetData(property.pros);
}

template <class Self, class Int, class Long, class Text>
void BasicProperty<Self, Int, Long, Text>::SetData(const Array<Ref<Self>>& nested) {
    // Copies the whole tree, as the constructor called here comes back to this method for the next
    // level. Turning null into an empty record matters to Write, which dereferences each nested
    // record without a test.
    pros = Map<Ref<Self>>(nested, [](const Ref<Self>& record) { return MakeRef<Self>(record); });
}

template <class Self, class Int, class Long, class Text>
void BasicProperty<Self, Int, Long, Text>::SetData(const Array<int>& values) {
    ints = Copy<Int>(values);
}

template <class Self, class Int, class Long, class Text>
void BasicProperty<Self, Int, Long, Text>::SetData(const Array<std::int64_t>& values) {
    lngs = Copy<Long>(values);
}

template <class Self, class Int, class Long, class Text>
void BasicProperty<Self, Int, Long, Text>::SetData(const Array<String>& values) {
    strs = Copy<Text>(values);
}

template <class Self, class Int, class Long, class Text>
void BasicProperty<Self, Int, Long, Text>::SetData(const Array<Bytes>& blocks) {
    bins = Map<Bytes>(blocks, [](const Bytes& block) { return block.Clone(); });
}

template <class Self, class Int, class Long, class Text>
void BasicProperty<Self, Int, Long, Text>::Load(const Bytes& data) {
    ByteArrayInputStream stream(data);
    Load(stream);
}

template <class Self, class Int, class Long, class Text>
void BasicProperty<Self, Int, Long, Text>::Load(InputStream& stream) {
    ReadSections(stream, false, 0);
}

template <class Self, class Int, class Long, class Text>
void BasicProperty<Self, Int, Long, Text>::Load_iOS_OLD(const Bytes& data) {
    ByteArrayInputStream stream(data);
    Load_iOS_OLD(stream);
}

template <class Self, class Int, class Long, class Text>
void BasicProperty<Self, Int, Long, Text>::Load_iOS_OLD(InputStream& stream) {
    ReadSections(stream, true, 0);
}

template <class Self, class Int, class Long, class Text>
void BasicProperty<Self, Int, Long, Text>::ReadSections(InputStream& stream, bool mayEndEarly, int depth) {
    // The outermost record has depth 0, so depth 64 is still read and 65 throws.
    if (depth > MAX_NESTING) throw IllegalFileException("a property record is nested too deeply");
    const int sections = CheckSize(StreamUtil::ReadInt(stream));
    for (int i = 0; i < sections; ++i) {
        // Tested only between sections; a record that stops inside one gets no such leave. Nested
        // records are read with the flag off.
        if (mayEndEarly && stream.Available() < 1) return;
        const int type = StreamUtil::ReadInt(stream);
        const int size = StreamUtil::ReadInt(stream);
        ReadSection(stream, type, size, depth);
    }
}

template <class Self, class Int, class Long, class Text>
void BasicProperty<Self, Int, Long, Text>::ReadSection(InputStream& stream, int type, int size, int depth) {
    const auto readNested = [&](int i) {
        // Starts from a copy of the record already at this index, so its defaults survive the
        // merge too. Beyond the present length, or with a null section, it starts empty.
        Ref<Self> record = MakeRef<Self>(i < Size(TYPE_PRO) ? pros[i] : Ref<Self>());
        // The block is taken whole from the outer stream first. Whatever the nested record leaves
        // unread, the outer stream stands at the next item.
        ByteArrayInputStream block(ReadRequiredBlock(stream));
        record->ReadSections(block, false, depth + 1);
        return record;
    };
    CheckSize(size);
    switch (type) {
        case TYPE_PRO: return Merge(pros, size, readNested);
        case TYPE_INT: return Merge(ints, size, [&](int) { return StreamUtil::ReadInt(stream); });
        case TYPE_LNG: return Merge(lngs, size, [&](int) { return StreamUtil::ReadLong(stream); });
        case TYPE_STR: return Merge(strs, size, [&](int) { return StringUtil::GetString(ReadRequiredBlock(stream)); });
        case TYPE_BIN: return Merge(bins, size, [&](int) { return StreamUtil::Read(stream, true); });
        default:
            // Items of an unknown size cannot be skipped.
            if (size > 0) throw IllegalFileException(Concat("a property record has a section of unknown type ", type));
    }
}

template <class Self, class Int, class Long, class Text>
Bytes BasicProperty<Self, Int, Long, Text>::ToByteArray() const {
    ByteArrayOutputStream os;
    ToByteArray(os);
    return os.ToByteArray();
}

template <class Self, class Int, class Long, class Text>
void BasicProperty<Self, Int, Long, Text>::ToByteArray(OutputStream& os) const {
    // All sections are written, null ones with size 0, so null and empty look alike in the bytes.
    // A record with only the ints 7 and 9 gives 5, then 0 0, 1 2 7 9, 2 0, 3 0, 4 0.
    StreamUtil::WriteInt(os, GetTypeNum());
    for (int type = 0; type < GetTypeNum(); ++type) {
        StreamUtil::WriteInt(os, type);
        StreamUtil::WriteInt(os, Size(type));
        Write(os, type);
    }
}

template <class Self, class Int, class Long, class Text>
void BasicProperty<Self, Int, Long, Text>::Write(OutputStream& os, int type) const {
    for (int i = 0; i < Size(type); ++i) {
        switch (type) {
            case TYPE_PRO: StreamUtil::Write(os, pros[i]->ToByteArray(), true); break;
            case TYPE_INT: StreamUtil::WriteInt(os, ints[i]); break;
            case TYPE_LNG: StreamUtil::WriteLong(os, lngs[i]); break;
            case TYPE_STR: StreamUtil::Write(os, StringEx::GetBytes(strs[i]), true); break;
            // Reached for TYPE_BIN alone: Size answers 0 for an unknown type, so the loop does not
            // run.
            default: StreamUtil::Write(os, bins[i], true);
        }
    }
}

template <class Self, class Int, class Long, class Text>
int BasicProperty<Self, Int, Long, Text>::Size(int type) const {
    // Null counts as 0, which lets callers loop up to Size without testing the section.
    const auto length = [](const auto& section) { return section.IsNull() ? 0 : section.Length(); };
    switch (type) {
        case TYPE_PRO: return length(pros);
        case TYPE_INT: return length(ints);
        case TYPE_LNG: return length(lngs);
        case TYPE_STR: return length(strs);
        case TYPE_BIN: return length(bins);
        default: return 0;
    }
}

template <class Self, class Int, class Long, class Text>
Ref<Property> BasicProperty<Self, Int, Long, Text>::Get() const {
    Ref<Property> plain = MakeRef<Property>();
    // Unlike SetData, this keeps a null nested record null.
    plain->pros = Map<Ref<Property>>(pros, [](const Ref<Self>& record) { return record ? record->Get() : nullptr; });
    plain->ints = Copy<int>(ints);
    plain->lngs = Copy<std::int64_t>(lngs);
    plain->strs = Copy<String>(strs);
    // Clones the list but not the blocks: replacing a block in one record leaves the other alone,
    // while changing bytes inside a block shows in both.
    plain->bins = bins.Clone();
    return plain;
}

template <class Self, class Int, class Long, class Text>
Ref<Property> BasicProperty<Self, Int, Long, Text>::ToProperty() const {
    // A plain record is copied deeply, blocks included, whereas the masked forms go through Get
    // and share theirs. The cast is valid only when Self is Property, so the branch must be
    // discarded at compile time for the others.
    if constexpr (std::is_same_v<Self, Property>) {
        return MakeRef<Property>(static_cast<const Property&>(*this));
    } else {
        return Get();
    }
}

// The member templates are defined in this source file, so a further form of record needs its own
// line here to link.
template class BasicProperty<Property, int, std::int64_t, String>;
template class BasicProperty<SecureProperty, SecureInt, SecureLong, SecureString>;
template class BasicProperty<XProperty, XInt, XLong, XString>;

}  // namespace brix
