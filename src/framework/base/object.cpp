/*
 * Names an object by the dynamic type that typeid finds behind *this.
 */
#include "framework/base/object.h"

#include "framework/base/type_name.h"

namespace brix {

String Object::GetTypeName() const {
    return TypeName(typeid(*this));
}

}  // namespace brix
