// The framework's text utilities: placeholders, splitting, joining, padding and guessing an encoding.
#pragma once

#include <cstdint>

#include "framework/base/array.h"
#include "framework/base/string.h"

namespace brix {

class InputStream;

class StringUtil {
public:
    // Makes Replace drop the second of two "さん" that filling a placeholder has brought together.
    static inline bool SanSanRemove = false;

    // Fills "<0>", "<1>"... with the tab-separated `args`, translating each.
    static String Replace(const String& value, const String& args);
    // Replaces every occurrence; if any of the three is null, answers `value`.
    static String Replace(const String& value, const String& oldText, const String& newText);

    // A null or empty text has no pieces. With `escape`, a backslash protects a separator and Escape is applied.
    static Array<String> Split(const String& text, const String& separator, bool trim, bool excludeZeroLength,
                               bool escape);
    // Trims each piece.
    static Array<String> Split(const String& text, const String& separator, bool zeroSkip = false) {
        return Split(text, separator, true, zeroSkip, false);
    }
    static Array<int> SplitIntegers(const String& text, const String& separator);
    // Resolves \t, \n and a doubled backslash; any other escape vanishes.
    static String Escape(const String& text);

    // Arrays and lists among the items are flattened. A separator goes only after something already written.
    template <class... Items>
    static String Join(const String& separator, const Items&... items) {
        StringBuilder builder;
        Join(builder, separator, items...);
        return builder.ToString();
    }
    template <class... Items>
    static void Join(StringBuilder& builder, const String& separator, const Items&... items) {
        (JoinItem(builder, separator, items), ...);
    }

    // Pads to `length` bytes of UTF-8; `left` aligns the value to the left.
    static String FormatString(const String& value, int length, char16_t padding = u' ', bool left = false);
    static String FormatString(std::int64_t value, int length, char16_t padding = u' ', bool left = false) {
        return FormatString(Concat(value), length, padding, left);
    }
    static String Format(std::int64_t value, int length, char16_t padding = u' ', bool left = false) {
        return FormatString(value, length, padding, left);
    }
    // Printable ASCII, but for the space, in its full-width form.
    static String ToWideString(const String& text);

    // The lines of a stream, or of an archive's entry (null if there is no such entry).
    static Array<String> LoadStringArray(InputStream& stream, bool zeroSkip = false);
    template <class Archive>
    static Array<String> LoadStringArray(Archive& archive, const String& fileName, bool zeroSkip = false) {
        const auto stream = archive.GetInputStream(fileName);
        return stream ? LoadStringArray(*stream, zeroSkip) : nullptr;
    }
    template <class Archive>
    static Array<String> LoadStringArray(Archive& archive, const char* fileName, bool zeroSkip = false) {
        return LoadStringArray(archive, String(fileName), zeroSkip);
    }

    // "UTF-8" for valid UTF-8, otherwise "Shift_JIS". Bytes that end in a Shift_JIS lead byte throw
    // IndexOutOfRangeException.
    static String GetCode(const Bytes& bytes);
    // Decodes as GetCode says, and as UTF-8 if that fails.
    static String GetString(const Bytes& bytes);

private:
    template <class Item>
    static void JoinItem(StringBuilder& builder, const String& separator, const Item& item) {
        if constexpr (requires { builder.Append(item); }) {
            if (builder.Length() > 0) builder.Append(separator);
            builder.Append(item);
        } else if constexpr (requires { item.begin(); }) {
            for (const auto& element : item) JoinItem(builder, separator, element);
        } else {
            JoinItem(builder, separator, item.ToString());
        }
    }
};

}  // namespace brix
