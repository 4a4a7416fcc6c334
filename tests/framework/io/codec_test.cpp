/*
 * Pins the codecs to exact bytes, to round trips and to their answers to bad input, which are null
 * in some cases and an exception in others. Encrypter keeps its keys in static state, so the steps
 * of its test depend on their order and must start with no key in effect.
 */
#include <gtest/gtest.h>

#include "framework/base/exceptions.h"
#include "framework/base/j_random.h"
#include "framework/io/base64.h"
#include "framework/io/bit_streams.h"
#include "framework/io/bit_util.h"
#include "framework/io/compressor.h"
#include "framework/io/crc64.h"
#include "framework/io/encrypter.h"
#include "framework/io/intent_util.h"
#include "framework/io/md5.h"
#include "support/bytes.h"

namespace brix::test {
namespace {

TEST(BitUtil, HalvesKeepTheirSigns) {
    // As a low half -1 is 0xFFFF, and its sign must not spill into the upper half.
    EXPECT_EQ(BitUtil::Join(std::int16_t{1}, std::int16_t{-1}), 0x0001FFFF);
    EXPECT_EQ(BitUtil::Split(BitUtil::Join(-2, -3)), (std::array{-2, -3}));
    EXPECT_EQ(BitUtil::On(std::int8_t{-16}, 0x0F), -1);
    EXPECT_FALSE(BitUtil::CheckAll(6, 5));
}

TEST(BitStreams, LowestBitComesFirst) {
    BitArrayOutputStream out;
    for (const int bit : {1, 0, 1}) out.Write(bit);
    EXPECT_EQ(ToHex(out.ToByteArray()), "05");
    // The first call ended the begun byte, so asking again adds an empty one.
    EXPECT_EQ(ToHex(out.ToByteArray()), "0500");

    // Reading starts at byte 1, where 0x06 gives 0, 1, 1 and then zeros. After two reads 6 bits
    // are left, so Skip reports 6 of the 100 and the next read gives -1.
    BitArrayInputStream in(FromHex("FF06"), 1);
    EXPECT_EQ(in.Read(), 0);
    EXPECT_EQ(in.Read(), 1);
    EXPECT_EQ(in.Skip(100), 6);
    EXPECT_EQ(in.Read(), -1);
}

TEST(ByteListOutputStream, CopiesAcrossItsBlocks) {
    Bytes data(600);
    // A pattern that repeats after 251 bytes, not 256, exposes a copy shifted by a power of two.
    for (int i = 0; i < data.Length(); ++i) data[i] = static_cast<std::uint8_t>(i % 251);
    ByteListOutputStream out;
    out.Write(data, 0, 3);
    out.Write(data, 3, 597);
    EXPECT_TRUE(out.ToByteArray().SameElements(data));
    EXPECT_TRUE(out.ToByteArray(250, 10).SameElements(data.Slice(250, 10)));
    out.Reset();
    EXPECT_EQ(out.ToByteArray().Length(), 0);
}

TEST(Compressor, WritesTheKnownForms) {
    EXPECT_EQ(ToHex(Compressor::Compress(BytesOf("AAA"))), Hex("00000017 061904"));
    // Of two equal weights the later value goes right.
    EXPECT_EQ(ToHex(Compressor::Compress(FromHex("0001"))), Hex("00000016 021820"));
    EXPECT_EQ(TextOf(Compressor::Expand(FromHex("00000017 061904"))), "AAA");
}

TEST(Compressor, RoundTripsAndSurvivesDamage) {
    JRandom random(1);
    Bytes data(2000);
    for (std::uint8_t& byte : data) byte = static_cast<std::uint8_t>(random.NextInt(random.NextInt(256) + 1));
    const Bytes packed = Compressor::Compress(data);
    EXPECT_TRUE(Compressor::Expand(packed).SameElements(data));

    // A lost tail gives null, but with only the first ten bytes left the call throws.
    EXPECT_TRUE(Compressor::Expand(packed.Slice(0, packed.Length() - 10)).IsNull());
    EXPECT_THROW(Compressor::Expand(packed.Slice(0, 10)), EOFException);
    EXPECT_TRUE(Compressor::Expand(FromHex("7FFFFFFF 8300")).IsNull()) << "the root is a leaf";
    EXPECT_THROW(Compressor::Expand(Bytes(1'000'000)), IOException) << "endless nesting";
}

TEST(Digests, MatchTheKnownValues) {
    EXPECT_EQ(CRC64::GetValue(Bytes(0)), 0);
    EXPECT_EQ(CRC64::GetValue(BytesOf("123456789")), 0xC6DD3518);
    EXPECT_EQ(MD5::GetValue(Bytes(0)), "d41d8cd98f00b204e9800998ecf8427e");
}

TEST(Base64, PadsAndRefusesBadText) {
    for (const auto& [hex, text] : {std::pair{"", ""}, {"66", "Zg=="}, {"666F", "Zm8="}, {"FBFFBF66", "+/+/Zg=="}}) {
        EXPECT_EQ(Base64::Encode(FromHex(hex)), text);
        EXPECT_EQ(ToHex(Base64::Decode(text)), hex);
    }
    // In turn: a length that is no multiple of 4, a character outside the alphabet, a single digit
    // with too few bits for a byte, and padding before the end.
    for (const char* bad : {"Zg=", "Z!==", "Z===", "Zg==Zg=="}) EXPECT_TRUE(Base64::Decode(bad).IsNull()) << bad;
}

TEST(Encrypter, SwitchesKeysAndBack) {
    const auto scrambledZeros = [] {
        const Bytes data(4);
        Encrypter::Encode(data);
        return ToHex(data);
    };
    EXPECT_EQ(scrambledZeros(), "00000000");
    Encrypter::PushEncryptionKey(FromHex("FF"));
    // Set while FF is pushed, this key takes effect after the pop. Encoding zeros shows the key
    // itself, repeated: 01 02 03 01.
    Encrypter::SetEncryptionKey(FromHex("010203"));
    Encrypter::PopEncryptionKey();
    EXPECT_EQ(scrambledZeros(), "01020301");

    Encrypter::BackupKey();
    Encrypter::SetEncryptionKey(FromHex("09"));
    Encrypter::PushEncryptionKey(FromHex("07"));
    Encrypter::PopEncryptionKey();
    EXPECT_EQ(scrambledZeros(), "09090909");
    Encrypter::RestoreKey();
    EXPECT_EQ(scrambledZeros(), "01020301");
}

TEST(IntentUtil, NoticesAChangedCharacter) {
    const String text = IntentUtil::PackSendData(BytesOf("one free token"));
    EXPECT_EQ(TextOf(IntentUtil::UnpackReceivedData(text)), "one free token");
    // The replacement is sure to differ and is itself a Base64 letter, so the text still looks
    // well formed.
    EXPECT_THROW(IntentUtil::UnpackReceivedData(text.Remove(20, 1).Insert(20, text[20] == u'A' ? "B" : "A")),
                 Exception);
    EXPECT_THROW(IntentUtil::UnpackReceivedData("not Base64!"), FormatException);
}

}  // namespace
}  // namespace brix::test
