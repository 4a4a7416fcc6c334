/*
 * Tests strings and the conversions around them: UTF-16 text, system paths, character encodings,
 * URL coding, number parsing and the text of exceptions. Many cases are tables of input and
 * expected output run through one loop, with the input added to the message so that a failure
 * names its row. The recurring question is what malformed input does: some calls replace or escape
 * it, while their stricter neighbours throw. One test switches on a static option of StringUtil,
 * which stays on after it.
 */
#include <gmock/gmock.h>

#include "engine/charset.h"
#include "framework/base/exceptions.h"
#include "framework/base/extensions.h"
#include "framework/base/j_float.h"
#include "framework/base/j_integer.h"
#include "framework/base/j_string.h"
#include "framework/base/string_ex.h"
#include "framework/base/string_util.h"
#include "framework/base/url_encoder.h"

namespace brix {
namespace {

using testing::ElementsAre;

TEST(String, CountsUtf16UnitsAndKeepsNullApartFromEmpty) {
    // The emoji lies outside the basic plane and takes two units, so the count is 1 + 1 + 2.
    EXPECT_EQ(String("aあ😀").Length(), 4);
    EXPECT_EQ(String("aあ😀").ToUtf8(), "aあ😀");
    // Cutting after one unit leaves half a surrogate pair, which has no UTF-8 form and becomes the
    // replacement character.
    EXPECT_EQ(String("😀").Substring(1).ToUtf8(), "\uFFFD");
    EXPECT_NE(String(), String(""));
    EXPECT_THROW(String().Length(), NullReferenceException);
    // A null string adds nothing when joined, although asking for its length throws.
    EXPECT_EQ(String() + "Lv" + 3 + true + 0.5f, "Lv3True0.5");
    EXPECT_EQ(String("\u3000 Éa\n").Trim().ToLower(), "éa");
}

// A path of the system keeps its bytes, joined and cut as a text, and shows those that are no UTF-8, and its control
// characters, escaped.
TEST(String, APathKeepsEveryByteAndShowsThoseThatAreNoText) {
    const std::pair<std::string, std::string> cases[] = {
        {"/home/\xA5\xBB\xA1\xBC\xA5\xD6", "/home/%A5%BB%A1%BC%A5%D6"},  // EUC-JP
        {"a\xC3", "a%C3"},                                               // cut short at the end
        {"\xE3\x81x", "%E3%81x"},                                        // cut short before another character
        {"\xED\xA0\x80", "%ED%A0%80"},                                   // a surrogate written as UTF-8
        {"\xC0\xAF", "%C0%AF"},                                          // an overlong slash
        {"\xEF\xBF\xBD\xFF", "\uFFFD%FF"},                               // a replacement character is a character
        {"new\nline\tand\x7F", "new%0Aline%09and%7F"},                   // control characters stay on one line
        {"セーブ/😀", "セーブ/😀"},
    };
    for (const auto& [bytes, shown] : cases) {
        SCOPED_TRACE(shown);
        const String path = String::FromPath(bytes);
        EXPECT_EQ(path.ToPath(), bytes);
        // Joining and cutting must carry the kept bytes along, as a path is built up from pieces.
        EXPECT_EQ((path + "/rs").Substring(0, path.Length()).ToPath(), bytes);
        EXPECT_EQ(path.ToShownPath().ToUtf8(), shown);
        EXPECT_EQ(engine::ShowableText(bytes), shown);
    }
    // A byte that is not text is kept as 0xDC00 plus its value, so 0xDC80 returns as 0x80. The
    // lone 0xD800 stands for no byte and is replaced.
    EXPECT_EQ(String(u"\xDC80\xD800").ToPath(), "\x80\uFFFD") << "only a kept byte comes back as one";
    EXPECT_TRUE(String::FromPath("").ToPath().empty());
}

TEST(Encodings, GuessesUtf8ThenShiftJisAndNeverFails) {
    // The byte order mark is dropped. A genuine U+FFFD in valid UTF-8 must not be mistaken for a
    // decoding failure. ED 40 is no character in Shift_JIS: it yields a zero unit, and 40 is then
    // read by itself. That zero is why the expected text is built with an explicit length.
    const std::pair<Bytes, String> cases[] = {
        {{0xEF, 0xBB, 0xBF, 'A'}, "A"},
        {{0xEF, 0xBF, 0xBD, 0xC3, 0xA9}, "\uFFFDé"},
        {{0x82, 0xA0, 0xB1, 0x5C, 0x87, 0x40}, "あｱ\\①"},
        {{0xED, 0x40}, std::u16string(u"\0@", 2)},
        {{'a', 0x82}, "a\uFFFD"},
    };
    for (const auto& [bytes, text] : cases) EXPECT_EQ(StringUtil::GetString(bytes), text);
    // These two throw on a lead byte without its second byte, where GetString puts in a
    // replacement character.
    EXPECT_THROW(JString::New(Bytes{0x82}, "shift_jis"), IndexOutOfRangeException);
    EXPECT_THROW(StringUtil::GetCode(Bytes{0x82}), IndexOutOfRangeException);
    EXPECT_EQ(StringUtil::GetCode(Bytes{0xB1}), "Shift_JIS");
    // Only a lead byte begins a code of two bytes.
    for (const int code : {0x4180, 0xB1E0}) EXPECT_EQ(JString::GetUnicode(code), 0) << code;
    EXPECT_EQ(JString::GetUnicode(0xFC4B), u'\u9ED1');
    EXPECT_THAT(StringEx::GetBytes("あ", "Shift_JIS"), ElementsAre(0x82, 0xA0));
}

TEST(StringUtil, Splits) {
    // By default the pieces are trimmed and an empty one at the end is kept.
    EXPECT_THAT(StringUtil::Split(" a , b ,", ","), ElementsAre("a", "b", ""));
    EXPECT_THAT(StringUtil::Split("a\r\n\nb", "\n", false, true, false), ElementsAre("a", "b"));
    // With escapes on, an escaped comma doesn't split, the unknown \q vanishes and so does the
    // lone backslash at the end.
    EXPECT_THAT(StringUtil::Split(R"(a\,b,c\\,x\qy\t\)", ",", false, false, true), ElementsAre("a,b", "c\\", "xy\t"));
    EXPECT_EQ(StringUtil::Split("", ",").Length(), 0);
}

TEST(StringUtil, FillsJoinsAndPads) {
    // The values are separated by tabs. A value may itself hold a placeholder: <0> becomes "<1>!"
    // and then "y!". <2> has no value and stays.
    EXPECT_EQ(StringUtil::Replace("<0>/<1>/<0>/<2>", "<1>!\ty"), "y!/y/y!/<2>");
    StringUtil::SanSanRemove = true;
    // The name already ends in the suffix, so the one after the closing tag is dropped.
    EXPECT_EQ(StringUtil::Replace("<co=1><0></co>さん", "山さん"), "<co=1>山さん</co>");
    // A null at the front leaves no separator, a later one leaves an empty place, and an array is
    // spread into its elements.
    EXPECT_EQ(StringUtil::Join(",", String(), "a", String(), Array<int>{1, 2}), "a,,1,2");
    EXPECT_EQ(StringUtil::FormatString("あ", 5), "  あ");
    EXPECT_EQ(StringUtil::FormatString("ab", 7, u'\u3000', true), "ab\u3000\u3000");
    EXPECT_EQ(StringUtil::ToWideString("A 1"), "Ａ １");
    // The double nearest to 1.15 lies just below it, and the digits are cut, not rounded. The
    // whole part is padded to three places.
    EXPECT_EQ(Extensions::ToString(1.15, 3, 2), "  1.14");
}

TEST(UrlCoding, RoundTripsWholeCharacters) {
    // The surrogate pair must be encoded as one character of four bytes, not as two halves.
    EXPECT_EQ(URLEncoder::Encode("a -😀"), "%61+-%F0%9F%98%80");
    EXPECT_EQ(URLDecoder::Decode("%61+-%F0%9F%98%80あ"), "a -😀あ");
    EXPECT_THROW(URLDecoder::Decode("%6"), Exception);
    EXPECT_THROW(URLDecoder::Decode("%zz"), FormatException);
}

TEST(Numbers, ParseStrictly) {
    EXPECT_EQ(JInteger::ParseInt(" -12 "), -12);
    EXPECT_EQ(JInteger::ParseInt("+11", 2), 11);
    // Eight hex digits are taken as the bits of an int, hence -1. Hex input allows no sign, prefix
    // or space, though decimal input may have spaces round it.
    EXPECT_EQ(JInteger::ParseInt("FFFFFFFF", 16), -1);
    for (const char* bad : {"", "1.0", "+-1", "1 2"}) EXPECT_THROW(JInteger::ParseInt(bad), FormatException) << bad;
    for (const char* bad : {"-1", "0x1", " 1"}) EXPECT_THROW(JInteger::ParseInt(bad, 16), FormatException) << bad;
    EXPECT_THROW(JInteger::ParseInt("2147483648"), OverflowException);
    // ToString writes a sign and the magnitude, while ToHexString shows the bits.
    EXPECT_EQ(JInteger::ToString(JInteger::MIN_VALUE, 16), "-80000000");
    EXPECT_EQ(JInteger::ToHexString(-1), "ffffffff");

    // Grouping commas and a minus sign at the end are accepted, but exponents and names such as
    // nan are not.
    EXPECT_EQ(JDouble::ParseDouble("1,234.5-"), -1234.5);
    for (const char* bad : {"1e3", "nan", "-", "1.2.3"})
        EXPECT_THROW(JDouble::ParseDouble(bad), FormatException) << bad;
}

TEST(Exceptions, NameThemselvesAndTheirCause) {
    const auto cause = std::make_exception_ptr(EOFException("cut"));
    EXPECT_EQ(Describe(IllegalFileException("bad", cause)), "IllegalFileException: bad ---> EOFException: cut");
    const NotPermitException refused(NotPermitException::PermissionType::Storage, "denied", cause);
    EXPECT_TRUE(refused.DisplayMessage().EndsWith("再起動してください。<br>denied"));
    // With a cause given, this exception describes the cause and leaves out its own name and
    // message.
    EXPECT_EQ(refused.ToString(), "EOFException: cut");
}

}  // namespace
}  // namespace brix
