/*
 * Compares sprites by value and picks the exception for a bad slot access.
 */
#include "framework/media/sprite.h"

#include "framework/base/checks.h"
#include "framework/base/exceptions.h"

namespace brix {

bool Sprite::operator==(const Sprite& other) const {
    return present_ == other.present_ && value_ == other.value_;
}

void Sprite::ThrowBadAccess(int slot) const {
    // Checked first, because an empty sprite has no valid slot.
    if (!present_) throw NullReferenceException("no sprite in this frame and layer");
    ThrowIndexOutOfRange(slot, SP_END);
}

}  // namespace brix
