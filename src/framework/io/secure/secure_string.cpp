/*
 * Works on masked text through its plain form, and masks the copies anew.
 */
#include "framework/io/secure/secure_string.h"

namespace brix {

// Order does not count: "ab" and "ba" both give 97 ^ 98 = 3, and the empty text gives 0.
int SecureString::GetHashCode() const {
    int hash = 0;
    for (int i = 0; i < Length(); ++i) hash ^= CharAt(i);
    return hash;
}

bool SecureString::RegionMatches(bool ignoreCase, int toffset, const String& other, int ooffset, int len) const {
    const String own = Get().Substring(toffset, len);
    const String others = other.Substring(ooffset, len);
    return ignoreCase ? StringEx::EqualsIgnoreCase(own, others) : own == others;
}

void SecureString::Arraycopy(const brix::Array<SecureString>& src, int srcIndex, const brix::Array<SecureString>& dst,
                             int dstIndex, int length) {
    for (int i = 0; i < length; ++i) dst[dstIndex + i] = src[srcIndex + i].Get();
}

}  // namespace brix
