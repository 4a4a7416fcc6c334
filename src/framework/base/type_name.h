#pragma once

#include <typeinfo>

#include "framework/base/string.h"

namespace brix {

// A type's name as written in the code, without its namespaces or template arguments.
String TypeName(const std::type_info& type);

}  // namespace brix
