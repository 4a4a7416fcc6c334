/*
 * Builds String values from byte runs, char16_t arrays and objects. Byte input for New ends up in
 * its offset form, which picks the decoder by encoding name, ignoring case, and asks the engine
 * for names other than UTF-8 and Shift_JIS.
 */
#include "framework/base/j_string.h"

#include "engine/charset.h"
#include "framework/base/exceptions.h"
#include "framework/base/string_ex.h"

namespace brix::JString {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsLeadByte(int byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xEA);
}

}  // namespace

String New(const Bytes& bytes, const String& encoding) {
    const bool marked = AsChars(bytes.Span()).starts_with(kByteOrderMark);
    // A marked array of 10 bytes is read as 7 from offset 3. The offset form itself looks for no
    // mark.
    const int skipped = marked && !StringEx::EqualsIgnoreCase(encoding, kShiftJis) ? kByteOrderMark.size() : 0;
    return New(bytes, skipped, bytes.Length() - skipped, encoding);
}

String New(const Bytes& bytes, int offset, int length, const String& encoding) {
    const std::string_view run = AsChars(bytes.Span(offset, length));
    if (StringEx::EqualsIgnoreCase(encoding, kUtf8)) return run;
    if (StringEx::EqualsIgnoreCase(encoding, kShiftJis)) return GetSJIS(bytes, offset, length);
    if (auto text = engine::DecodeCharset(run, encoding.ToUtf8())) return *std::move(text);
    throw ArgumentException(Concat("Unknown encoding: ", encoding));
}

String GetSJIS(const Bytes& bytes, int offset, int length) {
    const auto run = bytes.Span(offset, length);
    StringBuilder text;
    for (int i = 0; i < length; ++i) {
        int code = run[i];
        // Bytes 0x82 0xA0 make the code 0x82A0. The ++i consumes the trail byte, and the index
        // check stops a run that ends before it.
        if (IsLeadByte(code)) code = code << 8 | run[CheckIndex(++i, length)];
        text.Append(GetUnicode(code));
    }
    return text.ToString();
}

char16_t GetUnicode(int shiftJisCode) {
    const auto code = static_cast<std::uint16_t>(shiftJisCode);
    // A code that 16 bits cannot hold, such as 0x182A0, gives U+0000 instead of being looked up as
    // 0x82A0.
    return code == shiftJisCode ? engine::Cp932ToUnicode(code) : u'\0';
}

String ValueOf(const Array<char16_t>& units) {
    return ValueOf(units, 0, units.Length());
}

String ValueOf(const Array<char16_t>& units, int offset, int count) {
    return std::u16string_view(units.Span(offset, count).data(), count);
}

String ValueOf(const Ref<Object>& object) {
    return object ? object->ToString() : "null";
}

}  // namespace brix::JString
