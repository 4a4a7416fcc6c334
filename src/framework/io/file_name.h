// The extension of a file name: what follows the last dot of its last piece.
#pragma once

#include "framework/base/string.h"

namespace brix {

inline String WithoutExtension(const String& path) {
    const int dot = path.LastIndexOf(u'.');
    return dot > path.LastIndexOf(u'/') ? path.Substring(0, dot) : path;
}

// With its dot; empty when there is none.
inline String ExtensionOf(const String& path) {
    return path.Substring(WithoutExtension(path).Length());
}

}  // namespace brix
