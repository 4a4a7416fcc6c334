#include <gmock/gmock.h>

#include "framework/base/exceptions.h"
#include "framework/io/encode_util.h"
#include "framework/io/secure/secure_string.h"
#include "framework/io/secure/x_number.h"
#include "framework/io/stream_util_arrays.h"
#include "framework/io/version_code.h"
#include "support/bytes.h"

namespace brix::test {
namespace {

using namespace StreamUtil;
using testing::HasSubstr;
using testing::ThrowsMessage;

enum class Prize { Plush, Medal };

std::span<const std::string_view> EnumNames(Prize) {
    static constexpr std::string_view NAMES[] = {"Plush", "Medal"};
    return NAMES;
}

struct Ticket : ISerializable {
    void Serialize(OutputStream& stream) const override { WriteShort(stream, number); }
    void Deserialize(InputStream& stream) override { number = ReadShort(stream); }

    int number = 7;
};

template <class Write>
std::string Written(Write write) {
    ByteArrayOutputStream os;
    write(os);
    return ToHex(os.ToByteArray());
}

// Checks the stored form of a value and that it reads back.
template <class T>
void ExpectStored(const T& value, const std::string& hex) {
    EXPECT_EQ(Written([&](OutputStream& os) { WriteObject(os, value, TYPE<T>); }), Hex(hex));
    ByteArrayInputStream in(FromHex(hex));
    EXPECT_TRUE(ReadObject(in, TYPE<T>) == value) << hex;
    EXPECT_EQ(in.Available(), 0) << hex;
}

TEST(StreamUtil, ValuesAreBigEndian) {
    ExpectStored(true, "01");
    ExpectStored<std::int8_t>(-2, "FE");
    ExpectStored<std::uint16_t>(0xFFFE, "FFFE");
    ExpectStored(0x01020304, "01020304");
    ExpectStored<std::int64_t>(-2, "FFFFFFFFFFFFFFFE");
    ExpectStored(1.5f, "3FC00000");
    ExpectStored(1.5, "3FF8000000000000");
    ExpectStored(FixedFloat(2), "00000000000000C8");
    ExpectStored(String(), "FFFFFFFF");
    ExpectStored(String(""), "00000000");
    ExpectStored(String("aあ"), "00000004 61E38182");
    ExpectStored(Prize::Medal, "00000001");
    ExpectStored(SecureShort(-2), "FFFE");
    ExpectStored(XLong(3), "0000000000000003");
    ExpectStored(SecureString("ab"), "00000002 6162");
    ExpectStored(SecureString(nullptr), "FFFFFFFF");
    ExpectStored(Array<int>(), "00");

    ByteArrayInputStream in(FromHex("01000000 00002710 02"));
    EXPECT_EQ(ReadIntLE(in), 1);
    EXPECT_EQ(ReadFloat_iOS_OLD(in), 1.0f);
    EXPECT_FALSE(ReadBoolean(in));
}

TEST(StreamUtil, EmptyRecordsAreMarkedInEveryNumber) {
    ByteArrayOutputStream os;
    WritePoint(os, Point::Null);
    WriteSizeF(os, SizeF::Null);
    EXPECT_EQ(ToHex(os.ToByteArray()), Hex("075BCD15 075BCD15 075BCD15 4CEB79A3 4CEB79A3"));
    WritePoint(os, {INT_NULL, 0, INT_NULL});
    WriteCylinder(os, {1, 2, 3, 4, 5});

    ByteArrayInputStream in(os.ToByteArray());
    EXPECT_TRUE(ReadPoint(in).IsEmpty());
    EXPECT_TRUE(ReadSizeF(in).IsEmpty());
    EXPECT_EQ(ReadPoint(in), Point(INT_NULL, 0, INT_NULL));
    EXPECT_EQ(ReadCylinder(in), Cylinder(1, 2, 3, 4, 5));
}

TEST(StreamUtil, CutDataAndAbsurdLengthsThrow) {
    const auto reading = [](const char* hex, auto read) {
        return [=] {
            ByteArrayInputStream in(FromHex(hex));
            read(in);
        };
    };
    EXPECT_THAT(reading("0001", ReadInt), ThrowsMessage<EOFException>(HasSubstr("request[4] read[2]")));
    EXPECT_THAT(reading("7FFFFFFF 61", ReadString),
                ThrowsMessage<EOFException>(HasSubstr("request[2147483647] read[1]")));
    EXPECT_THROW(reading("FFFFFFFE", ReadString)(), Exception);
    EXPECT_THROW(reading("7FFFFFFF 00", [](InputStream& in) { ReadArray<Array<std::int64_t>>(in); })(), EOFException);
    EXPECT_THROW(reading("7FFFFFFF", [](InputStream& in) { ReadArray<Array<Array<int>>>(in); })(), EOFException);
}

TEST(StreamUtil, ArrayLengthsHaveTheGivenWidth) {
    const Array<Array<int>> rows = {Array<int>{1}, Array<int>(0), nullptr};
    EXPECT_EQ(Written([&](OutputStream& os) { WriteArray(os, rows, 1); }), Hex("03 01 00000001 00 FF"));

    ByteArrayOutputStream os;
    EXPECT_THAT([&] { WriteArray(os, Array<int>(127), 1); },
                ThrowsMessage<ArgumentException>(HasSubstr("out of range 127 >= 127")));
    EXPECT_THROW(WriteArray(os, Array<Point>(1)), ArgumentException);
    EXPECT_FALSE(WriteObject(os, Point(), TYPE<Point>));
    EXPECT_EQ(os.Size(), 0);
}

TEST(StreamUtil, OlderAndLongerRecordsKeepTheCallersShape) {
    ByteArrayInputStream in(FromHex("03 010203  02 01 09"));
    const Bytes two(2);
    EXPECT_EQ(ToHex(ReadArray(in, two, 1)), "0102");

    const auto rows = ReadArray<Array<Bytes>>(in, 1);
    EXPECT_EQ(ToHex(rows[0]), "09");
    EXPECT_TRUE(rows[1].IsNull());

    const Ref<Ticket> ticket = MakeRef<Ticket>();
    EXPECT_EQ(ReadObject(in, ticket), ticket);
    EXPECT_EQ(ReadArray(in, two, 1), two);
}

TEST(StreamUtil, ObjectsHaveAPresenceByteAndLoneEnumsAName) {
    const Array<Ref<Ticket>> tickets = {nullptr, MakeRef<Ticket>()};
    tickets[1]->number = 9;
    ByteArrayOutputStream os;
    WriteArray(os, tickets, 2);
    WriteEnum(os, Prize::Medal);
    EXPECT_EQ(ToHex(os.ToByteArray()), Hex("0002 00 01 0009 00000005 4D6564616C"));
    WriteString(os, "Candy");

    ByteArrayInputStream in(os.ToByteArray());
    const auto read = ReadArray<Array<Ref<Ticket>>>(in, 2);
    EXPECT_FALSE(read[0]);
    EXPECT_EQ(read[1]->number, 9);
    EXPECT_EQ(ReadEnum<Prize>(in), Prize::Medal);
    EXPECT_THROW(ReadEnum<Prize>(in), ArgumentException);
}

TEST(StreamUtil, OnlyAPlausibleVersionBlockIsConsumed) {
    const struct {
        const char* hex;
        int version;
        int left;
    } cases[] = {
        {"564552 000003E8", 1000, 0}, {"564552 000003E9", 0, 7}, {"564552 000001", 0, 6}, {"564553 00000001", 0, 7}};
    for (const auto& c : cases) {
        ByteArrayInputStream in(FromHex(c.hex));
        in.PushVersion(5);
        {
            const VersionObject scope = ReadVersion(in);
            EXPECT_EQ(in.Version(), c.version) << c.hex;
            EXPECT_EQ(in.Available(), c.left) << c.hex;
        }
        EXPECT_EQ(in.Version(), 5);
    }
}

TEST(StreamUtil, ANestedLoadFinishesBeforeTheOuterOne) {
    std::string order;
    AddFinalDeserialize([&] { order += "outer "; });
    PopFinalDeserialize();
    PushFinalDeserialize();
    AddFinalDeserialize([&] {
        AddFinalDeserialize([&] { order += "late "; });
        order += "inner ";
    });
    PopFinalDeserialize();
    ExecuteFinalDeserialize();
    ExecuteFinalDeserialize();
    EXPECT_EQ(order, "inner late outer ");
}

TEST(EncodeUtil, ReversesInPlaceOnlyAWholeArray) {
    const Bytes whole = EncodeUtil::IntToByteAry(0x01020304, 1);
    EXPECT_EQ(ToHex(whole), "01020304");
    EXPECT_EQ(EncodeUtil::ByteAryToShort(whole, 1), 0x0102);
    EXPECT_EQ(ToHex(whole), "01020304");
    EXPECT_EQ(EncodeUtil::ByteAryToInt(whole, 1), 0x01020304);
    EXPECT_EQ(ToHex(whole), "04030201");
}

TEST(VersionCode, FollowsTheInnermostOpenBlob) {
    VersionCode code(3);
    EXPECT_EQ(ToHex(code.OpenWrite()->ToByteArray()), "00000003");
    {
        const auto outer = code.OpenRead(FromHex("00000002"));
        const auto inner = code.OpenRead(FromHex("00000001"));
        EXPECT_EQ(code.Version(), 1);
        inner->Dispose();
        EXPECT_THAT([&] { code.OpenRead(FromHex("00000004")); },
                    ThrowsMessage<Exception>(HasSubstr("[4] > アプリバージョン[3]")));
        EXPECT_EQ(code.Version(), 2);
    }
    EXPECT_EQ(code.Version(), 3);
}

}  // namespace
}  // namespace brix::test
