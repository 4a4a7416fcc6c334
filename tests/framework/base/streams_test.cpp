/*
 * Tests that numbers and text written to a byte stream come back unchanged, that cut input throws,
 * and that a standard stream can be laid over these streams in both directions.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "framework/base/data_streams.h"
#include "framework/base/exceptions.h"
#include "framework/base/system_streams.h"

namespace brix {
namespace {

using testing::ElementsAre;

TEST(DataStreams, AreBigEndian) {
    ByteArrayOutputStream bytes;
    DataOutputStream out(bytes);
    out.WriteShort(-2);
    out.WriteFloat(1);
    out.WriteUTF("あ");
    // 22,000 characters of three bytes are 66,000, more than the two-byte length can hold. The
    // refused text must leave no byte behind, as the next check proves.
    EXPECT_THROW(out.WriteUTF(String(u'あ', 22'000)), IOException);
    EXPECT_THAT(bytes.ToByteArray(), ElementsAre(0xFF, 0xFE, 0x3F, 0x80, 0, 0, 0, 3, 0xE3, 0x81, 0x82));

    ByteArrayInputStream source(bytes.ToByteArray());
    DataInputStream in(source);
    EXPECT_EQ(in.ReadShort(), -2);
    in.Mark();
    // The float 1 is stored as 3F 80 00 00; read from the low end, that is 0x803F.
    EXPECT_EQ(in.ReadIntLE(), 0x803F);
    in.Reset();
    EXPECT_EQ(in.ReadFloat(), 1);
    EXPECT_EQ(in.ReadUTF(), "あ");
    EXPECT_EQ(in.Read(), -1);
}

TEST(DataStreams, NeverReadCutDataAsGood) {
    const std::function<void(DataInputStream&)> reads[] = {&DataInputStream::ReadInt, &DataInputStream::ReadFloat,
                                                           &DataInputStream::ReadDouble, &DataInputStream::ReadUTF,
                                                           [](DataInputStream& in) { in.ReadFully(Bytes(4)); }};
    for (const auto& read : reads) {
        // Three bytes are too few for the numbers, and as text they announce two bytes but hold
        // one.
        ByteArrayInputStream source(Bytes{0, 2, 'a'});
        DataInputStream in(source);
        EXPECT_THROW(read(in), EOFException);
    }
}

TEST(SystemStreams, CarryBytesBothWays) {
    ByteArrayOutputStream bytes;
    WrappedSystemStream sink(bytes);
    // Nothing flushes the sink before its bytes are read, so they must have been passed on
    // already.
    std::ostream(&sink) << "12 34";

    ByteArrayInputStream source(bytes.ToByteArray());
    WrappedSystemStream buffer(source);
    const Ref<InputStream> in = WrapForReading(buffer);
    EXPECT_EQ(in->Skip(3), 3);
    in->Mark();
    EXPECT_EQ(in->Skip(5), 2);
    in->Reset();
    EXPECT_EQ(in->Read(), '3');
}

}  // namespace
}  // namespace brix
