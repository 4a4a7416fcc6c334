#include "framework/base/checks.h"

#include "framework/base/exceptions.h"

namespace brix {

void ThrowNullReference() {
    throw NullReferenceException("A null reference was used.");
}

void ThrowInvalidCast() {
    throw InvalidCastException("The object is not of the type asked for.");
}

void ThrowIndexOutOfRange(std::int64_t index, std::int64_t length) {
    throw IndexOutOfRangeException(Concat("Index ", index, " is outside a length of ", length, "."));
}

void ThrowBadRange(std::int64_t offset, std::int64_t count, std::int64_t length) {
    throw IndexOutOfRangeException(Concat(count, " items from ", offset, " are outside a length of ", length, "."));
}

void ThrowNegativeSize(std::int64_t size) {
    throw ArgumentOutOfRangeException(Concat("A size of ", size, " is negative."));
}

void ThrowChangedWhileEnumerating() {
    throw InvalidOperationException("The list was changed while it was being enumerated.");
}

}  // namespace brix
