// The names of types at run time, for the objects, exceptions and records that report them.
#pragma once

#include <typeinfo>

#include "framework/base/string.h"

namespace brix {

// A type's name as written in the code, without its namespaces or template arguments.
String TypeName(const std::type_info& type);

}  // namespace brix
