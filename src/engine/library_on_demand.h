// A shared library that the game loads by name when it first needs it, for one that most games never call: linked,
// it would cost every start its loading and its memory. Once loaded, it stays for good. Private to the engine.
#pragma once

#include <dlfcn.h>

namespace brix::engine {

class LibraryOnDemand {
public:
    explicit LibraryOnDemand(const char* name) : handle_(dlopen(name, RTLD_NOW | RTLD_LOCAL)) {}

    // Points `function` at the library's function of that name, or at nothing.
    template <typename Function>
    void Find(Function*& function, const char* name) {
        function = handle_ ? reinterpret_cast<Function*>(dlsym(handle_, name)) : nullptr;
        complete_ = complete_ && function;
    }

    // The library is there, with every function asked for.
    bool IsComplete() const { return handle_ && complete_; }

private:
    void* handle_;
    bool complete_ = true;
};

}  // namespace brix::engine
