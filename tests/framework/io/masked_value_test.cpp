/*
 * The tests pin down how masked numbers, strings and byte arrays behave next to their plain
 * counterparts. They build a masked value from a plain one, work on it and compare what it gives
 * back, with compile-time checks for the conversions that must not exist. The Secure and X
 * families differ in places, above all in equality, so a rule shown for one does not hold for the
 * other. The last test reads a block while another thread keeps storing it.
 */
#include <gmock/gmock.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <thread>
#include <type_traits>

#include "framework/base/exceptions.h"
#include "framework/base/j_system.h"
#include "framework/io/secure/secure_byte_array.h"
#include "framework/io/secure/secure_string.h"
#include "framework/io/secure/x_string.h"
#include "support/bytes.h"

namespace brix::test {
namespace {

using testing::ElementsAre;

TEST(MaskedNumber, ThePlainBitsAreNotInMemory) {
    const std::int64_t secret = 0x1122334455667788;
    const SecureLong masked = secret;
    EXPECT_EQ(masked, secret);
    // The object's own bytes are searched for the eight plain ones, so keeping an unmasked copy
    // beside the masked value would fail here.
    EXPECT_EQ(memmem(&masked, sizeof masked, &secret, sizeof secret), nullptr);
}

TEST(MaskedNumber, WrapsAndConvertsLikeItsPlainType) {
    SecureInt largest = INT_MAX;
    EXPECT_EQ(largest++, INT_MAX);
    // The increment above wrapped the value round to the smallest int.
    EXPECT_EQ(SecureLong(largest), INT_MIN);
    EXPECT_EQ(SecureChar(u'\uFFFF').ToString(), "65535");
    EXPECT_EQ(XByte(0x1FF), -1);
    EXPECT_EQ(XInt(XDouble(-2.9)), -2);
    EXPECT_EQ(XInt(XFloat(NAN)), 0);
    // The fraction goes first and the low 16 bits are kept: 65537.5 becomes 65537, which is 65536
    // + 1. In the same way 0x1FF keeps its low byte FF, which is -1.
    EXPECT_EQ(XShort(XFloat(65537.5f)), 1);
    EXPECT_EQ(XDouble(XFloat(-1.5f)), -1.5);
    EXPECT_EQ(XShort(-2).ToString("X"), "FFFE");
    EXPECT_EQ(XInt(-123456).ToString("N0"), "-123,456");
}

TEST(MaskedNumber, EqualsNeverCrossesTypes) {
    EXPECT_TRUE(SecureInt(7).Equals(SecureInt(7)));
    // A Secure value does not equal the plain number, while an X value does.
    EXPECT_FALSE(SecureInt(7).Equals(7));
    EXPECT_TRUE(XInt(5).Equals(5));
    EXPECT_FALSE(XInt(5).Equals(XShort(5)));
    // NaN equals itself here, unlike with the == operator, and sorts below 0.
    EXPECT_TRUE(XFloat(NAN).Equals(NAN));
    EXPECT_LT(XFloat(NAN).CompareTo(0), 0);
}

// Implicit conversions only widen, and not from every type: a long does not become a double, nor a
// SecureChar an int. A double cannot make an XFloat even when asked explicitly.
static_assert(!std::is_convertible_v<float, XInt> && !std::is_convertible_v<double, SecureLong>);
static_assert(!std::is_convertible_v<XByte, XInt> && !std::is_convertible_v<XLong, XDouble>);
static_assert(std::is_convertible_v<XShort, XInt> && std::is_convertible_v<XFloat, XDouble>);
static_assert(!std::is_constructible_v<XFloat, double> && std::is_convertible_v<float, XDouble>);
static_assert(std::is_convertible_v<SecureByte, SecureInt> && !std::is_convertible_v<SecureChar, SecureInt>);

TEST(MaskedNumber, AnXValueComparesOnlyWithItsOwnTypeAndAboveNull) {
    EXPECT_EQ(XInt(5).CompareTo(XInt(5)), 0);
    // A plain short is widened to the value's type first, but an XShort is refused, although it
    // converts to XInt elsewhere.
    EXPECT_LT(XInt(5).CompareTo(short{6}), 0);
    EXPECT_GT(XDouble(2.5).CompareTo(2), 0);
    EXPECT_THROW(XInt(5).CompareTo(XShort(5)), ArgumentException);
    EXPECT_THROW(XInt(5).CompareTo(std::int64_t{5}), ArgumentException);
    EXPECT_THROW(XInt(5).CompareTo(5.0f), ArgumentException);
    // An XString compares with a plain String and refuses even another XString.
    EXPECT_THROW(XString("abc").CompareTo(XString("abc")), ArgumentException);
    EXPECT_EQ(XString("abc").CompareTo(String("abc")), 0);
    EXPECT_EQ(XInt(5).CompareTo(nullptr), 1);
    EXPECT_EQ(XString("abc").CompareTo(nullptr), 1);
}

TEST(MaskedNumber, ArraysKeepTheirShape) {
    const Array<Array<XInt>> masked = XInt::ToArray(Array<Array<int>>{Array<int>{1, 2}, nullptr});
    EXPECT_TRUE(masked[1].IsNull());
    // Copying from a plain array into a masked one masks each element on the way.
    JSystem::Arraycopy(Array<int>{9}, 0, masked[0], 1, 1);
    EXPECT_THAT(ElementsOf(XInt::ToArray(masked)[0]), ElementsAre(1, 9));

    const auto rows = SecureInt::Array(2, 3);
    rows[0][2] = 4;
    EXPECT_EQ(rows[1][2], 0);
}

TEST(SecureString, BehavesAsItsText) {
    const SecureString hello = "hello";
    // The second argument is the end index, not a length: characters 1 and 2 are taken.
    EXPECT_EQ(hello.SubstringJ(1, 3).Get(), "el");
    EXPECT_EQ(hello[1], u'e');
    EXPECT_EQ(("<" + hello + SecureString(nullptr) + String(">")).Get(), "<hello>");
    EXPECT_TRUE(hello.RegionMatches(true, 0, "HEL", 0, 3));
    EXPECT_FALSE(hello.RegionMatches(false, 0, "HEL", 0, 3));
    EXPECT_EQ(SecureString("abc").GetHashCode(), 0x60);
    EXPECT_EQ(SecureString::ValueOf(true).Get(), "True");
    EXPECT_EQ(SecureString().Get(), "");
    EXPECT_TRUE(SecureString::ValueOf(Bytes()).IsNull());
}

TEST(XString, HasTheOperationsOfAPlainString) {
    const XString text = "a,,B;b";
    EXPECT_THAT(ElementsOf(XString::ToArray(text.Split(u','))), ElementsAre("a", "", "B;b"));
    // Empty parts are dropped before they count towards the limit of 2, and the last part keeps
    // its separator.
    EXPECT_THAT(ElementsOf(XString::ToArray(text.Split({",", ";"}, 2, StringSplitOptions::RemoveEmptyEntries))),
                ElementsAre("a", "B;b"));
    // A start of 1 and a count of 4 cover indices 1 to 4. The B at 3 matches when case is ignored;
    // the small b at 5 is out of reach.
    EXPECT_EQ(text.IndexOf("b", 1, 4, StringComparison::IgnoreCase), 3);
    EXPECT_EQ(text.IndexOf("b", 1, 4), -1);
    EXPECT_EQ(text.LastIndexOfAny(",;", 3), 2);
    EXPECT_EQ(text.Trim("ab,").Get(), "B;");
    EXPECT_EQ(XString("ｶﾞ").Normalize(NormalizationForm::FormKC).Get(), "ガ");
    // The byte order mark stays in the text as a character of its own.
    EXPECT_EQ(XString::ValueOf(FromHex("EFBBBF61")).Length(), 2);
    EXPECT_TRUE(XString() == XString(nullptr));
}

TEST(SecureByteArray, IsNotChangedThroughWhatItGivesOut) {
    SecureByteArray block = FromHex("010203");
    block.Get()[0] = 9;
    // The ranges overlap, so the source must be read as it was before the copy; going forward byte
    // by byte would give 010101.
    SecureByteArray::Arraycopy(block, 0, block, 1, 2);
    EXPECT_EQ(ToHex(block), "010102");
    EXPECT_THROW(block.Set(nullptr), NullReferenceException);
    EXPECT_EQ(block[2], 2);
}

TEST(SecureByteArray, AReaderNeverSeesHalfOfAStore) {
    const Bytes plain = FromHex("010203");
    SecureByteArray block = plain;
    const std::jthread writer([&](const std::stop_token& stop) {
        while (!stop.stop_requested()) block.Set(plain);
    });
    // Each store writes the same bytes, so a reader that gets others has mixed parts of two
    // stores. The writer is declared last and therefore stops before the block is destroyed.
    for (int i = 0; i < 5000; ++i) ASSERT_TRUE(SecureByteArray(block).Get().SameElements(plain));
}

}  // namespace
}  // namespace brix::test
