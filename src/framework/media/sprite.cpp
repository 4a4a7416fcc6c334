#include "framework/media/sprite.h"

#include "framework/base/exceptions.h"
#include "framework/base/string.h"

namespace brix {

bool Sprite::operator==(const Sprite& other) const {
    return present_ == other.present_ && value_ == other.value_;
}

void Sprite::ThrowBadAccess(int slot) const {
    if (!present_) throw NullPointerException("no sprite in this frame and layer");
    throw IndexOutOfBoundsException(String("sprite slot ") + slot);
}

}  // namespace brix
