/*
 * Scales a vector to unit length and streams its components in the x, y, z order that writing and
 * reading must share.
 */
#include "framework/base/vector3d.h"

#include "framework/base/exceptions.h"
#include "framework/base/fast_math.h"
#include "framework/base/geometric_value.h"

namespace brix {

void Vector3D::Normalize() {
    if (*this == Vector3D()) throw ArithmeticException();
    const float length = FastMath::Sqrt(Dot(*this));
    // Very small components can square to zero, so a nonzero vector may still measure 0; it is
    // then left unchanged.
    if (length != 0) *this = *this / length;
}

void Vector3D::Serialize(OutputStream& out) const {
    for (const float component : {x_, y_, z_}) geometry::WriteField(out, component);
}

void Vector3D::Deserialize(InputStream& in) {
    for (float* component : {&x_, &y_, &z_}) geometry::ReadField(in, *component);
}

}  // namespace brix
