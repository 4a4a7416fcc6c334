/*
 * Demangles a type's name, or takes it raw if that fails, and cuts it down.
 */
#include "framework/base/type_name.h"

#include <cxxabi.h>

#include <cstdlib>

namespace brix {

String TypeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    std::string_view name = demangled ? demangled.get() : type.name();
    // Template arguments go first, as colons inside them would mislead the search below.
    name = name.substr(0, name.find('<'));
    return name.substr(name.rfind(':') + 1);
}

}  // namespace brix
