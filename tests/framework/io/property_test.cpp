/*
 * Property trees of nested records, ints, longs, strings and byte blocks are written to bytes and
 * loaded again, and the tests compare the exact bytes, so they fix the stored format. Loading goes
 * into an existing object and keeps the lengths preset there. The masked variants must produce the
 * same bytes as the plain one, and damaged input must end in one of two exceptions.
 */
#include <gmock/gmock.h>

#include "framework/base/exceptions.h"
#include "framework/io/masked_property.h"
#include "framework/io/stream_util.h"
#include "support/bytes.h"

namespace brix::test {
namespace {

using testing::ElementsAre;

// The arguments after the ints are the longs, strings and byte blocks, left null.
Ref<Property> WithInts(const Array<int>& ints, const Array<Ref<Property>>& nested = nullptr) {
    return MakeRef<Property>(nested, ints, nullptr, nullptr, nullptr);
}

// The null block and the empty block must stay distinct through writing and loading.
Ref<Property> Sample() {
    return MakeRef<Property>(Array<Ref<Property>>{WithInts({5})}, Array<int>{1, -1}, Array<std::int64_t>{2},
                             Array<String>{"ab"}, Array<Bytes>{nullptr, Bytes(0)});
}

TEST(Property, LoadingMergesOverWhatIsPreset) {
    const Bytes stored = WithInts({1, 2, 3}, {WithInts({7}), WithInts({8})})->ToByteArray();

    const Ref<Property> longer = WithInts({9, 9, 9, 4, 5}, {WithInts({0, 6})});
    longer->Load(stored);
    // A preset array keeps its length: three stored ints replace the first three of five, and 4
    // and 5 stay. Nested records merge likewise, so 7 replaces 0, 6 stays and the second stored
    // record is dropped.
    EXPECT_THAT(ElementsOf(longer->ints), ElementsAre(1, 2, 3, 4, 5));
    ASSERT_EQ(longer->pros.Length(), 1);
    EXPECT_THAT(ElementsOf(longer->pros[0]->ints), ElementsAre(7, 6));
    EXPECT_EQ(longer->strs.Length(), 0);

    const Ref<Property> empty = WithInts(Array<int>(0));
    empty->Load(stored);
    // An empty preset array takes nothing in, while the null array of records takes the stored
    // length.
    EXPECT_EQ(empty->ints.Length(), 0);
    EXPECT_EQ(empty->pros.Length(), 2);
}

TEST(Property, WritesEverySectionInTypeOrder) {
    // First comes the number of sections, then for each its type, its element count and its
    // elements. Nested records, strings and blocks carry a byte length in front: the nested record
    // here has 0x30, which is 48 bytes. A null block has the length -1, an empty one 0.
    EXPECT_EQ(ToHex(Sample()->ToByteArray()), Hex("00000005"
                                                  "  00000000 00000001 00000030"
                                                  "    00000005 00000000 00000000 00000001 00000001 00000005"
                                                  "    00000002 00000000 00000003 00000000 00000004 00000000"
                                                  "  00000001 00000002 00000001 FFFFFFFF"
                                                  "  00000002 00000001 0000000000000002"
                                                  "  00000003 00000001 00000002 6162"
                                                  "  00000004 00000002 FFFFFFFF 00000000"));
    Property loaded;
    loaded.Load(Sample()->ToByteArray());
    EXPECT_TRUE(loaded.bins[0].IsNull());
    EXPECT_EQ(loaded.bins[1].Length(), 0);
    EXPECT_EQ(PropertyBase::GetTypeTag(PropertyBase::TYPE_BIN), "bin");
    EXPECT_TRUE(PropertyBase::GetTypeTag(PropertyBase::TYPE_END).IsNull());
}

TEST(Property, CopiesShareNothing) {
    const Ref<Property> original = Sample();
    original->bins[0] = BytesOf("x");
    const std::string before = ToHex(original->ToByteArray());

    const Ref<Property> copy = original->ToProperty();
    copy->ints[0] = copy->pros[0]->ints[0] = copy->bins[0][0] = 0;
    // Disposing empties the copy's blocks after they were altered; the original's bytes are
    // compared only after both.
    copy->DisposeBin();
    EXPECT_EQ(ToHex(original->ToByteArray()), before);
    EXPECT_EQ(copy->bins[0].Length(), 0);
}

TEST(Property, MaskedRecordsHaveTheSameBytes) {
    const Bytes plain = Sample()->ToByteArray();
    EXPECT_EQ(ToHex(XProperty::ValueOf(Sample())->ToByteArray()), ToHex(plain));

    SecureProperty secure;
    secure.Load(plain);
    EXPECT_EQ(secure.ints[1], -1);
    EXPECT_EQ(ToHex(secure.Get()->ToByteArray()), ToHex(plain));
    const SecureProperty copy(secure.pros, secure.ints, secure.lngs, secure.strs, secure.bins);
    EXPECT_EQ(ToHex(copy.ToByteArray()), ToHex(plain));
}

TEST(Property, DamagedRecordsAreRefused) {
    const Bytes whole = Sample()->ToByteArray();
    for (int length = 0; length < whole.Length(); ++length) {
        // Every shorter prefix must fail, even one that ends exactly between two sections, because
        // the first number promises five.
        EXPECT_THROW(Property().Load(whole.Slice(0, length)), EOFException) << length;
    }
    // The count is far beyond the data, so it cannot be believed before the bytes are there.
    EXPECT_THROW(Property().Load(FromHex("00000001 00000002 7FFFFFFF 00")), EOFException);
    // A length of -1 is allowed for a block, not for a string.
    EXPECT_THROW(Property().Load(FromHex("00000001 00000003 00000001 FFFFFFFF")), IllegalFileException);
    EXPECT_THROW(Property().Load(FromHex("00000001 00000009 00000001 00000000")), IllegalFileException);
    // An unknown section type is tolerated as long as it has no elements.
    EXPECT_NO_THROW(Property().Load(FromHex("00000001 00000009 00000000")));

    Ref<Property> deep = MakeRef<Property>();
    // The record is well formed, but 100 levels of nesting are too deep to be loaded.
    for (int depth = 0; depth < 100; ++depth) deep = WithInts(nullptr, {deep});
    EXPECT_THROW(Property().Load(deep->ToByteArray()), IllegalFileException);
}

TEST(Property, AnOlderBuildsRecordMayEndAfterASection) {
    Property record;
    // Five sections are promised and one follows. Load refuses such a record; this method keeps
    // what it has read.
    record.Load_iOS_OLD(FromHex("00000005 00000001 00000001 00000008"));
    EXPECT_THAT(ElementsOf(record.ints), ElementsAre(8));
}

}  // namespace
}  // namespace brix::test
