// The text of the secure family, in which the service layer keeps its hosts, ids and request addresses.
#pragma once

#include "framework/io/secure/masked_text.h"
#include "framework/io/secure/secure_number.h"

namespace brix {

class SecureString : public MaskedText<SecureString, SecureNumber> {
public:
    using MaskedText::MaskedText;
    using MaskedText::ValueOf;

    // The empty text, where a String would be null.
    SecureString() : MaskedText(String::Empty()) {}
    explicit SecureString(const StringBuilder& builder) : MaskedText(builder.ToString()) {}
    explicit SecureString(const Bytes& bytes, const String& enc = JString::kUtf8)
        : MaskedText(JString::New(bytes, enc)) {}
    SecureString(const Bytes& bytes, int offset, int count, const String& enc = JString::kUtf8)
        : MaskedText(JString::New(bytes, offset, count, enc)) {}

    static SecureString ValueOf(const Bytes& bytes) { return bytes.IsNull() ? nullptr : SecureString(bytes); }

    // The XOR of the text's units.
    int GetHashCode() const;
    bool RegionMatches(bool ignoreCase, int toffset, const String& other, int ooffset, int len) const;
    SecureString Concat(const String& str) const { return Get() + str; }

    static brix::Array<SecureString> Array(int n) { return brix::Array<SecureString>(n); }
    static brix::Array<brix::Array<SecureString>> Array(int n1, int n2) { return masked::Rows<SecureString>(n1, n2); }
    // Every copy gets a mask of its own.
    static void Arraycopy(const brix::Array<SecureString>& src, int srcIndex, const brix::Array<SecureString>& dst,
                          int dstIndex, int length);
};

}  // namespace brix
